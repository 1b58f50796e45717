/*
 * Shows text that is either literal or markup, which is turned into HTML for the item. Text set
 * from code and text found by key both end in `Show`, which skips what is already on display. One
 * key handler, shared by all labels, decides what a key becomes.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Visual.h"
#include "engine/ui/Markup.h"

namespace undercut {
namespace {

Label::KeyHandler& LabelKeyHandler() {
    // Created on first use, so it is ready whatever the order in which static objects are set up.
    static Label::KeyHandler handler;
    return handler;
}

}  // namespace

REGISTER_BEHAVIOUR(Label);

void Label::SetKeyHandler(KeyHandler handler) {
    LabelKeyHandler() = std::move(handler);
}

void Label::Wire(Fields& fields) {
    fields.On("key", [this](const Value& key) { ApplyKey(key.ToString()); });
    fields.On("link", [this](const Value& id) { linkClicked.Emit(id.ToString()); });
    text = GetGameObject().GetProperty("text").ToString();
    // Applied after the plain text is read, so a key takes precedence and an empty key leaves that
    // text.
    ApplyKey(GetGameObject().GetProperty("textKey").ToString());
}

void Label::ApplyKey(const std::string& key) {
    if (key.empty()) return;
    if (LabelKeyHandler()) {
        LabelKeyHandler()(*this, key);
    } else {
        // With no handler set, the key itself is shown.
        SetText(key);
    }
}

void Label::SetText(std::string_view markup) {
    Show(markup, Markup::MayHaveTags(markup));
}
void Label::SetLiteralText(std::string_view plain) {
    Show(plain, false);
}

void Label::Show(std::string_view newText, bool isMarkup) {
    // The mode counts as well as the text: "<b>a</b>" shown literally must be sent again when it
    // becomes markup.
    if (newText == text && isMarkup == styled) return;
    text = newText;
    // The mode goes first, so that the item already has it when the new text arrives.
    if (std::exchange(styled, isMarkup) != isMarkup) SetProperty("styled", styled);
    SetProperty("text", styled ? Markup::ToHtml(text) : text);
}

void Label::SetFontStyle(FontStyle style) {
    fontStyle = style;
    SetProperty("font.bold", style == FontStyle::Bold || style == FontStyle::BoldItalic);
    SetProperty("font.italic", style == FontStyle::Italic || style == FontStyle::BoldItalic);
}

Vector2 Label::GetPreferredSize() const {
    const GameObject& object = GetGameObject();
    return {object.GetProperty("implicitWidth").ToFloat(), object.GetProperty("implicitHeight").ToFloat()};
}

std::string Label::FindLinkAt(Vector2 screenPoint) const {
    Visual* visual = GetGameObject().GetVisual();
    if (!visual) return {};
    const Vector2 point = visual->ToItemPoint(screenPoint);
    return visual->Call("findLink", {point.x, point.y}).ToString();
}

}  // namespace undercut
