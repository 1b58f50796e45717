#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>

namespace undercut {

[[noreturn]] void ThrowIndexOutOfRange(std::ptrdiff_t index, std::ptrdiff_t count);

/// The size of a list as an `int`, which is what the game counts in.
template <class List>
constexpr int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

/// An enumerator's fixed value.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) {
    return static_cast<int>(value);
}

/// The element at an integer or enumerator; throws `std::out_of_range` when there is none.
template <class List, class Index>
constexpr decltype(auto) At(List&& list, Index index) {
    const auto position = static_cast<std::ptrdiff_t>(index);
    if (position < 0 || position >= std::ssize(list)) ThrowIndexOutOfRange(position, std::ssize(list));
    return list[static_cast<std::size_t>(position)];
}

/// -1 when the list does not hold it.
template <class List, class Value>
constexpr int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Value>
constexpr bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

}  // namespace undercut
