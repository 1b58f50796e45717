/*
 * Plays a player by sending made-up Qt mouse, wheel and key events to the backend's window and
 * then stepping frames so that the engine takes them in. Queries walk the visible items down from
 * the canvas, and those that measure items settle the layout first. Controls are gathered whether
 * covered or not, and a hit test then finds a point where a press would land on them. Callers give
 * screen points, which are turned into window points just before an event is sent or a pixel is
 * read.
 */
#include "support/ui/UiDriver.h"

#include <fmt/format.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>
#include <optional>

#include "engine/Ui.h"
#include "engine/qt/ItemTree.h"
#include "engine/qt/QtBackend.h"
#include "engine/qt/QtValues.h"
#include "engine/qt/QtVisual.h"
#include "engine/qt/WindowEvents.h"
#include "engine/scene/World.h"

namespace undercut {
namespace {

constexpr qreal OverflowTolerance = 1.5;  // Canvas units.
constexpr int SmallestReadableSize = 12;  // Canvas units; the size of captions.

// The values of Text.fontSizeMode and Text.lineHeightMode.
enum class FontSizeMode { FixedSize = 0, HorizontalFit = 1, VerticalFit = 2, Fit = 3 };
enum class LineHeightMode { Proportional = 0, Fixed = 1 };

// Stamps the event in milliseconds of the engine's clock, so 1.5 seconds becomes 1500. sendEvent
// delivers at once and takes no ownership, which is why callers can keep their events on the
// stack.
void SendToWindow(QInputEvent& event) {
    event.setTimestamp(static_cast<quint64>(Time::RealtimeSinceStartup() * 1000));
    QCoreApplication::sendEvent(&QtBackend::Get().GetWindow(), &event);
}

// `held` is the state after the event: the left button for a press, none for a release. A move
// changes no button, so it names none as changed.
void SendMouse(QEvent::Type type, Vector2 screenPoint, Qt::MouseButtons held) {
    const QPointF point = QtBackend::Get().ToWindowPoint(screenPoint);
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, point, point, changed, held, Qt::NoModifier);
    SendToWindow(event);
}

// Press and release go out together with no frame between them, so the callers step afterwards.
void SendKeyStroke(int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        SendToWindow(event);
    }
}

/// Calls `visit` for `item` and all in it that can be seen.
template <class Visitor>
void ForEachSeen(QQuickItem& item, const Visitor& visit) {
    // A hidden or fully transparent item ends the walk for its whole subtree. Opacity is the
    // item's own value, so children of a transparent parent are left out only because the walk
    // stops here.
    if (!item.isVisible() || item.opacity() <= 0) return;
    visit(item);
    for (QQuickItem* child : item.childItems()) ForEachSeen(*child, visit);
}

/// Empty for an item that is no text.
std::string TextOf(const QQuickItem& item) {
    const bool isText = item.inherits("QQuickText") || item.inherits("QQuickTextInput");
    return isText ? item.property("text").toString().toStdString() : std::string();
}

// Joins the visible texts in tree order: a button holding "Buy" and "500" is labelled "Buy 500".
// The image sources serve only when there is no text at all.
std::string LabelOf(QQuickItem& control) {
    std::string texts;
    std::string sprites;
    const auto append = [](std::string& list, const std::string& part) {
        if (!part.empty()) list += (list.empty() ? "" : " ") + part;
    };
    ForEachSeen(control, [&](const QQuickItem& item) {
        append(texts, TextOf(item));
        append(sprites, item.property("source").toString().toStdString());
    });
    return texts.empty() ? sprites : texts;
}

