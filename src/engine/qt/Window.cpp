#include "engine/platform/Window.h"

#include "engine/qt/QtBackend.h"

namespace undercut {

Window::Window(const WindowOptions& options) : backend(std::make_unique<QtBackend>(options)) {}
Window::~Window() = default;

void Window::Run() {
    backend->Run();
}
void Window::Step(float seconds) {
    backend->Step(seconds);
}

}  // namespace undercut
