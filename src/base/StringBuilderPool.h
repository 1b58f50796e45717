#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace undercut {

class StringBuilderPool;

/// An empty string with room to spare, which goes back to its pool at the end of its scope.
class PooledStringBuilder {
public:
    PooledStringBuilder(StringBuilderPool& pool, std::string builder) : pool(pool), builder(std::move(builder)) {}
    PooledStringBuilder(const PooledStringBuilder&) = delete;
    PooledStringBuilder& operator=(const PooledStringBuilder&) = delete;
    ~PooledStringBuilder();

    std::string& get_Builder() { return builder; }

private:
    StringBuilderPool& pool;
    std::string builder;
};

/// Lends out strings that keep their capacity, so that text which is rebuilt every frame does not allocate.
class StringBuilderPool {
public:
    static constexpr size_t InitialCapacity = 640;

    // From any thread.
    PooledStringBuilder Get();
    void Return(std::string builder);
    /// How often `Get` found the pool empty, which is the most builders ever out at once.
    int MissCount() const;

    // From the main thread only.
    std::string GetBuilder();
    void ReturnBuilder(std::string builder);

private:
    std::vector<std::string> builders;
    std::vector<std::string> pooledBuilders;
    mutable std::mutex mutex;  // Guards pooledBuilders and poolMissCount.
    int poolMissCount = 0;
};

namespace GameUtility {

inline StringBuilderPool builderPool;

/// Has `build` append to a pooled builder, and gives back a copy of what it wrote.
template <class Build>
std::string BuildString(Build&& build) {
    PooledStringBuilder pooled = builderPool.Get();
    std::forward<Build>(build)(pooled.get_Builder());
    return pooled.get_Builder();
}

}  // namespace GameUtility

}  // namespace undercut
