#pragma once

#include <stdexcept>
#include <string_view>

namespace undercut {

class AssertionFailed : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

enum class AssertMode { LogError = 0, Throw = 1, Ignore = 2 };

namespace GameUtility {

AssertMode get_AssertMode();
void set_AssertMode(AssertMode mode);

/// By default a failed assertion only logs an error, so the code after it still runs.
void Assert(bool condition, const char* file = __builtin_FILE(), int line = __builtin_LINE());
void AssertMessage(bool condition, std::string_view message);

bool IsMainThread();

}  // namespace GameUtility

}  // namespace undercut
