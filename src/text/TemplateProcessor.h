#pragma once

#include <string>
#include <string_view>

#include "text/TextContext.h"
#include "text/TextTable.h"

namespace undercut {

/// Picks the variant of a text whose conditions hold, so that its grammar agrees with what it is about.
class TemplateProcessor {
public:
    static constexpr std::string_view kMarker = "[variant]";
    static constexpr std::string_view kGrammarError = "[bad condition]";
    static constexpr std::string_view kMissingTemplate = "[no template]";

    /// Replaces the template table, which gives things their gender in the current language.
    void Reset(TextTable entries) { templateEntries = std::move(entries); }
    std::string GetTemplate(std::string_view key) const;

    /// A text without the marker comes back unchanged.
    std::string Apply(std::string_view text, TextContext context) const;
    bool CheckCondition(std::string_view name, std::string_view value, const TextContext& context) const;

private:
    std::string GetFieldValue(const TextContext& object, std::string_view name) const;

    TextTable templateEntries;
};

}  // namespace undercut
