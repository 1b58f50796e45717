#pragma once

#include <cstdint>
#include <string>

namespace undercut {

/// The numbers and strings that tokens show. `TextArgs` adds the objects of the career.
struct TextValues {
    static inline int64_t amount = 0;
    static inline int number = 0;
    static inline int number2 = 0;
    static inline int number3 = 0;
    static inline float floatValue = 0.0f;

    // Each of these is emptied by the token that shows it.
    static inline std::string text;
    static inline std::string text2;
    static inline std::string text3;
};

}  // namespace undercut
