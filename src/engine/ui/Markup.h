#pragma once

#include <string>
#include <string_view>

/// The tags of a label: `<color=#RRGGBB>`, `<link=ID>`, `<b>`, `<i>` and `<u>` with their closing tags, and `<br>`.
/// Inside `<noparse>`, or written as `&lt;`, `&gt;` and `&amp;`, characters stand for themselves; so do unknown tags.
namespace undercut::Markup {

/// False for a text that is certainly plain.
bool MayHaveTags(std::string_view text);
/// The HTML subset that the back end draws.
std::string ToHtml(std::string_view markup);

}  // namespace undercut::Markup