// The wheel is tested first because it counts as operable without a Selectable. Anything else
// needs an interactable, active one, and a Selectable that is no button, toggle or slider is taken
// for an input field.
std::optional<UiControl::Kind> OperableKind(const GameObject& object) {
    if (object.GetComponent<PickerWheel>()) return UiControl::Kind::PickerWheel;
    const auto* control = object.GetComponent<Selectable>();
    if (!control || !control->IsInteractable() || !control->IsActiveAndEnabled()) return std::nullopt;
    if (object.GetComponent<Button>()) return UiControl::Kind::Button;
    if (object.GetComponent<Toggle>()) return UiControl::Kind::Toggle;
    return object.GetComponent<Slider>() ? UiControl::Kind::Slider : UiControl::Kind::InputField;
}

/// Whether it bears that label or its path ends in that name or path ("garage/buyButton").
bool IsNamed(const UiControl& control, std::string_view nameOrLabel) {
    // The added slash makes the path match whole names: "buyButton" fits "garage/buyButton" but
    // not "garage/rebuyButton".
    return control.label == nameOrLabel || control.path.ends_with("/" + std::string(nameOrLabel));
}

/// The middle of the control or, if something covers that, another point on it.
std::optional<Vector2> FindPressPoint(const QQuickItem& control) {
    QtBackend& backend = QtBackend::Get();
    if (!control.window()) return std::nullopt;
    // On a control 200 wide and 40 high this tries (100, 20), then (30, 20), (170, 20), (100, 6)
    // and (100, 34), and the first point that hits wins.
    for (const QPointF share : {QPointF(0.5, 0.5), {0.15, 0.5}, {0.85, 0.5}, {0.5, 0.15}, {0.5, 0.85}}) {
        const QPointF point = control.mapToScene({share.x() * control.width(), share.y() * control.height()});
        // A point outside the canvas cannot be pressed, even if the item reaches there.
        if (!backend.GetCanvas().contains(backend.GetCanvas().mapFromScene(point))) continue;
        const QQuickItem* target = ItemTree::FindPressTarget(backend.GetCanvas(), point);
        // In an input field the hit lands on the inner text item, so its parent is what must be
        // compared with the control.
        if (target && target->inherits("QQuickTextInput")) target = target->parentItem();
        if (target == &control) return backend.ToScreenPoint(point);
    }
    return std::nullopt;
}

/// The operable controls that are on show, whether or not they are covered or scrolled out of view.
std::vector<UiControl> ShownControls() {
    std::vector<UiControl> controls;
    ForEachSeen(QtBackend::Get().GetCanvas(), [&](QQuickItem& item) {
        // Items without a game object of their own are passed over here, though their texts still
        // count towards the label of the control around them.
        GameObject* object = QtVisual::ObjectOf(&item);
        if (const auto kind = object ? OperableKind(*object) : std::nullopt) {
            controls.push_back({object, *kind, object->name, object->GetPath(), LabelOf(item)});
        }
    });
    return controls;
}

// A shown window lays out only when it next draws, which is up to the wall clock.
void SettleLayout() {
    if (QtBackend::Get().GetWindow().isVisible()) ItemTree::Layout(QtBackend::Get().GetCanvas());
}

// Checks the text against its own box first and then against the canvas. With a 20 pixel font the
// content may be up to 10 units taller than the box, while its width may exceed it by only the
// tolerance.
bool IsClipped(const QQuickItem& text) {
    const qreal width = text.property("contentWidth").toReal();
    const qreal height = text.property("contentHeight").toReal();
    // Capitals and figures sit well inside their line, so only a real shortage of height cuts or overlaps.
    const qreal spareHeight = text.property("font").value<QFont>().pixelSize() / 2.0;
    if (text.property("truncated").toBool()) return true;
    if (width > text.width() + OverflowTolerance || height > text.height() + spareHeight) return true;

    const QQuickItem& canvas = QtBackend::Get().GetCanvas();
    // Inside a clipping holder, lying outside the canvas is no fault of the text, so the canvas
    // check is skipped.
    for (const QQuickItem* holder = text.parentItem(); holder && holder != &canvas; holder = holder->parentItem()) {
        if (holder->clip()) return false;  // It scrolls or slides.
    }
    const QMarginsF tolerance = QMarginsF() + OverflowTolerance;
    return !canvas.boundingRect().marginsAdded(tolerance).contains(
        text.mapRectToItem(&canvas, {0, 0, text.width(), text.height()}));
}

