/*
 * Keeps two separate stacks of used strings, one behind a mutex for any thread and one for the
 * main thread alone. Both hand out the last string returned, or a new one with reserved room, and
 * empty each string on its way back.
 */
#include "base/StringBuilderPool.h"

#include "base/Assert.h"
#include "base/Log.h"

namespace undercut {
namespace {

std::string TakeBuilder(std::vector<std::string>& stack) {
    std::string builder;
    if (stack.empty()) {
        builder.reserve(StringBuilderPool::InitialCapacity);
    } else {
        builder = std::move(stack.back());
        stack.pop_back();
    }
    return builder;
}

}  // namespace

PooledStringBuilder::~PooledStringBuilder() {
    pool.Return(std::move(builder));
}

PooledStringBuilder StringBuilderPool::Get() {
    const std::scoped_lock lock(mutex);
    if (pooledBuilders.empty()) Log::Message("The string builder pool has grown to ", ++poolMissCount, " builders");
    // The lock is still held here, so no other thread can take the last builder between the miss
    // count and this call.
    return {*this, TakeBuilder(pooledBuilders)};
}

void StringBuilderPool::Return(std::string builder) {
    builder.clear();
    const std::scoped_lock lock(mutex);
    pooledBuilders.push_back(std::move(builder));
}

int StringBuilderPool::MissCount() const {
    const std::scoped_lock lock(mutex);
    return poolMissCount;
}

std::string StringBuilderPool::GetBuilder() {
    // This stack has no lock, and the main-thread rule stands in for one.
    GameUtility::Assert(GameUtility::IsMainThread());
    return TakeBuilder(builders);
}

void StringBuilderPool::ReturnBuilder(std::string builder) {
    GameUtility::Assert(GameUtility::IsMainThread());
    builder.clear();
    builders.push_back(std::move(builder));
}

}  // namespace undercut
