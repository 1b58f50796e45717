#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Signal.h"
#include "text/Language.h"
#include "text/TextContext.h"
#include "text/TextTable.h"

namespace undercut {

struct TextEntry {
    std::string key;
    std::string text;
};

/// The separators of the current language's numbers.
struct NumberFormat {
    char decimalSeparator = '.';
    char groupSeparator = ',';
};

/// Turns text keys into display text in the current language (see docs/texts.md). The tables load on first use.
class Localisation {
public:
    // Choosing the language.
    /// Starts in the stored language, else the device's, else English.
    static void Init();
    static bool IsSupported(Language language);
    static Language GetLanguage();
    /// Stores the choice; on a change, reloads the tables and raises `languageChanged`.
    static void SetLanguage(Language language);
    static std::string_view GetLanguageColumn();
    static std::string GetLanguageNameKey(Language language);

    // Looking texts up.
    /// The text with its variant chosen and its tokens resolved; empty for an unknown key.
    static std::string GetText(std::string_view key, const TextContext& context = {});
    static void AppendText(std::string& builder, std::string_view key, const TextContext& context = {});
    /// The key of the form that a count takes, `key.One` or `key.Many`; French writes 0 in the singular as well as 1.
    static std::string GetCountKey(std::string_view key, int count);
    /// The same for a figure written with decimals, which French puts in the singular below 2 (1,5 étoile).
    static std::string GetCountKey(std::string_view key, float figure);
    /// What a label shows: as `GetText`, but an unknown key shows itself.
    static std::string GetTextOrKey(std::string_view key, const TextContext& context = {});
    /// The stored text, variants and tokens untouched; the key itself when unknown.
    static std::string GetRawText(std::string_view key);
    static bool HasKey(std::string_view key);
    /// Throws for an unknown key.
    static TextEntry GetEntry(std::string_view key);
    static std::vector<TextEntry> GetAllEntries();
    /// Appends the source with its tokens resolved. A builder left blank becomes the missing-text marker, `[key]`.
    static void ReplaceTokens(std::string_view key, std::string_view source, std::string& builder);

    // Enumerations, whose keys come from a `TextKeyOf` function beside them.
    template <typename Enum>
    static std::string KeyFor(Enum value) {
        if constexpr (requires { TextKeyOf(value); }) {
            return std::string(TextKeyOf(value));
        } else {
            return std::to_string(static_cast<std::underlying_type_t<Enum>>(value)) + "_NoKey";
        }
    }
    template <typename Enum>
    static std::string GetEnumText(Enum value, const TextContext& context = {}) {
        return GetText(KeyFor(value), context);
    }
    template <typename Enum>
    static void AppendEnumText(std::string& builder, Enum value, const TextContext& context = {}) {
        AppendText(builder, KeyFor(value), context);
    }

    // Numbers.
    /// Sets the separators from the current language; `Init` and `SetLanguage` run it.
    static void ApplyRegionalFormat();
    static const NumberFormat& GetNumberFormat();
    static bool UsesDecimalComma();
    /// The digit pattern of a gap, or of a time with minutes.
    static std::string_view GetSecondsPattern(bool gapForm);

    // Loading.
    static void Reload();
    /// Throws when the resource is missing.
    static void LoadTable(std::string_view path, TextTable& target);
    static void LoadTemplateTable(std::string_view path, TextTable& target);

    static inline Signal<> languageChanged;
    /// Raised with the key of a text that was asked for but is unknown or blank.
    static inline Signal<std::string_view> textMissing;
};

}  // namespace undercut
