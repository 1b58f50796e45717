/*
 * Turns label markup into HTML in one pass from left to right. ToHtml cuts pieces off the front of
 * the text, and AppendNextPiece decides whether the next one is a literal stretch, a known tag, an
 * entity or a single character. What is not recognised goes through AppendAsHtml, so it shows as
 * typed. No state passes between pieces: opening and closing tags are translated independently.
 */
#include "engine/ui/Markup.h"

#include <optional>

#include "base/Color.h"

namespace undercut::Markup {
namespace {

constexpr std::string_view LiteralOpening = "<noparse>";
constexpr std::string_view LiteralClosing = "</noparse>";

void AppendAsHtml(std::string& html, std::string_view plain) {
    for (const char character : plain) {
        switch (character) {
            case '<': html += "&lt;"; break;
            case '>': html += "&gt;"; break;
            case '&': html += "&amp;"; break;
            case '"': html += "&quot;"; break;
            case '\n': html += "<br>"; break;
            default: html += character;
        }
    }
}

/// What follows `prefix` in `tag`, without its quotes.
std::optional<std::string_view> TagArgument(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    // A lone quote is shorter than two characters and stays part of the argument.
    const bool quoted = tag.size() >= 2 && tag.front() == '"' && tag.back() == '"';
    return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

/// `tag` is what stands between the angle brackets.
std::optional<std::string> TagToHtml(std::string_view tag) {
    for (const std::string_view same : {"b", "/b", "i", "/i", "u", "/u", "br"}) {
        if (tag == same) return "<" + std::string(tag) + ">";
    }
    if (tag == "/color") return "</font>";
    if (tag == "/link") return "</a>";
    if (const auto id = TagArgument(tag, "link=")) {
        std::string html = "<a href=\"";
        // Escaped because a quote inside the id would end the href attribute early.
        AppendAsHtml(html, *id);
        return html + "\">";
    }
    if (const auto hex = TagArgument(tag, "color=")) {
        // A colour that does not parse falls through to nullopt, and the tag is then shown as
        // text.
        if (const auto colour = Color::Parse(*hex)) return "<font color=\"#" + colour->ToHex() + "\">";
    }
    return std::nullopt;
}

/// Converts the tag, entity or character at the start of `markup`, and returns its length.
std::size_t AppendNextPiece(std::string& html, std::string_view markup) {
    if (markup.starts_with(LiteralOpening)) {
        // Without a closing tag `end` is npos and the whole rest is literal. For the pair of tags
        // around a single x, `end` is 10, the two cuts leave the x, and 20 characters are
        // consumed.
        const std::size_t end = markup.find(LiteralClosing);
        AppendAsHtml(html, markup.substr(0, end).substr(LiteralOpening.size()));
        return end == std::string_view::npos ? markup.size() : end + LiteralClosing.size();
    }
    if (const std::size_t end = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
        end != std::string_view::npos) {
        // For an unknown tag only the opening bracket is consumed, further down. The scan resumes
        // right behind it, so a known tag inside the stray text is still found.
        if (const auto tag = TagToHtml(markup.substr(1, end - 1))) {
            html += *tag;
            return end + 1;
        }
    }
    // Copied as they are; otherwise the ampersand would be escaped a second time.
    for (const std::string_view entity : {"&lt;", "&gt;", "&amp;"}) {
        if (!markup.starts_with(entity)) continue;
        html += entity;
        return entity.size();
    }
    AppendAsHtml(html, markup.substr(0, 1));
    return 1;
}

}  // namespace

bool MayHaveTags(std::string_view text) {
    return text.find_first_of("<&") != std::string_view::npos;
}

// AppendNextPiece reads the front character, so it needs a text that is not empty; it consumes at
// least one character, so the loop ends.
std::string ToHtml(std::string_view markup) {
    std::string html;
    while (!markup.empty()) markup.remove_prefix(AppendNextPiece(html, markup));
    return html;
}

}  // namespace undercut::Markup
