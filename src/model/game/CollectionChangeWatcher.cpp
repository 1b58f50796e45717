/*
 * Records the length of each list reachable from a root object, then logs an error when a later
 * sample shows a different length. `Sample` walks the objects on the caller's thread and queues
 * the result; the background thread in `Watch` compares only those finished maps, so it never
 * touches the game's objects. The mutex guards the queue and the stop flag.
 */
#include "model/game/CollectionChangeWatcher.h"

#include <set>
#include <vector>

#include "base/Archive.h"
#include "base/Log.h"

namespace undercut {

namespace {

/// Follows an object's saved members, noting the length of each list under the first path that leads to it.
class LengthCollector final : public Archive {
public:
    static CollectionChangeWatcher::Lengths Collect(Serialisable& root) {
        LengthCollector collector;
        try {
            collector.Visit(&root);
        } catch (const std::exception& exception) {
            // A failed walk still returns the lengths gathered so far.
            Log::Exception(exception);
        }
        return std::move(collector.lengths);
    }

    bool IsLoading() const override { return false; }
    void AfterLoad(std::function<void()>) override {}

private:
    struct Step {
        std::string path;
        int nextElement = 0;
    };

    void Visit(Serialisable* object) {
        // Remembering visited objects ends the recursion when objects refer back to one another.
        if (object && visited.insert(object).second) object->Serialise(*this);
    }

    bool BeginMember(std::string_view name) override {
        steps.push_back({steps.back().path + "." + std::string(name)});
        return true;
    }
    void EndMember() override { steps.pop_back(); }

    size_t BeginList(size_t length) override {
        lengths.emplace(steps.back().path, length);
        // A placeholder for the current element; `NextElement` fills in its path and `EndList`
        // removes it.
        steps.emplace_back();
        return length;
    }
    void NextElement() override {
        Step& element = steps.back();
        // The list's own path lies one step below the top. For `game.recentEntries` the first call
        // gives `game.recentEntries[0]` and the next `game.recentEntries[1]`.
        element.path = fmt::format("{}[{}]", steps[steps.size() - 2].path, element.nextElement++);
    }
    void EndList() override { steps.pop_back(); }

    std::unique_ptr<Serialisable> Owned(Serialisable* object, TypeTest) override {
        Visit(object);
        return nullptr;
    }
    std::shared_ptr<Serialisable> Shared(Serialisable* object, TypeTest) override {
        Visit(object);
        return nullptr;
    }

    [[noreturn]] void Fail(std::string_view reason) override { throw ArchiveError(std::string(reason)); }
    void Link(const Serialisable*, TypeTest, void*, void (*)(void*, Serialisable*)) override {}
    void BeginObject(Serialisable*) override {}
    void EndObject() override {}
    void Value(bool&) override {}
    void Value(float&) override {}
    void Value(double&) override {}
    void Value(std::string&) override {}
    void Integer(std::int64_t&, std::int64_t, std::int64_t) override {}

    std::vector<Step> steps{{"game"}};
    std::set<const Serialisable*> visited;
    CollectionChangeWatcher::Lengths lengths;
};

}  // namespace

CollectionChangeWatcher::CollectionChangeWatcher(Serialisable& watchedRoot)
    : root(watchedRoot), watched(LengthCollector::Collect(watchedRoot)), thread([this] { Watch(); }) {
    Log::Message("Watching ", watched.size(), " collections for changes");
}

CollectionChangeWatcher::~CollectionChangeWatcher() {
    Dispose();
}

void CollectionChangeWatcher::Sample() {
    Lengths sample = LengthCollector::Collect(*root);
    const std::scoped_lock lock(mutex);
    samples.push_back(std::move(sample));
    wake.notify_one();
}

void CollectionChangeWatcher::Dispose() {
    // A second call, such as the destructor's after an explicit one, ends here.
    if (!thread.joinable()) return;
    {
        const std::scoped_lock lock(mutex);
        // Set under the lock so that the thread cannot miss it between its check and its sleep.
        // The lock must be released before `join`, because `Watch` needs it to finish.
        stopRequested = true;
    }
    wake.notify_one();
    thread.join();
}

void CollectionChangeWatcher::Watch() {
    while (true) {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopRequested || !samples.empty(); });
        // An empty queue after waking means a stop was requested. Samples still queued at that
        // moment are reported first.
        if (samples.empty()) return;
        const Lengths sample = std::move(samples.front());
        samples.pop_front();
        // Released before the logging, so that `Sample` need not wait for it.
        lock.unlock();
        Report(sample);
    }
}

void CollectionChangeWatcher::Report(const Lengths& sample) const {
    for (const auto& [path, length] : sample) {
        const auto before = watched.find(path);
        // The comparison is with the lengths at construction, which are not updated here: a list
        // that grew from 3 to 4 is logged again for each sample that still has 4. Paths found on
        // one side only are passed over.
        if (before != watched.end() && before->second != length) Log::Error("Collection changed: ", path);
    }
}

}  // namespace undercut
