#include "tools/console/DevConsole.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "base/Time.h"
#include "engine/Ui.h"
#include "input/GestureEventHub.h"
#include "tools/console/DevConsoleView.h"

namespace undercut {

REGISTER_BEHAVIOUR(DevConsole);

void DevConsole::Log(const std::string& line) {
    Log::Message(line);
    logListener.Emit(line);
}

void DevConsole::Wire(Fields& fields) {
    WIRE(fields, view, toggleKey, hideOnEscape);
}

ConsoleCommandResult DevConsole::Execute(const std::string& line) {
    const std::vector<std::string> words = Strings::Split(line, ' ');
    Log("> " + line);
    ConsoleCommandResult result =
        ConsoleCommandsDatabase::ExecuteCommand(words.front(), {words.begin() + 1, words.end()});
    Log(std::string(result.GetVerdict()));
    if (!result.message.empty()) Log(result.message);
    history.Add(line);
    return result;
}

void DevConsole::OnEnable() {
    keysHeldThroughFrame = -1;
    logListener.Connect(*this, [this](const std::string& line) { view->AppendLine(line); });
    view->onSubmit.Connect(*this, &DevConsole::Execute);
    view->onClear.Connect(*this, [this] { history.Clear(); });
    view->onVisibilityChanged.Connect(*this, [this](bool visible) {
        if (visible) history.Rewind();
    });
    GestureEventHub::onTwoFingerDoubleTap.Connect(*this, [this] { view->Hide(); });
}

bool DevConsole::HoldsKeys() {
    return keysHeldThroughFrame >= Time::FrameCount();
}

void DevConsole::Update() {
    // Whichever of the console and the game reads this frame's keys first, an open window holds them through the
    // next frame as well.
    const bool wasOpen = view->IsOpen();
    HandleKeys();
    if (wasOpen || view->IsOpen()) keysHeldThroughFrame = Time::FrameCount() + 1;
}

void DevConsole::HandleKeys() {
    // A name being typed on a screen keeps its keys, the console's own key among them.
    if (const InputField* typing = InputField::FindTyping(); typing && !view->Owns(*typing)) return;
    // The arrows step through the history whether or not the window is open; opening it empties its input line and
    // starts the recall from the latest line again, wherever arrows pressed in the game or an earlier recall left it.
    if (Input::WasKeyPressed(toggleKey)) return view->Toggle();
    if (hideOnEscape && Input::WasKeyPressed(Key::Escape)) return view->Hide();
    const bool older = Input::WasKeyPressed(Key::Up);
    if (older || Input::WasKeyPressed(Key::Down)) view->SetInputText(history.Navigate(older));
}

void DevConsole::OnDisable() {
    keysHeldThroughFrame = -1;
    logListener.Disconnect(*this);
    view->onSubmit.Disconnect(*this);
    view->onClear.Disconnect(*this);
    view->onVisibilityChanged.Disconnect(*this);
    GestureEventHub::onTwoFingerDoubleTap.Disconnect(*this);
}

}  // namespace undercut
