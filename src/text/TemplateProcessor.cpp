/*
 * Chooses one wording out of a text that holds several, each written as `^conditions>body` and
 * closed by the marker. `Apply` cuts the text into variants, splits each header into name=value
 * conditions and tests them with `CheckCondition`. A condition is tested against the gender of the
 * object or, failing that, against the object's row in the template table. The object is the
 * context passed in or, when that is empty, whatever the running `TextWorld` describes under the
 * condition's name.
 */
#include "text/TemplateProcessor.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Strings.h"
#include "text/TextWorld.h"
#include "text/Tokens.h"

namespace undercut {
namespace {

constexpr std::string_view kMaleWord = "m";
constexpr std::string_view kFullSeriesNameWord = "Championship";

/// `^header>body`; both are empty when the piece is not of that form.
struct TextVariant {
    std::string_view header;
    std::string_view body;
};

TextVariant ParseVariant(std::string_view piece) {
    const size_t open = piece.find('^');
    const size_t close = piece.find('>', open);
    // One test covers both marks: when '^' is missing, the search for '>' starts at npos and finds
    // nothing either.
    if (close == std::string_view::npos) return {};
    return {piece.substr(open + 1, close - open - 1), piece.substr(close + 1)};
}

/// The variants up to the first malformed one. Text after the last marker belongs to none.
std::vector<TextVariant> CutIntoVariants(std::string_view text) {
    std::vector<TextVariant> variants;
    for (size_t end; (end = text.find(TemplateProcessor::kMarker)) != std::string_view::npos;) {
        const TextVariant variant = ParseVariant(text.substr(0, end));
        if (variant.header.empty() || variant.body.empty()) break;
        // The views point into the caller's text, which must outlive the list.
        variants.push_back(variant);
        text.remove_prefix(end + TemplateProcessor::kMarker.size());
    }
    return variants;
}

TextContext DescribeNamedObject(std::string_view name) {
    TextWorld* world = Service<TextWorld>::Find();
    // Without a running world the context is empty, and the condition then fails with a warning.
    return world ? world->Describe(name) : TextContext{};
}

}  // namespace

std::string TemplateProcessor::GetTemplate(std::string_view key) const {
    if (const auto found = templateEntries.find(key); found != templateEntries.end()) return found->second;
    Log::Error(key, " is not in the template table");
    return std::string(kMissingTemplate);
}

std::string TemplateProcessor::Apply(std::string_view text, TextContext context) const {
    if (text.find(kMarker) == std::string_view::npos) return std::string(text);

    std::string_view chosen;
    int chosenConditionCount = 0;
    for (const auto& [header, body] : CutIntoVariants(text)) {
        const std::vector<std::string> conditions = Strings::Split(header, ',');
        // One context cannot stand for several objects, so from here on each is found by its name.
        if (conditions.size() > 1) context = {};

        bool matches = true;
        for (const std::string& condition : conditions) {
            const std::vector<std::string> sides = Strings::Split(condition, '=');
            if (sides.size() < 2) {
                Log::Error("A condition lacks its '=' in: ", text);
                return std::string(kGrammarError);
            }
            matches &= CheckCondition(Strings::Trim(sides[0]), Strings::Trim(sides[1]), context);
        }
        // More conditions win, and on a tie the earlier variant stays. Until something matches,
        // each variant replaces the one before, so with no match at all the last one parsed is
        // returned.
        if (matches && Count(conditions) > chosenConditionCount) {
            chosen = body;
            chosenConditionCount = Count(conditions);
        } else if (chosenConditionCount == 0) {
            chosen = body;  // The fallback, should nothing match.
        }
    }
    if (chosenConditionCount == 0) Log::Warning("No variant matches in: ", text);
    return Strings::Trim(chosen);
}

bool TemplateProcessor::CheckCondition(std::string_view name, std::string_view value,
                                       const TextContext& context) const {
    // Any word other than the male one asks for female.
    const Gender wanted = value == kMaleWord ? Gender::Male : Gender::Female;
    // A failed lookup is logged and makes this one condition false, so the other variants still
    // get their chance.
    try {
        const TextContext object = context.IsEmpty() ? DescribeNamedObject(name) : context;
        if (object.gender) return *object.gender == wanted;
        if (const std::string property = GetFieldValue(object, name); !property.empty()) {
            // The row may hold the condition's own word or the English gender name: "m" is met by
            // a row saying "m" or "Male".
            return property == value || property == (wanted == Gender::Male ? "Male" : "Female");
        }
    } catch (const std::exception& error) {
        Tokens::LogFailure(name, error);
    }
    Log::Warning("The condition on ", name, " has nothing to test");
    return false;
}

std::string TemplateProcessor::GetFieldValue(const TextContext& object, std::string_view name) const {
    if (name == kFullSeriesNameWord && !object.fullNameTemplateKey.empty()) {
        return GetTemplate(object.fullNameTemplateKey);
    }
    // An object without a row gives an empty string, which the caller reads as nothing to test. A
    // key that the table lacks gives the placeholder instead, which is not empty and so is
    // compared like any other value.
    return object.templateKey && !object.templateKey->empty() ? GetTemplate(*object.templateKey) : "";
}

}  // namespace undercut
