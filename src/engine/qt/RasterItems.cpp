/*
 * Draws QML items with QPainter into an image and shows each as a single texture. A change of look
 * or size marks the item stale and asks for an update; Qt then calls updatePaintNode, which has
 * the subclass rasterise itself at the current pixel density and uploads the result. Hidden items
 * stay stale and are drawn once they show. Sprites also pass through a shared cache of untinted
 * pictures, with colour, fill and corners applied to a copy afterwards.
 */
#include "engine/qt/RasterItems.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>

#include "base/Log.h"
#include "base/Resources.h"

namespace undercut {
namespace {

constexpr QStringView IconPrefix = u"icon:";
constexpr int IconEm = 512;  // The size at which an icon's outline is taken.
// Each side is limited separately; the node's rectangle stretches the smaller picture back over
// the item.
constexpr int LargestTextureSide = 4096;
// Many items show the same small sprites, which the cache spares from being drawn again. A large picture is seldom
// shown twice at one size, and its texture holds a copy already.
constexpr int SpriteCacheBytes = 8 << 20;
// This makes 524288 bytes, or 131072 pixels of four bytes: a sprite of 362 by 362 is still cached,
// one of 400 by 400 is not.
constexpr int LargestCachedSprite = SpriteCacheBytes / 16;
constexpr qreal FullTurn = 360;
constexpr qreal AngleOfTop = 90;  // Qt measures anticlockwise from three o'clock.

// Texture pixels for each unit of item size, shared by all raster items.
qreal pixelsPerUnit = 1;

QCache<std::string, QImage>& DrawnSprites() {
    static QCache<std::string, QImage> cache(SpriteCacheBytes);
    return cache;
}

/// The outline of a Material icon in a square of `IconEm`; empty for an unknown name.
const QPainterPath& IconOutline(const QString& name) {
    // Unknown names are kept too, with an empty outline, so the font is asked once for each name.
    // Use the returned reference at once: adding another name may move the hash's entries.
    static QHash<QString, QPainterPath> outlines;
    if (const auto known = outlines.constFind(name); known != outlines.cend()) return *known;
    QFont font("Material Icons");
    font.setPixelSize(IconEm);
    font.setStyleStrategy(QFont::NoFontMerging);
    QPainterPath outline;
    // The default odd-even rule would cut holes where contours of a glyph overlap.
    outline.setFillRule(Qt::WindingFill);
    // The font turns a known name into one square glyph, and leaves any other as a row of letters.
    if (qRound(QFontMetricsF(font).horizontalAdvance(name)) == IconEm) outline.addText(0, IconEm, font, name);
    return outlines[name] = outline;
}

void WarnOfMissingSprite(const QString& name) {
    // Sprites may be redrawn often, so each name is reported once.
    static QSet<QString> reported;
    if (!reported.contains(name)) Log::Warning("There is no sprite ", name.toStdString());
    reported.insert(name);
}

// Both pixel and tint are premultiplied, so all four channels multiply alike. Red at alpha 128
// premultiplies to red 128 and alpha 128, and an opaque white pixel takes exactly these values.
// The factors stand in the byte order of QRgb: blue, green, red, alpha.
void MultiplyBy(QImage& image, const QColor& colour) {
    constexpr unsigned Full = 255;
    const QRgb tint = qPremultiply(colour.rgba());
    const unsigned factors[] = {tint & Full, tint >> 8 & Full, tint >> 16 & Full, tint >> 24};
    // bits() detaches the image, so a picture shared with the sprite cache stays untinted there.
    // Rows of 32-bit pixels have no padding, which lets one loop run through the whole image.
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    for (const QRgb* end = pixel + image.width() * image.height(); pixel != end; ++pixel) {
        const QRgb from = *pixel;
        if (from == 0) continue;
        *pixel = (from & Full) * factors[0] / Full | (from >> 8 & Full) * factors[1] / Full << 8 |
                 (from >> 16 & Full) * factors[2] / Full << 16 | (from >> 24) * factors[3] / Full << 24;
    }
}

// Turns clockwise degrees from the top into Qt's angles. A start of 90 and a span of 90 become 0
// and -90: from three o'clock down to six. Moving to the start first avoids a line from the
// origin.
QPainterPath ArcOf(const QRectF& circle, qreal degreesFromTop, qreal clockwiseSpan) {
    QPainterPath arc;
    arc.arcMoveTo(circle, AngleOfTop - degreesFromTop);
    arc.arcTo(circle, AngleOfTop - degreesFromTop, -clockwiseSpan);
    return arc;
}

QPen RoundPen(const QColor& colour, qreal width) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

/// The part of a premultiplied `image` that has any colour, with a clear pixel around it where there is room, since
/// a picture drawn between pixels samples one beyond its edge; null for a clear image.
QRect PaintedPart(const QImage& image) {
    // The bounds start inside out, so the first painted row sets them all, and a right edge still
    // at -1 means that nothing was painted.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && row[first] == 0) ++first;
        if (first == image.width()) continue;
        // The search from the right needs no bounds check, since this row is known to hold a
        // painted pixel.
        int last = image.width() - 1;
        while (row[last] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1) & image.rect();
}

}  // namespace

RasterItem::RasterItem() {
    // Without this flag Qt would not call updatePaintNode.
    setFlag(ItemHasContents);
    connect(this, &RasterItem::lookChanged, this, &RasterItem::Invalidate);
}

// The density is set before the walk, which marks the raster items below the root as stale. Those
// in other trees keep their textures until something else invalidates them.
void RasterItem::SetPixelsPerUnit(qreal pixels, QQuickItem& root) {
    pixelsPerUnit = pixels;
    if (auto* raster = qobject_cast<RasterItem*>(&root)) raster->Invalidate();
    for (QQuickItem* child : root.childItems()) SetPixelsPerUnit(pixels, *child);
}

void RasterItem::ForgetDrawnSprites() {
    DrawnSprites().clear();
}

QImage RasterItem::BlankImage(QSize pixels) {
    // A new QImage holds uninitialised pixels, hence the fill. MultiplyBy and PaintedPart rely on
    // this premultiplied format.
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Lets subclasses draw in item units: an item 50 wide on an image of 100 pixels is scaled by 2.
// The item's size must not be zero, which holds as updatePaintNode rasterises non-empty sizes
// only.
void RasterItem::Prepare(QPainter& painter, QSize pixels) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels.width() / width(), pixels.height() / height());
}

