/*
 * Saves a preference, opens the file again and reads the value back, then damages the file and
 * checks that opening it drops the key with a single warning.
 */
#include "base/Preferences.h"

#include <gtest/gtest.h>

#include "base/Files.h"
#include "support/base/LogCapture.h"
#include "support/base/TemporaryDirectory.h"

namespace undercut {

TEST(Preferences, LastAcrossRunsAndSurviveDamage) {
    const TemporaryDirectory directory;
    const auto file = directory.path / "new" / "preferences.json";
    Preferences::Open(file);
    Preferences::SetString("Language", "Russian");
    Preferences::Save();
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetString("Language"), "Russian");
    EXPECT_EQ(Preferences::GetInt("Language", 4), 4);

    LogCapture log;
    // The text breaks off inside a string, so it is not valid JSON.
    Files::WriteAtomically(file, R"({"Language": "Rus)");
    Preferences::Open(file);
    EXPECT_FALSE(Preferences::HasKey("Language"));
    EXPECT_EQ(log.warnings.size(), 1u);
    Preferences::Open({});
}

}  // namespace undercut
