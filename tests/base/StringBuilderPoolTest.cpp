/*
 * Takes two builders from a pool, gives them back and takes two more, comparing buffer addresses
 * to tell which builder is lent again.
 */
#include <gmock/gmock.h>

#include "base/StringBuilderPool.h"
#include "support/base/LogCapture.h"

namespace undercut {
namespace {

TEST(StringBuilderPool, CountsEachBuilderItMakesAndLendsTheLastReturnedFirst) {
    StringBuilderPool pool;
    const LogCapture log;
    const char* first = nullptr;
    const char* second = nullptr;
    {
        PooledStringBuilder a = pool.Get();
        PooledStringBuilder b = pool.Get();
        a.get_Builder() = "left behind";
        first = a.get_Builder().data();
        second = b.get_Builder().data();
        EXPECT_EQ(pool.MissCount(), 2);
        EXPECT_THAT(log.messages, testing::ElementsAre(testing::HasSubstr("1"), testing::HasSubstr("2")));
    }  // a goes back before b, so b comes out first.
    PooledStringBuilder again = pool.Get();
    // Locals are destroyed in reverse order: b returns first and a last, so a is lent first.
    EXPECT_EQ(again.get_Builder().data(), first);
    PooledStringBuilder next = pool.Get();
    EXPECT_EQ(next.get_Builder().data(), second);
    // The text put in above is gone, but the buffer keeps its capacity.
    EXPECT_TRUE(again.get_Builder().empty());
    EXPECT_GE(again.get_Builder().capacity(), StringBuilderPool::InitialCapacity);
    EXPECT_EQ(pool.MissCount(), 2);
}

}  // namespace
}  // namespace undercut
