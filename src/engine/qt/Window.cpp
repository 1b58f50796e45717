/*
 * Checks and limits the window's size, and passes the window's work on to the Qt backend that it
 * owns.
 */
#include "engine/platform/Window.h"

#include <algorithm>

#include "base/Strings.h"
#include "engine/qt/QtBackend.h"

namespace undercut {

bool WindowOptions::SetSize(std::string_view text) {
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    const int newWidth = Strings::ParseInt(sides.front()).value_or(0);
    const int newHeight = Strings::ParseInt(sides.back()).value_or(0);
    // "1280x720" passes if within the limits, while "1280" has one side and fails. A side that is
    // no number counts as 0. On failure the old size stays.
    if (sides.size() != 2 || newWidth < kSmallestWidth || newHeight < kSmallestHeight ||
        std::max(newWidth, newHeight) > kLargestSide)
        return false;
    width = newWidth;
    height = newHeight;
    return true;
}

void WindowOptions::FitInto(int roomWidth, int roomHeight) {
    // The lower limit is applied last, so it wins over a room that is smaller still.
    width = std::max(std::min(width, roomWidth), kSmallestWidth);
    height = std::max(std::min(height, roomHeight), kSmallestHeight);
}

Window::Window(const WindowOptions& options) : backend(std::make_unique<QtBackend>(options)) {}
Window::~Window() = default;

void Window::Run() {
    backend->Run();
}
void Window::Step(float seconds) {
    backend->Step(seconds);
}
bool Window::SavePicture(const std::string& path) {
    // The format is PNG whatever the path's ending.
    return backend->Grab().save(QString::fromStdString(path), "PNG");
}

}  // namespace undercut
