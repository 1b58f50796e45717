#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "base/Ref.h"
#include "base/Serialisable.h"

namespace undercut {

/// A development aid that logs an error, with its path, for every saved list whose length has changed.
///
/// Walking a game that another thread may be changing is not safe, so the thread that owns the game takes the
/// samples, and the watcher's own thread compares and reports them.
class CollectionChangeWatcher {
public:
    /// The lengths of lists, by paths such as "game.teams.teams[3].drivers".
    using Lengths = std::map<std::string, std::size_t>;

    /// Remembers the lengths as they are now.
    explicit CollectionChangeWatcher(Serialisable& watchedRoot);
    ~CollectionChangeWatcher();

    /// Call this from the thread that owns the game, wherever nothing should have changed.
    void Sample();
    /// Reports the samples that are waiting and ends the thread.
    void Dispose();

    const Lengths& GetWatched() const { return watched; }

private:
    void Watch();
    void Report(const Lengths& sample) const;

    Ref<Serialisable> root;
    const Lengths watched;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Lengths> samples;
    bool stopRequested = false;
    std::thread thread;
};

}  // namespace undercut
