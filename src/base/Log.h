#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <iterator>
#include <string>

namespace undercut {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Message = 3, Exception = 4 };

struct LogEntry {
    LogType type = LogType::Message;
    std::string text;
    std::string stackTrace;  // Only exceptions have one.
};

/// Hears every entry, on the thread that logged it, for as long as it lives.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogEntry&)> handler);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

    const std::function<void(const LogEntry&)> handler;
};

/// Diagnostics, from any thread. The plain forms join their arguments; the `Format` forms fill `{}` or `{0}`.
/// Use `Error` only for what is a fault of the program or its data: the tests fail on every one.
namespace Log {

void Write(const LogEntry& entry);
/// Entries at least this grave also go to standard error; warnings by default.
void SetEchoLevel(LogType leastGrave);

template <class... Parts>
void Write(LogType type, const Parts&... parts) {
    std::string text;
    (fmt::format_to(std::back_inserter(text), "{}", parts), ...);
    Write(LogEntry{type, std::move(text), {}});
}

template <class... Parts>
void Message(const Parts&... parts) {
    Write(LogType::Message, parts...);
}
template <class... Parts>
void Info(const Parts&... parts) {
    Write(LogType::Message, parts...);
}
template <class... Parts>
void Warning(const Parts&... parts) {
    Write(LogType::Warning, parts...);
}
template <class... Parts>
void Error(const Parts&... parts) {
    Write(LogType::Error, parts...);
}

template <class... Args>
void MessageFormat(fmt::format_string<Args...> format, Args&&... args) {
    Message(fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void WarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    Warning(fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void ErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    Error(fmt::format(format, std::forward<Args>(args)...));
}

void Exception(const std::exception& exception);

/// These state an expectation for the reader and test nothing; `GameUtility::Assert` is the one that logs.
inline void AssertCondition(bool) {}
inline void Assert(bool, std::string_view) {}
template <class Argument>
void AssertFormat(bool, std::string_view, const Argument&) {}

bool IsDebugBuild();

}  // namespace Log

}  // namespace undercut
