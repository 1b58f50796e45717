/*
 * Converts between a setting's value and its text by visiting the typed pointer of a target. Both
 * directions write or read through that pointer, so the test that owns the value must outlive the
 * entry.
 */
#include "geometry_tests/common/TestFields.h"

#include <fmt/format.h>

#include <sstream>

namespace undercut::geometry_tests {
namespace {

template <class T>
bool ReadAll(std::istringstream& stream, T& value) {
    // Tests for failure, not for the end of the text, as reading the last number may well reach
    // the end and still succeed.
    stream >> value;
    return !stream.fail();
}

}  // namespace

std::string TestFields::Format(const Target& target) {
    return std::visit(
        [](auto* value) -> std::string {
            using T = std::remove_pointer_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return *value;
            } else if constexpr (std::is_same_v<T, bool>) {
                return *value ? "true" : "false";
            } else if constexpr (std::is_same_v<T, Vector2>) {
                return fmt::format("{:g} {:g}", value->x, value->y);
            } else if constexpr (std::is_same_v<T, Vector3>) {
                // The g format keeps six significant digits, so 0.1234567 shows as 0.123457, and
                // parsing the shown text back may change the value slightly.
                return fmt::format("{:g} {:g} {:g}", value->x, value->y, value->z);
            } else if constexpr (std::is_same_v<T, int>) {
                return fmt::format("{}", *value);
            } else {
                return fmt::format("{:g}", *value);
            }
        },
        target);
}

bool TestFields::Parse(const Target& target, const std::string& text) {
    std::istringstream stream(text);
    return std::visit(
        [&](auto* value) {
            using T = std::remove_pointer_t<decltype(value)>;
            // Read into a local first, so that "1 2 x" for a `Vector3` leaves the target as it
            // was, not half overwritten.
            T read{};
            bool ok = false;
            if constexpr (std::is_same_v<T, std::string>) {
                read = text;  // A text field takes any text, as the test reads it later.
                ok = true;
            } else if constexpr (std::is_same_v<T, bool>) {
                std::string word;
                stream >> word;
                // Words are matched exactly, so "True" and "yes" are refused.
                ok = word == "true" || word == "false" || word == "1" || word == "0";
                read = word == "true" || word == "1";
            } else if constexpr (std::is_same_v<T, Vector2>) {
                ok = ReadAll(stream, read.x) && ReadAll(stream, read.y);
            } else if constexpr (std::is_same_v<T, Vector3>) {
                ok = ReadAll(stream, read.x) && ReadAll(stream, read.y) && ReadAll(stream, read.z);
            } else {
                // Serves both `float` and `int`. For an `int`, "2.5" reads as 2 and leaves ".5"
                // for the check below to refuse, while a number out of range fails in the stream
                // itself.
                ok = ReadAll(stream, read);
            }
            // Nothing but blanks may follow the value: "2.5" is no count, nor "1 2 3" a point in the plane.
            if (ok && !std::is_same_v<T, std::string>) ok = (stream >> std::ws).eof();
            if (ok) *value = read;
            return ok;
        },
        target);
}

}  // namespace undercut::geometry_tests
