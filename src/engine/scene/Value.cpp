/*
 * Keeps each value in one `std::any` and reads it back by exact type. A reader that finds another
 * type gives its default instead of converting.
 */
#include "engine/scene/Value.h"

namespace undercut {

Value::Value(bool flag) : content(flag) {}
Value::Value(double number) : content(number) {}
// Text is copied into a `std::string`, the one text type that `ToString` looks for.
Value::Value(const char* text) : content(std::string(text)) {}
Value::Value(std::string_view text) : content(std::string(text)) {}
Value::Value(std::string text) : content(std::move(text)) {}
Value::Value(Color colour) : content(colour) {}
Value::Value(Vector2 point) : content(point) {}
Value::Value(List list) : content(std::move(list)) {}
Value::Value(Record record) : content(std::move(record)) {}

Value Value::Of(std::any content) {
    Value value;
    value.content = std::move(content);
    return value;
}

bool Value::ToBool() const {
    return As<bool>() && *As<bool>();
}
float Value::ToFloat() const {
    return As<double>() ? static_cast<float>(*As<double>()) : 0;
}
int Value::ToInt() const {
    // Drops the fraction, so 2.9 gives 2. The text "5" gives 0, since text is not parsed.
    return As<double>() ? static_cast<int>(*As<double>()) : 0;
}
std::string Value::ToString() const {
    return As<std::string>() ? *As<std::string>() : std::string();
}
Color Value::ToColour() const {
    return As<Color>() ? *As<Color>() : Color::White;
}

}  // namespace undercut
