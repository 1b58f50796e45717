/*
 * Reports failed checks as the current mode asks, by logging, by throwing or not at all, and tells
 * whether the caller is on the main thread.
 */
#include "base/Assert.h"

#include <thread>

#include "base/Log.h"

namespace undercut::GameUtility {
namespace {

AssertMode assertMode = AssertMode::LogError;
// Taken while statics are initialised, so the thread that loads the program counts as the main
// one.
const std::thread::id mainThreadId = std::this_thread::get_id();

}  // namespace

AssertMode get_AssertMode() {
    return assertMode;
}

void set_AssertMode(AssertMode mode) {
    assertMode = mode;
}

void Assert(bool condition, const char* file, int line) {
    if (!condition) AssertMessage(false, fmt::format("Assertion failed at {}:{}", file, line));
}

void AssertMessage(bool condition, std::string_view message) {
    if (condition) return;
    if (assertMode == AssertMode::LogError) Log::Error(message);
    if (assertMode == AssertMode::Throw) throw AssertionFailed(std::string(message));
}

bool IsMainThread() {
    return std::this_thread::get_id() == mainThreadId;
}

}  // namespace undercut::GameUtility
