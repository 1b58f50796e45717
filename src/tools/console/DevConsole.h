#pragma once

#include <cstdint>

#include "base/Signal.h"
#include "engine/UiFwd.h"
#include "engine/platform/Input.h"
#include "tools/console/CommandHistory.h"
#include "tools/console/ConsoleCommandsDatabase.h"

namespace undercut {

class DevConsoleView;

/// The developer console: runs the lines typed into its view, and remembers them.
class DevConsole : public Behaviour {
public:
    /// To the program's log and the console's window, open or not.
    static void Log(const std::string& line);
    /// Whether the keys of this frame are the console's: its window is open, or was open when the frame began.
    /// The game's own keys wait while it holds them, so that typing or closing it does not also play the game.
    static bool HoldsKeys();

    void Wire(Fields& fields) override;
    /// Splits the line at every blank, so two blanks give an empty argument.
    ConsoleCommandResult Execute(const std::string& line);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    static constexpr int kHistoryLength = 20;

    void HandleKeys();

    static inline Signal<const std::string&> logListener;
    static inline std::int64_t keysHeldThroughFrame = -1;

    Ref<DevConsoleView> view;
    Key toggleKey = Key::BackQuote;
    bool hideOnEscape = false;
    CommandHistory history{kHistoryLength};
};

}  // namespace undercut
