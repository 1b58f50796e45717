#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstring>
#include <string>

#include "engine/platform/Window.h"

namespace undercut {
namespace {

// A size that the window would not keep, once the player drags its edge, is refused rather than opened unreadable.
TEST(WindowOptionsTest, TakesOnlySizesThatTheWindowCanHave) {
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"1600x900", true}, {"640x360", true},     {"16384x9216", true}, {"639x360", false},
        {"640x359", false}, {"300x250", false},    {"16385x900", false}, {"1600x", false},
        {"x900", false},    {"1600x900x2", false}, {"wide", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        WindowOptions options;
        EXPECT_EQ(options.SetSize(each.text), each.taken);
        EXPECT_EQ(options.width, each.taken ? std::stoi(each.text) : 1280);
        EXPECT_EQ(options.height, each.taken ? std::stoi(std::strchr(each.text, 'x') + 1) : 720);
    }
}

// A window larger than the screen would leave the bars along its far edges out of reach.
TEST(WindowOptionsTest, FitsEachSideIntoTheScreensRoom) {
    const struct {
        int width, height, roomWidth, roomHeight, fittedWidth, fittedHeight;
    } cases[] = {
        {1280, 720, 1920, 1080, 1280, 720}, {2560, 1440, 1920, 1048, 1920, 1048}, {3000, 700, 1920, 1200, 1920, 700},
        {1280, 720, 1280, 720, 1280, 720},  {1280, 720, 600, 300, 640, 360},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{}x{} in {}x{}", each.width, each.height, each.roomWidth, each.roomHeight));
        WindowOptions options;
        options.width = each.width;
        options.height = each.height;
        options.FitInto(each.roomWidth, each.roomHeight);
        EXPECT_EQ(options.width, each.fittedWidth);
        EXPECT_EQ(options.height, each.fittedHeight);
    }
}

}  // namespace
}  // namespace undercut