/// The size that a text is drawn at, in canvas units. Qt keeps the size that it fitted a text to to itself, so this
/// reads it off the laid-out text: one line by its width against its width at the set size, more lines by their height.
qreal DrawnPixelSize(const QQuickItem& text) {
    const QFont font = text.property("font").value<QFont>();
    // A font set in points has no pixel size, so it is converted at 96 dots per inch: 9 points
    // make 12 pixels.
    const qreal setSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
    if (static_cast<FontSizeMode>(text.property("fontSizeMode").toInt()) == FontSizeMode::FixedSize) return setSize;
    // A text that is cut off even so was fitted down to its minimum.
    if (text.property("truncated").toBool()) return std::min(setSize, text.property("minimumPixelSize").toReal());

    const int lines = text.property("lineCount").toInt();
    if (lines <= 1) {
        // The implicit width includes the padding and the content width does not, so the padding
        // comes off before the two are compared.
        const qreal padding = text.property("leftPadding").toReal() + text.property("rightPadding").toReal();
        const qreal naturalWidth = text.implicitWidth() - padding;
        const qreal width = text.property("contentWidth").toReal();
        // A text set at 20 whose natural width is 200 but which is drawn 150 wide comes out at 15.
        // The cap at 1 keeps the estimate from exceeding the set size.
        return naturalWidth > 0 && width > 0 ? setSize * std::min(1.0, width / naturalWidth) : setSize;
    }
    // With a fixed line height the content's height says nothing about the size of the letters.
    if (static_cast<LineHeightMode>(text.property("lineHeightMode").toInt()) == LineHeightMode::Fixed) return setSize;
    const qreal lineHeight = QFontMetricsF(font).height() * text.property("lineHeight").toReal();
    const qreal drawnLineHeight = text.property("contentHeight").toReal() / lines;
    // Three lines with a content height of 54 are 18 each; against a full line height of 24, a set
    // size of 20 gives 15.
    return lineHeight > 0 ? setSize * std::min(1.0, drawnLineHeight / lineHeight) : setSize;
}

// A text item may have no game object, so this climbs to the nearest ancestor that has one. The
// path is empty if none does.
std::string PathOfItem(const QQuickItem* item) {
    while (item && !QtVisual::ObjectOf(item)) item = item->parentItem();
    return item ? QtVisual::ObjectOf(item)->GetPath() : std::string();
}

}  // namespace

UiDriver::UiDriver(const WindowOptions& options) : window(options) {
    // No desktop gives the window the keyboard here.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&QtBackend::Get().GetWindow(), &focus);
}

void UiDriver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) window.Step(Time::FrameSeconds);
}

void UiDriver::Draw() {
    // A Qt Quick window renders on this event, and sending it directly has the drawing done before
    // Draw returns.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&QtBackend::Get().GetWindow(), &request);
}

void UiDriver::ResizeWindow(int width, int height) {
    QtBackend::Get().GetWindow().resize(width, height);
    Step();
}

void UiDriver::StepSeconds(float seconds) {
    // Rounds up so that at least the time asked for passes: at 60 frames a second, 0.51 seconds
    // would take 31 frames.
    Step(static_cast<int>(std::ceil(seconds * Time::TargetFrameRate)));
}

bool UiDriver::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame, so one that already holds costs no time. It
    // is called once more for the result, so it must bear repeated calls.
    for (float waited = 0; waited < seconds && !condition(); waited += Time::FrameSeconds) Step();
    return condition();
}

