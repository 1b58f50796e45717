/*
 * Loads the key and one language's column of a comma-separated table into a `TextTable`.
 * `ParseCsv` collects all records through libcsv's callbacks, and `ReadTextTable` then finds the
 * two columns by their names in the first record and adds the rows below it.
 */
#include "text/TextTable.h"

#include <csv.h>

#include <vector>

#include "base/Lists.h"
#include "base/Log.h"

namespace undercut {
namespace {

using CsvRecord = std::vector<std::string>;

std::vector<CsvRecord> ParseCsv(std::string_view csv) {
    struct Output {
        std::vector<CsvRecord> records;
        CsvRecord current;
    } output;
    // libcsv takes plain function pointers, so the lambdas capture nothing and reach the output
    // through `data`. Fields pile up in `current` until the end of a record moves them out and
    // leaves it empty for the next.
    const auto onField = [](void* field, size_t length, void* data) {
        static_cast<Output*>(data)->current.emplace_back(std::string_view(static_cast<const char*>(field), length));
    };
    const auto onRecord = [](int, void* data) {
        auto& [records, current] = *static_cast<Output*>(data);
        records.push_back(std::exchange(current, {}));
    };

    // Spreadsheets save UTF-8 with a byte order mark, which would spoil the first column's name.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (csv.starts_with(kByteOrderMark)) csv.remove_prefix(kByteOrderMark.size());

    csv_parser parser;
    csv_init(&parser, 0);
    csv_set_space_func(&parser, [](unsigned char) { return 0; });  // Cells are not trimmed.
    csv_parse(&parser, csv.data(), csv.size(), onField, onRecord, &output);
    // Delivers the last field and record when the input does not end in a line break.
    csv_fini(&parser, onField, onRecord, &output);
    csv_free(&parser);
    return std::move(output.records);
}

}  // namespace

void ReadTextTable(std::string_view csv, const TextTableSource& source, TextTable& target) {
    std::vector<CsvRecord> records = ParseCsv(csv);
    if (records.empty()) return;
    const CsvRecord& header = records.front();
    const int keyColumn = IndexOf(header, source.keyColumn);
    const int textColumn = IndexOf(header, source.languageColumn);

    for (size_t index = 1; index < records.size(); ++index) {
        CsvRecord& record = records[index];
        const size_t row = index + 1;  // As a spreadsheet numbers it.
        if (record.size() != header.size()) {
            const bool tooShort = record.size() < header.size();
            Log::WarningFormat("{}, row {}: expected {} cells but found {}; {}", source.path, row, header.size(),
                               record.size(), tooShort ? "the row is skipped" : "the extra ones are ignored");
            // Cells are indexed by the header's columns, so a shorter row could be read past its
            // end.
            if (tooShort) continue;
        }
        if (textColumn < 0) Log::WarningFormat("{}, row {}: no {} cell", source.path, row, source.languageColumn);
        if (keyColumn < 0 || record[keyColumn].empty()) continue;

        const std::string& key = record[keyColumn];
        // The first text for a key wins, including one that the target held before this call.
        // Without the language column the key is still added, with an empty text.
        if (!target.try_emplace(key, textColumn < 0 ? "" : std::move(record[textColumn])).second) {
            Log::ErrorFormat("Duplicate {} key {} in {}", source.rowKind, key, source.path);
        }
    }
}

}  // namespace undercut
