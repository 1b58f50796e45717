#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "base/Vector.h"

namespace undercut {

/// A loosely typed value on its way between C++ and a scene file. Every number and enumerator is held as a double.
class Value {
public:
    using List = std::vector<Value>;
    using Record = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(bool flag);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Color colour);
    Value(Vector2 point);
    Value(List list);
    Value(Record record);
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> Value(T number) : Value(static_cast<double>(number)) {}

    /// Wraps what has no constructor of its own: a `Ref<GameObject>`, a `Ref<Behaviour>` or a `Prefab`.
    static Value Of(std::any content);

    bool IsEmpty() const { return !content.has_value(); }
    /// The content if it is exactly a `T`, else null.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&content);
    }

    // These give false, zero, nothing or white for a value of another kind.
    bool ToBool() const;
    float ToFloat() const;
    int ToInt() const;
    std::string ToString() const;
    Color ToColour() const;

private:
    std::any content;
};

}  // namespace undercut
