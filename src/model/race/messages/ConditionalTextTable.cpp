/*
 * Keeps lists of texts by id and picks one whose conditions all hold for a given person. The
 * conditions sit in one shared list, and each text refers to them by index.
 */
#include "model/race/messages/ConditionalTextTable.h"

#include "base/Lists.h"
#include "base/Random.h"

#include <algorithm>

namespace undercut {

// A second call with the same id replaces the earlier list, and spans or pointers taken from that
// list are then no longer valid.
void ConditionalTextTable::Add(std::uint32_t id, std::vector<TextTemplate> templates) {
    entries[id] = std::move(templates);
}

std::span<const TextTemplate> ConditionalTextTable::GetTemplates(std::uint32_t id) const {
    const auto found = entries.find(id);
    return found == entries.end() ? std::span<const TextTemplate>{} : found->second;
}

const TextTemplate* ConditionalTextTable::Pick(std::uint32_t id, const std::shared_ptr<Person>& subject) const {
    const std::span<const TextTemplate> templates = GetTemplates(id);
    const int count = Count(templates);
    const int start = Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
        // Wraps round, so each text is tried once: with three texts and a start of 2 the order is
        // 2, 0, 1.
        const TextTemplate& text = templates[(start + i) % count];
        if (CheckConditions(text, subject)) return &text;
    }
    return nullptr;
}

bool ConditionalTextTable::CheckConditions(const TextTemplate& text, std::shared_ptr<Person> subject) const {
    // A text without conditions always fits.
    return std::ranges::all_of(text.conditions, [&](int index) { return At(conditions, index).Check(subject); });
}

}  // namespace undercut