std::vector<UiControl> UiDriver::Controls() const {
    SettleLayout();
    std::vector<UiControl> reachable;
    for (UiControl& control : ShownControls()) {
        // ShownControls leaves `point` unset; a control gets one here or is dropped from the list.
        if (const auto point = FindPressPoint(*QtVisual::ItemOf(*control.object))) {
            control.point = *point;
            reachable.push_back(std::move(control));
        }
    }
    return reachable;
}

bool UiDriver::IsToggleOn(std::string_view name) const {
    const std::vector<UiControl> controls = Controls();
    // Only the first control with exactly this name is looked at, so the answer is false if that
    // one is no toggle, even when a later namesake is.
    const auto control = std::ranges::find(controls, name, &UiControl::name);
    if (control == controls.end()) return false;
    const auto* toggle = control->object->GetComponent<Toggle>();
    return toggle && toggle->IsOn();
}

bool UiDriver::Press(const GameObject& control) {
    const QQuickItem* item = QtVisual::ItemOf(control);
    if (!item || !OperableKind(control)) return false;
    std::optional<Vector2> point = FindPressPoint(*item);
    if (!point) {
        // The control is covered or out of view, so its layout is brought up to date before the
        // list scrolls to it. The point is then sought anew, since the scroll can move the
        // control.
        control.GetVisual()->Layout();
        if (auto* list = control.GetComponentInParents<ScrollView>()) list->ScrollToChild(control);
        point = FindPressPoint(*item);
    }
    if (point) Tap(*point);
    return point.has_value();
}

bool UiDriver::Press(std::string_view nameOrLabel) {
    // Starts from the shown controls rather than the reachable ones, so that a control scrolled
    // out of view can still be found. A match that cannot be pressed does not end the search.
    for (const UiControl& control : ShownControls()) {
        if (IsNamed(control, nameOrLabel) && Press(*control.object)) return true;
    }
    return false;
}

bool UiDriver::DoublePress(std::string_view nameOrLabel) {
    // Looks only at controls that can be reached as they stand; unlike Press, this does not
    // scroll.
    for (const UiControl& control : Controls()) {
        if (!IsNamed(control, nameOrLabel)) continue;
        DoubleTap(control.point);
        return true;
    }
    return false;
}

void UiDriver::Tap(Vector2 point) {
    // The move comes first so that the pointer is already at the point when the button goes down.
    SendMouse(QEvent::MouseMove, point, Qt::NoButton);
    SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, point, Qt::NoButton);
    Step(2);  // `Input` shows the press and the release in a frame each.
}

void UiDriver::DoubleTap(Vector2 point) {
    Tap(point);
    // The first tap has had its own two frames by now. These three events go out with no frame
    // between them, and the frames that follow take them in together.
    SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonDblClick, point, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, point, Qt::NoButton);
    Step(2);
}

void UiDriver::Drag(Vector2 from, Vector2 to, int frames) {
    PressPointer(from);
    // Each step goes before its move, so the press gets a frame before the pointer leaves `from`.
    // From 0 to 80 in 8 frames it moves 10 at a time and ends exactly on `to`.
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        MoveHeldPointer(Vector2::Lerp(from, to, static_cast<float>(frame) / frames));
    }
    // Gives the last move a frame while the button is still down. With the one after the release,
    // a drag of 8 frames takes 10.
    Step();
    ReleasePointer(to);
    Step();
}

// Like the other two held-pointer calls, this steps no frame; the caller must do so for the engine
// to take the event in.
void UiDriver::PressPointer(Vector2 point) {
    SendMouse(QEvent::MouseMove, point, Qt::NoButton);
    SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
}

void UiDriver::MoveHeldPointer(Vector2 point) {
    // The held button in the event is what tells a drag from mere hovering.
    SendMouse(QEvent::MouseMove, point, Qt::LeftButton);
}

void UiDriver::ReleasePointer(Vector2 point) {
    SendMouse(QEvent::MouseButtonRelease, point, Qt::NoButton);
}

