#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string_view>
#include <utility>

namespace undercut {

/// The meanings of the words of the token grammar. Each row lists its synonyms, separated by spaces.
template <typename Meaning>
class WordTable {
public:
    WordTable(std::initializer_list<std::pair<std::string_view, Meaning>> rows) {
        for (const auto& [words, meaning] : rows) {
            for (size_t start = 0, end; start < words.size(); start = end + 1) {
                end = std::min(words.find(' ', start), words.size());
                meanings.emplace(words.substr(start, end - start), meaning);
            }
        }
    }

    /// Null for an unknown word.
    const Meaning* Find(std::string_view word) const {
        const auto found = meanings.find(word);
        return found == meanings.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string_view, Meaning> meanings;
};

}  // namespace undercut
