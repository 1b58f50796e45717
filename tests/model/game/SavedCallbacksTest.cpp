/*
 * Checks that callbacks bound by method name survive a save, that unusable saved ones are dropped
 * with an error, and that a watcher reports a list whose length has changed. A small model object
 * serves all three tests: its methods note each call in a list, which is also the list being
 * watched.
 */
#include <gmock/gmock.h>

#include "base/Archive.h"
#include "model/ModelObject.h"
#include "model/game/CollectionChangeWatcher.h"
#include "model/game/SerializableAction.h"
#include "support/base/LogCapture.h"

namespace undercut {
namespace {

// Its constructor registers the two methods by name, so they are known before a saved action is
// read into a new instance. Serialise is deliberately left unregistered, which the second test
// relies on.
class Doorbell : public ModelObject {
public:
    Doorbell() {
        SerializableAction::RegisterMethod("Ding", &Doorbell::Ding);
        SerializableAction::RegisterMethod("Dong", &Doorbell::Dong);
    }
    void Ding() { sounds.push_back("ding"); }
    void Dong() { sounds.push_back("dong"); }
    void Serialise(Archive& archive) override { archive("pressed", pressed)("sounds", sounds); }

    SerializableAction pressed;
    std::vector<std::string> sounds;
};
UNDERCUT_SAVED_TYPE(Doorbell);

TEST(SerializableActionTest, SavedCallbacksComeBackInOrderAndTransientOnesDoNot) {
    Doorbell bell;
    for (const char* method : {"Ding", "Dong", "Ding", "Dong"}) bell.pressed.Add(bell, method);
    // Takes away one binding, the last with that name: Ding, Dong, Ding, Dong becomes Ding, Dong,
    // Ding.
    bell.pressed.Remove(bell, "Dong");
    bell.pressed.AddTransient(bell, [&bell] { bell.sounds.push_back("bark"); });

    Doorbell loaded;
    Archive::Read(Archive::Write(bell), loaded);
    // The saved list of sounds was still empty, so what is heard here comes from the loaded
    // bindings alone, and they ring the loaded bell instead of the first one.
    loaded.pressed.Invoke();
    bell.pressed.Invoke();

    EXPECT_THAT(loaded.sounds, testing::ElementsAre("ding", "dong", "ding"));
    EXPECT_THAT(bell.sounds, testing::ElementsAre("ding", "dong", "ding", "bark"));
}

TEST(SerializableActionTest, ASavedFileCanBindOnlyRegisteredAndPairedMethods) {
    Doorbell bell;
    EXPECT_THROW(SerializableAction::Create(bell, "Serialise"), std::invalid_argument);
    // Adding accepts the unregistered name that Create refuses above, which is how it gets into
    // the saved text.
    for (const char* method : {"Serialise", "Dong", "Ding"}) bell.pressed.Add(bell, method);
    std::string saved = Archive::Write(bell);
    const std::string lastName = ",\"Ding\"";
    // Leaves the third binding without a method name. Of the three, the unregistered one and the
    // nameless one are each logged and skipped, and only Dong still rings.
    saved.erase(saved.find(lastName), lastName.size());

    LogCapture log;
    Doorbell loaded;
    Archive::Read(saved, loaded);
    loaded.pressed.Invoke();

    EXPECT_THAT(loaded.sounds, testing::ElementsAre("dong"));
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(CollectionChangeWatcherTest, ReportsAListForAsLongAsItsLengthDiffers) {
    LogCapture log;
    Doorbell bell;
    CollectionChangeWatcher watcher(bell);

    bell.Ding();
    watcher.Sample();
    // Back to no entries, the length at which the watcher was made, so the second sample adds no
    // error to that of the first.
    bell.sounds.clear();
    watcher.Sample();
    watcher.Dispose();

    EXPECT_THAT(log.errors, testing::ElementsAre(testing::EndsWith("game.sounds")));
}

}  // namespace
}  // namespace undercut
