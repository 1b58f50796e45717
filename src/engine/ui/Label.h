#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Signal.h"
#include "base/Vector.h"
#include "engine/ui/Graphic.h"

namespace undercut {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

/// A text, which may hold the tags of `Markup`.
class Label : public Graphic {
public:
    using KeyHandler = std::function<void(Label& label, const std::string& key)>;
    /// Installs what turns a scene's `textKey` into text. Without one, the key itself is shown.
    static void SetKeyHandler(KeyHandler handler);

    void Wire(Fields& fields) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view markup);
    /// Shows `plain` as it stands, tags and all: for names that the player typed.
    void SetLiteralText(std::string_view plain);

    FontStyle GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyle style);

    /// The size that the text would like, without shrinking or wrapping.
    Vector2 GetPreferredSize() const;
    /// The id of the link under a screen point; empty if there is none.
    std::string FindLinkAt(Vector2 screenPoint) const;

    Signal<const std::string&> linkClicked;

private:
    void ApplyKey(const std::string& key);
    void Show(std::string_view newText, bool isMarkup);

    std::string text;
    bool styled = false;
    FontStyle fontStyle = FontStyle::Normal;
};

}  // namespace undercut
