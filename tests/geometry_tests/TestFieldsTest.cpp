#include <gtest/gtest.h>

#include "geometry_tests/common/TestFields.h"

namespace undercut::geometry_tests {
namespace {

// A setting takes what is typed only when the whole text is its value, blanks around it aside; any other text
// leaves the setting as it was.
TEST(TestFieldsTest, ASettingTakesOnlyAWholeValue) {
    int count = 4;
    float radius = 2;
    bool generate = false;
    Vector2 start{1, 1};
    Vector3 scale{1, 1, 1};
    const struct {
        TestFields::Target target;
        const char* text;
        bool taken;
    } cases[] = {
        {&count, " 7 ", true},       {&count, "2.5", false},     {&count, "3 4", false},
        {&count, "", false},         {&radius, "-1.5e-1", true}, {&radius, "1.5x", false},
        {&generate, "true", true},   {&generate, "yes", false},  {&generate, "true false", false},
        {&start, "3 -4", true},      {&start, "1 2 3", false},   {&scale, "1 2", false},
        {&scale, "0.5 0.5 2", true},
    };
    for (const auto& c : cases) {
        const std::string before = TestFields::Format(c.target);
        EXPECT_EQ(TestFields::Parse(c.target, c.text), c.taken) << c.text;
        if (!c.taken) {
            EXPECT_EQ(TestFields::Format(c.target), before) << c.text;
        }
    }
    EXPECT_EQ(count, 7);
    EXPECT_EQ(radius, -0.15f);
    EXPECT_TRUE(generate);
    EXPECT_EQ(start, (Vector2{3, -4}));
    EXPECT_EQ(scale, (Vector3{0.5f, 0.5f, 2}));
}

}  // namespace
}  // namespace undercut::geometry_tests
