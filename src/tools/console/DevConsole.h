#pragma once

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

    void Wire(Fields& fields) override;
    /// Splits the line at every blank, so two blanks give an empty argument.
    ConsoleCommandResult Execute(const std::string& line);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    static constexpr int kHistoryLength = 20;
    static inline Signal<const std::string&> logListener;

    Ref<DevConsoleView> view;
    Key toggleKey = Key::BackQuote;
    bool hideOnEscape = false;
    CommandHistory history{kHistoryLength};
};

}  // namespace undercut