void UiDriver::TurnWheel(Vector2 point, int notches) {
    SendMouse(QEvent::MouseMove, point, Qt::NoButton);
    const QPointF at = QtBackend::Get().ToWindowPoint(point);
    // Qt counts 120 units to a notch, so 2 notches send 240. Positive values turn the wheel away
    // from the user.
    QWheelEvent event(at, at, {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    SendToWindow(event);
    Step();
}

void UiDriver::Type(std::string_view text) {
    // Splitting by code points keeps a character outside the basic plane, such as an emoji, in one
    // stroke instead of two surrogate halves. The text carries the character, so the key code can
    // stay unknown.
    for (const char32_t character : ToQString(text).toUcs4()) {
        SendKeyStroke(Qt::Key_unknown, QString::fromUcs4(&character, 1));
        Step(2);
    }
}

void UiDriver::Paste(std::string_view text) {
    // This replaces the application's clipboard content and does not restore it.
    QGuiApplication::clipboard()->setText(ToQString(text));
    SendKeyStroke(Qt::Key_V, {}, Qt::ControlModifier);
    Step(2);
}

void UiDriver::PressKey(Key key) {
    // The stroke carries no text, so it acts as a key and types no character; Type is for those.
    SendKeyStroke(WindowEvents::QtKeyOf(key), {});
    Step(2);
}

std::vector<std::string> UiDriver::VisibleTexts() const {
    std::vector<std::string> texts;
    // Includes the contents of input fields, and texts that are covered or scrolled out of view.
    // No layout is needed, as only the strings are read.
    ForEachSeen(QtBackend::Get().GetCanvas(), [&](const QQuickItem& item) {
        if (std::string text = TextOf(item); !text.empty()) texts.push_back(std::move(text));
    });
    return texts;
}

bool UiDriver::Shows(std::string_view partOfText) const {
    const std::vector<std::string> texts = VisibleTexts();
    // The part must lie within a single text: "Buy" and "car" in two items do not show "Buy car".
    return std::any_of(texts.begin(), texts.end(),
                       [partOfText](const std::string& text) { return text.find(partOfText) != std::string::npos; });
}

std::vector<std::string> UiDriver::ClippedTexts(std::string_view within) const {
    SettleLayout();
    std::vector<std::string> clipped;
    ForEachSeen(QtBackend::Get().GetCanvas(), [&](const QQuickItem& item) {
        // Input fields are left out, because only display texts have the properties that IsClipped
        // reads.
        const std::string text = item.inherits("QQuickText") ? TextOf(item) : std::string();
        if (text.empty() || !IsClipped(item)) return;
        const std::string path = PathOfItem(&item);
        if (path.find(within) != std::string::npos) clipped.push_back(path + ": " + text);
    });
    return clipped;
}

std::vector<std::string> UiDriver::SmallTexts() const {
    SettleLayout();
    std::vector<std::string> small;
    ForEachSeen(QtBackend::Get().GetCanvas(), [&](const QQuickItem& item) {
        const std::string text = item.inherits("QQuickText") ? TextOf(item) : std::string();
        if (text.empty()) return;
        // Fitting picks whole pixel sizes, so rounding takes out the error of the estimate.
        const auto size = static_cast<int>(std::lround(DrawnPixelSize(item)));
        // An estimate of 11.6 rounds to 12 and passes, while 11.4 becomes 11 and is listed.
        if (size < SmallestReadableSize) small.push_back(fmt::format("{}: {} ({} px)", PathOfItem(&item), text, size));
    });
    return small;
}

int UiDriver::DrawnTextSize(std::string_view text) const {
    SettleLayout();
    std::optional<int> size;
    // The walk cannot be stopped early, so the test on `size` is what keeps the first match from
    // being overwritten.
    ForEachSeen(QtBackend::Get().GetCanvas(), [&](const QQuickItem& item) {
        if (!size && item.inherits("QQuickText") && TextOf(item) == text)
            size = static_cast<int>(std::lround(DrawnPixelSize(item)));
    });
    if (!size) throw std::runtime_error(fmt::format("No text reads '{}'", text));
    return *size;
}

std::vector<std::string> UiDriver::BrokenWords() const {
    SettleLayout();
    std::vector<std::string> broken;
    ForEachSeen(QtBackend::Get().GetCanvas(), [&](const QQuickItem& item) {
        const QVariant wordsFit = item.property("wordsFit");
        // An item that has no such property yields an invalid value and is skipped, not reported.
        if (!wordsFit.isValid() || wordsFit.toBool()) return;
        if (const std::string text = TextOf(item); !text.empty()) broken.push_back(PathOfItem(&item) + ": " + text);
    });
    return broken;
}

std::vector<std::string> UiDriver::TextsBeyond(const GameObject& holder) const {
    SettleLayout();
    std::vector<std::string> beyond;
    const QQuickItem* holderItem = QtVisual::ItemOf(holder);
    if (!holderItem) return beyond;
    // Adds the tolerance on all four sides: in a holder 100 high, lines that end at 101 pass and
    // lines that end at 102 are listed.
    const QRectF bounds = QRectF(0, 0, holderItem->width(), holderItem->height()) + (QMarginsF() + OverflowTolerance);
    // `shown` is the part of the holder that the clipping items around this one let be drawn.
    const std::function<void(const QQuickItem&, QRectF)> visit = [&](const QQuickItem& item, QRectF shown) {
        if (!item.isVisible() || item.opacity() <= 0) return;
        if (item.clip() && &item != holderItem)
            shown &= item.mapRectToItem(holderItem, QRectF(0, 0, item.width(), item.height()));
        // Each branch gets its own copy of `shown`, so a clip in one does not narrow its siblings.
        // Children come before their parent in the result.
        for (const QQuickItem* child : item.childItems()) visit(*child, shown);
        const std::string text = item.inherits("QQuickText") ? TextOf(item) : std::string();
        if (text.empty()) return;
        // The lines sit in the box as the text's alignment puts them.
        const qreal linesHeight = item.property("contentHeight").toReal();
        const int alignment = item.property("verticalAlignment").toInt();
        const qreal top = alignment == Qt::AlignVCenter  ? (item.height() - linesHeight) / 2
                          : alignment == Qt::AlignBottom ? item.height() - linesHeight
                                                         : 0;
        const QRectF lines = item.mapRectToItem(holderItem, {0, top, item.width(), linesHeight}) & shown;
        // An empty rectangle means that clipping hides the lines entirely, so nothing of them can
        // reach beyond the holder.
        if (!lines.isEmpty() && !bounds.contains(lines)) beyond.push_back(PathOfItem(&item) + ": " + text);
    };
    // The holder's own clipping is left out: what it would let out is what is looked for.
    visit(*holderItem, QRectF(-1e6, -1e6, 2e6, 2e6));
    return beyond;
}

void UiDriver::SavePicture(const std::string& path) const {
    if (!QtBackend::Get().Grab().save(ToQString(path), "PNG")) throw std::runtime_error("Cannot write " + path);
}

Color UiDriver::ColourAt(Vector2 point) const {
    // Grabs the whole window on every call. The picture is in device pixels, so at a ratio of 2
    // the window point (10, 20) is read at pixel (20, 40).
    const QImage picture = QtBackend::Get().Grab();
    const QColor pixel =
        picture.pixelColor((QtBackend::Get().ToWindowPoint(point) * picture.devicePixelRatio()).toPoint());
    return {pixel.redF(), pixel.greenF(), pixel.blueF(), pixel.alphaF()};
}

bool UiDriver::IsInWindow(const GameObject& object) {
    const QQuickItem* item = QtVisual::ItemOf(object);
    return item && item->window();
}

}  // namespace undercut
