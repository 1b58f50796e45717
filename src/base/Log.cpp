/*
 * Delivers log entries to standard error and to the registered listeners. Every logging helper
 * ends in the Log::Write that takes an entry, which keeps one process-wide mutex locked while it
 * prints and then calls the handlers in the order they registered. Listeners join and leave under
 * the same mutex, so a slow handler holds up other threads that log.
 */
#include "base/Log.h"

#include <execinfo.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

namespace undercut {
namespace {

struct LogState {
    std::recursive_mutex mutex;  // A listener may log.
    std::vector<const LogListener*> listeners;
    LogType echoLevel = LogType::Warning;
};

LogState& SharedLogState() {
    static auto* state = new LogState;  // Never destroyed: other statics log from their destructors.
    return *state;
}

// Ranks severity, since the enum's numbers do not: Error is 0 yet outranks Message, which is 3.
// Errors, asserts and exceptions share rank 2, so an echo level of Error still lets all three
// through.
int Gravity(LogType type) {
    return type == LogType::Message ? 0 : type == LogType::Warning ? 1 : 2;
}

std::string CurrentStack() {
    std::array<void*, 16> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The names come in one allocated block, so a single free releases them all.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    return names ? fmt::format("{}", fmt::join(names.get(), names.get() + count, "\n")) : std::string();
}

}  // namespace

LogListener::LogListener(std::function<void(const LogEntry&)> handler) : handler(std::move(handler)) {
    const std::scoped_lock lock(SharedLogState().mutex);
    SharedLogState().listeners.push_back(this);
}

LogListener::~LogListener() {
    // Waits out a delivery on another thread, so the handler is not destroyed while that thread is
    // inside it.
    const std::scoped_lock lock(SharedLogState().mutex);
    std::erase(SharedLogState().listeners, this);
}

void Log::Write(const LogEntry& entry) {
    // In the enum's numeric order, because the type serves as the index.
    static constexpr std::array labels{"error", "assert", "warning", "message", "exception"};
    LogState& state = SharedLogState();
    const std::scoped_lock lock(state.mutex);
    if (Gravity(entry.type) >= Gravity(state.echoLevel)) {
        std::fputs(fmt::format("{}: {}\n", labels.at(static_cast<size_t>(entry.type)), entry.text).c_str(), stderr);
    }
    // By index, because a listener may end another.
    for (size_t i = 0; i < state.listeners.size(); ++i) state.listeners[i]->handler(entry);
}

void Log::SetEchoLevel(LogType leastGrave) {
    const std::scoped_lock lock(SharedLogState().mutex);
    SharedLogState().echoLevel = leastGrave;
}

void Log::Exception(const std::exception& exception) {
    Write(LogEntry{LogType::Exception, exception.what(), CurrentStack()});
}

bool Log::IsDebugBuild() {
#ifdef __OPTIMIZE__
    return false;
#else
    return true;
#endif
}

}  // namespace undercut
