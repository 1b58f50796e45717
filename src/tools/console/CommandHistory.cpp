/*
 * Keeps lines newest first, with index marking the place of recall and browsing telling whether a
 * recall is under way.
 */
#include "tools/console/CommandHistory.h"

#include "base/Lists.h"
#include "base/Math.h"
#include "base/Strings.h"

namespace undercut {

void CommandHistory::Add(const std::string& line) {
    browsing = false;
    if (!entries.empty() && Strings::EqualsIgnoreCase(entries.front(), line)) return;
    if (Count(entries) == capacity) entries.pop_back();
    entries.push_front(line);
    // The insertion moves older entries back by one: a line recalled at 2 is now at 3, so the next
    // Down gives the one run after it.
    index = index == capacity - 1 ? 0 : Math::Clamp(index + 1, 0, Count(entries) - 1);
    if (!Strings::EqualsIgnoreCase(At(entries, index), line)) index = 0;
}

std::string CommandHistory::Navigate(bool older) {
    if (entries.empty()) return {};
    const int step = older ? (browsing ? 1 : 0) : -1;
    browsing = browsing || older || index > 0;
    index = Math::Clamp(index + step, 0, Count(entries) - 1);
    return browsing ? At(entries, index) : std::string();
}

void CommandHistory::Rewind() {
    index = 0;
    browsing = false;
}

}  // namespace undercut
