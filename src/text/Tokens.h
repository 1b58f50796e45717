#pragma once

#include <string>
#include <string_view>

namespace undercut {

/// A name such as `#3Result`, taken apart.
struct IndexedName {
    int index;  // From 0: `#0` and `#1` both mean the first.
    std::string_view name;
};

/// Resolves the tokens in braces: those that show `TextValues` here, the others through `TextWorld`.
struct Tokens {
    /// Appends what one token, without its braces, stands for. A failure is logged and never thrown.
    static void ResolveToken(std::string_view token, std::string& builder);
    /// Throws for a token of fewer than three characters.
    static IndexedName ParseIndexedName(std::string_view token);
    /// Logs a broken token and shows it in red.
    static void AppendTokenError(std::string_view label, std::string_view token, std::string& builder);
    static void LogFailure(std::string_view token, const std::exception& error);
};

}  // namespace undercut