// A changed picture goes into the node that showed the last one: a new node would make the scene graph rebuild its
// batches for the whole window. The node covers only the painted part of the picture: the scene graph draws
// neighbours of one kind together only where nothing else lies between them, and an icon's clear margin would
// otherwise keep the text beside it from joining the texts of the lines above.
QSGNode* RasterItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (node && !stale) return node;
    const QSize pixels = (size() * pixelsPerUnit).toSize().boundedTo({LargestTextureSide, LargestTextureSide});
    const QImage image = isVisible() && !pixels.isEmpty() ? Rasterise(pixels) : QImage();
    const QRect painted = image.isNull() ? QRect() : PaintedPart(image);
    // The item stays stale here, so that the next update tries again, for instance when a hidden
    // item is shown.
    if (painted.isEmpty()) {
        delete node;
        return nullptr;
    }

    stale = false;
    if (!node) {
        node = window()->createImageNode();
        // Owning the texture, the node frees the old one when it is given a new one, and the last
        // when it is deleted.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    const QImage shown = painted == image.rect() ? image : image.copy(painted);
    node->setTexture(window()->createTextureFromImage(shown, QQuickWindow::TextureCanUseAtlas));
    node->setSourceRect(shown.rect());
    // Item units for each image pixel. With 24 units over 48 pixels, a painted part from pixel 10
    // and 20 wide lands at 5 and is 10 wide.
    const qreal across = width() / image.width(), down = height() / image.height();
    node->setRect(painted.x() * across, painted.y() * down, painted.width() * across, painted.height() * down);
    return node;
}

void RasterItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the picture.
    if (newGeometry.size() != oldGeometry.size()) Invalidate();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // Catches up on changes made while hidden, for which Invalidate requested no update. If
    // nothing changed, the old node is kept.
    if (change == ItemVisibleHasChanged && data.boolValue) update();
}

