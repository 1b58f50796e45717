#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace undercut {

/// Texts of one language by key.
using TextTable = std::map<std::string, std::string, std::less<>>;

/// Which cells of a comma-separated table to read, and what to call it in the log.
struct TextTableSource {
    std::string_view path;
    std::string_view keyColumn;
    std::string_view languageColumn;
    std::string_view rowKind;  // "text" or "template".
};

/// Adds the table's rows to the target. Ragged rows and duplicate keys are logged, and the rest still loads.
void ReadTextTable(std::string_view csv, const TextTableSource& source, TextTable& target);

}  // namespace undercut
