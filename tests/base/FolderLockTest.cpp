#include "base/FolderLock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "base/Files.h"
#include "support/base/TemporaryDirectory.h"

namespace undercut {

TEST(FolderLock, KeepsASecondHolderOutUntilTheFirstLetsGo) {
    const TemporaryDirectory directory;
    const auto folder = directory.path / "data";
    std::optional<FolderLock> first(std::in_place, folder);
    EXPECT_EQ(Files::Read(folder / FolderLock::kFileName), std::to_string(getpid()));

    // The hold belongs to the open file, so a second one in this process is refused as another process would be.
    try {
        const FolderLock second(folder);
        ADD_FAILURE() << "a second lock was given";
    } catch (const FolderLock::Refused& refusal) {
        EXPECT_THAT(refusal.what(), testing::HasSubstr("process " + std::to_string(getpid())));
        EXPECT_THAT(refusal.what(), testing::HasSubstr(folder.string()));
    }

    first.reset();
    EXPECT_NO_THROW(FolderLock{folder});
}

}  // namespace undercut