void RasterItem::Invalidate() {
    stale = true;
    if (isVisible()) update();
}

SpriteItem::SpriteItem() {
    connect(this, &SpriteItem::sourceChanged, this, &RasterItem::lookChanged);
    connect(this, &SpriteItem::fillChanged, this, &RasterItem::lookChanged);
}

void SpriteItem::SetSource(const QString& name) {
    // The exchange stores the name and yields the old one, so setting the same name again neither
    // warns nor signals.
    if (std::exchange(source, name) == name) return;
    if (name.startsWith(IconPrefix) && IconOutline(name.mid(IconPrefix.size())).isEmpty()) {
        qmlWarning(this) << "There is no " << name;
    }
    Q_EMIT sourceChanged();
}

// Colour and trimming come after the cached step, so one cached picture serves every tint and
// fill. A null image makes updatePaintNode drop the node.
QImage SpriteItem::Rasterise(QSize pixels) const {
    if (source.isEmpty() || fill <= 0) return {};
    QImage image = Untinted(pixels);
    if (colour != Qt::white) MultiplyBy(image, colour);
    if (fill < 1 || radius > 0) Trim(image);
    return image;
}

QImage SpriteItem::Untinted(QSize pixels) const {
    QCache<std::string, QImage>& cache = DrawnSprites();
    // The key must name everything Draw depends on: source, size, fit and alignment. Anything left
    // out would bring back a picture drawn for other settings.
    const std::string key = fmt::format("{} {} {} {} {} {}", source.toStdString(), pixels.width(), pixels.height(),
                                        static_cast<int>(fit), alignment.x(), alignment.y());
    if (const QImage* cached = cache.object(key)) return *cached;
    QImage image = BlankImage(pixels);
    QPainter painter(&image);
    // Prepare is not used here, because Draw works in pixels and not in item units.
    painter.setRenderHint(QPainter::Antialiasing);
    Draw(painter, pixels);
    // Copying an image while it is being painted makes a deep copy; after the end, the cache's
    // entry shares its pixels.
    painter.end();
    if (image.sizeInBytes() <= LargestCachedSprite) cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

void SpriteItem::Draw(QPainter& painter, QSize pixels) const {
    if (source.startsWith(IconPrefix)) {
        // The outline's square is mapped onto its place in the image, and filled white so that the
        // tint alone gives its colour.
        const QRectF place = Place({IconEm, IconEm}, pixels);
        painter.translate(place.topLeft());
        painter.scale(place.width() / IconEm, place.height() / IconEm);
        painter.fillPath(IconOutline(source.mid(IconPrefix.size())), Qt::white);
        return;
    }
    const std::string path = "sprites/" + source.toStdString() + ".svg";
    if (!Resources::Exists(path)) return WarnOfMissingSprite(source);
    // A missing or invalid file leaves the image clear, and the item then shows nothing.
    QSvgRenderer svg(QString::fromStdString(Resources::PathOf(path).string()));
    if (svg.isValid()) svg.render(&painter, Place(svg.viewBoxF().size(), pixels));
}

// Modes is indexed by the fit, so its order must follow that enumeration. Content of 20 by 10 in
// 100 by 100 pixels scales to 100 by 50 when kept whole, and an alignment of 0.5 puts it 25 down.
// When expanding it becomes 200 by 100; the spare width of -100 shifts it 50 to the left and crops
// both sides.
QRectF SpriteItem::Place(QSizeF content, QSize pixels) const {
    constexpr Qt::AspectRatioMode Modes[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding,
                                             Qt::IgnoreAspectRatio};
    const QSizeF scaled = content.scaled(pixels, Modes[fit]);
    const QSizeF spare = QSizeF(pixels) - scaled;
    return {QPointF(spare.width() * alignment.x(), spare.height() * alignment.y()), scaled};
}

// Erases the unfilled share and the corners.
void SpriteItem::Trim(QImage& image) const {
    QPainter painter(&image);
    Prepare(painter, image.size());
    // From here on painting erases: only the opacity of the black counts, not its colour.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    const QRectF whole = boundingRect();

    QPainterPath unfilled;
    if (fillMethod == Radial) {
        const qreal direction = clockwise ? 1 : -1;
        // Three times the item's size around the same centre, so that the sector reaches past the
        // corners. A clockwise fill of 0.25 erases 270 degrees, starting at three o'clock.
        const QRectF circle = whole.adjusted(-width(), -height(), width(), height());
        unfilled = ArcOf(circle, direction * fill * FullTurn, direction * (1 - fill) * FullTurn);
        unfilled.lineTo(whole.center());
    } else {
        // A horizontal fill keeps the left share, the other one the bottom share: at 0.3 of a
        // height of 100, the top 70 are erased.
        unfilled.addRect(fillMethod == Horizontal ? whole.adjusted(fill * width(), 0, 0, 0)
                                                  : whole.adjusted(0, 0, 0, -fill * height()));
    }
    painter.fillPath(unfilled, Qt::black);

    // The path's odd-even rule cancels the overlap of the two shapes and leaves just the corners.
    // With a radius of 0 nothing remains to erase.
    QPainterPath corners;
    corners.addRect(whole);
    corners.addRoundedRect(whole, radius, radius);
    painter.fillPath(corners, Qt::black);
}

RingItem::RingItem() {
    connect(this, &RingItem::fillChanged, this, &RasterItem::lookChanged);
    connect(this, &RingItem::thicknessChanged, this, &RasterItem::lookChanged);
}

QImage RingItem::Rasterise(QSize pixels) const {
    QImage image = BlankImage(pixels);
    QPainter painter(&image);
    Prepare(painter, pixels);
    // Half the stroke lies outside the circle, and one more unit leaves room for soft edges. An
    // item of 40 by 60 with a thickness of 4 gets a diameter of 35, so the stroke ends 0.5 from
    // the sides.
    const qreal diameter = std::min(width(), height()) - thickness - 1;
    const QRectF circle((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
    const qreal turn = clockwise ? span : -span;
    painter.strokePath(ArcOf(circle, startAngle, turn), RoundPen(trackColour, thickness));
    // Painted over the track from the same start. The test matters because a round cap would leave
    // a dot even for an empty arc; a fill above 1 counts as full.
    if (fill > 0)
        painter.strokePath(ArcOf(circle, startAngle, turn * std::min(fill, 1.0)), RoundPen(colour, thickness));
    return image;
}

QImage PolylineItem::Rasterise(QSize pixels) const {
    // Also guards the calls of front and back below, which need a point.
    if (points.isEmpty()) return {};
    // Keeps strokes and dots inside the item. In 100 by 50, with a thickness of 4 and dots of
    // radius 5, the room runs from 5 to 95 and from 5 to 45; the point (0.5, 1) lands at (50, 5),
    // as shares count upwards from the bottom.
    const qreal margin = std::max(thickness / 2, dotRadius);
    const QRectF room = boundingRect().adjusted(margin, margin, -margin, -margin);
    QPolygonF line;
    for (const QVariant& point : points) {
        const QPointF share = point.toPointF();
        line << QPointF(room.left() + share.x() * room.width(), room.bottom() - share.y() * room.height());
    }
    // Copied before the line is closed. An open line's area is carried down to the item's bottom
    // edge, past the margin.
    QPolygonF area = line;
    if (closed) {
        line << area.front();
    } else {
        area << QPointF(line.back().x(), height()) << QPointF(line.front().x(), height());
    }

    QImage image = BlankImage(pixels);
    QPainter painter(&image);
    Prepare(painter, pixels);
    painter.setPen(Qt::NoPen);
    painter.setBrush(areaColour);
    painter.drawPolygon(area);
    painter.setBrush(colour);
    for (const QPointF& point : line) painter.drawEllipse(point, dotRadius, dotRadius);
    // Comes last, so that the line lies over the area and the dots. The brush is still set, but
    // drawPolyline does not fill.
    painter.setPen(RoundPen(colour, thickness));
    painter.drawPolyline(line);
    return image;
}

}  // namespace undercut
