#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

class QPainter;

namespace undercut {

/// An item that is painted into a texture of exactly its size on screen, and only while it is seen. That keeps it
/// sharp and smooth-edged with the OpenGL renderer and the software one alike.
class RasterItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER colour NOTIFY lookChanged)

public:
    RasterItem();

    /// Repaints the items under `root` for a new number of device pixels per canvas unit.
    static void SetPixelsPerUnit(qreal pixels, QQuickItem& root);
    /// Lets go of the sprites kept for drawing again, which the scenes that are gone may have left.
    static void ForgetDrawnSprites();

Q_SIGNALS:
    void lookChanged();

protected:
    /// A null image draws nothing.
    virtual QImage Rasterise(QSize pixels) const = 0;
    static QImage BlankImage(QSize pixels);
    /// Makes `painter` smooth and measure in the item's own units.
    void Prepare(QPainter& painter, QSize pixels) const;

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    QColor colour = Qt::white;

private:
    void Invalidate();

    bool stale = true;
};

/// An SVG sprite or a Material icon, multiplied by a colour and optionally only partly shown.
class SpriteItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString source READ GetSource WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal fill MEMBER fill NOTIFY fillChanged)
    Q_PROPERTY(FillMethod fillMethod MEMBER fillMethod NOTIFY lookChanged)
    Q_PROPERTY(bool clockwise MEMBER clockwise NOTIFY lookChanged)
    Q_PROPERTY(Fit fit MEMBER fit NOTIFY lookChanged)
    Q_PROPERTY(QPointF alignment MEMBER alignment NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY lookChanged)

public:
    enum FillMethod { Horizontal, Vertical, Radial };
    Q_ENUM(FillMethod)
    enum Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)

    SpriteItem();
    QString GetSource() const { return source; }
    void SetSource(const QString& name);

Q_SIGNALS:
    void sourceChanged();
    void fillChanged();

protected:
    QImage Rasterise(QSize pixels) const override;

private:
    QImage Untinted(QSize pixels) const;
    void Draw(QPainter& painter, QSize pixels) const;
    QRectF Place(QSizeF content, QSize pixels) const;
    void Trim(QImage& image) const;

    QString source;
    qreal fill = 1;
    FillMethod fillMethod = Horizontal;
    bool clockwise = true;
    Fit fit = Contain;
    QPointF alignment{0.5, 0.5};  // The share of the spare room that lies left of and above the picture.
    qreal radius = 0;
};

/// An arc with round ends on a track.
class RingItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(qreal fill MEMBER fill NOTIFY fillChanged)
    Q_PROPERTY(bool clockwise MEMBER clockwise NOTIFY lookChanged)
    Q_PROPERTY(QColor trackColor MEMBER trackColour NOTIFY lookChanged)
    Q_PROPERTY(qreal thickness MEMBER thickness NOTIFY thicknessChanged)
    Q_PROPERTY(qreal startAngle MEMBER startAngle NOTIFY lookChanged)
    Q_PROPERTY(qreal span MEMBER span NOTIFY lookChanged)

public:
    RingItem();

Q_SIGNALS:
    void fillChanged();
    void thicknessChanged();

protected:
    QImage Rasterise(QSize pixels) const override;

private:
    qreal fill = 0;
    bool clockwise = true;
    QColor trackColour = Qt::transparent;
    qreal thickness = 1;
    qreal startAngle = 0;  // Degrees clockwise from the top.
    qreal span = 360;
};

/// A line through points that are given in shares of the item's size, with y up.
class PolylineItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QVariantList points MEMBER points NOTIFY lookChanged)
    Q_PROPERTY(qreal thickness MEMBER thickness NOTIFY lookChanged)
    Q_PROPERTY(qreal dotRadius MEMBER dotRadius NOTIFY lookChanged)
    Q_PROPERTY(bool closed MEMBER closed NOTIFY lookChanged)
    Q_PROPERTY(QColor areaColor MEMBER areaColour NOTIFY lookChanged)

protected:
    QImage Rasterise(QSize pixels) const override;

private:
    QVariantList points;
    qreal thickness = 3;
    qreal dotRadius = 0;
    bool closed = false;
    QColor areaColour = Qt::transparent;  // Inside a closed line, under an open one.
};

}  // namespace undercut
