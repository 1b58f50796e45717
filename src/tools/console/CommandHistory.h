#pragma once

#include <deque>
#include <string>

namespace undercut {

/// The latest lines typed into the console, for recalling with the arrow keys.
class CommandHistory {
public:
    explicit CommandHistory(int capacity) : capacity(capacity) {}

    /// Running a recalled line again keeps the place, so that a sequence can be replayed.
    void Add(const std::string& line);
    /// Stops at both ends; empty while there is nothing to recall.
    std::string Navigate(bool older);
    /// Back to the newest line, as before any recall: the window empties its input line whenever it opens.
    void Rewind();
    void Clear() { *this = CommandHistory(capacity); }

private:
    std::deque<std::string> entries;  // Newest first.
    int capacity;
    int index = 0;
    bool browsing = false;
};

}  // namespace undercut
