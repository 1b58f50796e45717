/*
 * Fills the process-wide registry of types and sentinels, and reduces base's value types to the
 * numbers, texts and lists that the reader and the writer handle. One function serves both
 * directions: it hands over the present value and stores back what it gets.
 */
#include "base/Archive.h"

#include <fmt/format.h>

#include <cmath>

#include "base/ArchiveRegistry.h"
#include "base/Color.h"
#include "base/DateTime.h"
#include "base/Guid.h"
#include "base/Quaternion.h"
#include "base/Vector.h"

namespace undercut {

ArchiveRegistry& ArchiveRegistry::Get() {
    // Built on first use, because registrations run while other source files' statics are
    // initialised, in no fixed order between files.
    static ArchiveRegistry registry;
    return registry;
}

bool Archive::RegisterType(const char* name, const std::type_info& type, Serialisable* (*create)(),
                           std::shared_ptr<Serialisable> (*share)(Serialisable*)) {
    ArchiveRegistry::Get().namesByType.emplace(type, name);
    // A name that is taken keeps its first entry, and the result is then false.
    return ArchiveRegistry::Get().typesByName.emplace(name, ArchiveRegistry::Type{create, share}).second;
}

bool Archive::RegisterSharedSentinel(std::string name, std::function<std::shared_ptr<Serialisable>()> find) {
    return ArchiveRegistry::Get().sentinels.emplace(std::move(name), std::move(find)).second;
}

bool Archive::RegisterSentinel(std::string name, std::function<Serialisable&()> find) {
    return RegisterSharedSentinel(std::move(name), [find = std::move(find)] {
        // With an empty owner the count stays zero and nothing is ever deleted through this
        // pointer.
        return std::shared_ptr<Serialisable>(std::shared_ptr<void>(), &find());  // Points without owning.
    });
}

void Archive::FailOutOfRange(std::string_view name) {
    Fail(std::string(name).append(" is out of range"));
}

bool Archive::IsFinite(double value) {
    return std::isfinite(value);
}

bool Archive::IsFinite(const Vector3& value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

void Archive::Require(bool holds, std::string_view otherwise) {
    if (!holds && IsLoading()) Fail(otherwise);
}

void Archive::BeginFixedList(size_t length) {
    // The writer returns the length it was given, so this can fail only on loading.
    if (BeginList(length) != length) Fail(fmt::format("expected a list of {}", length));
}

void Archive::Value(TimeSpan& value) {
    constexpr std::int64_t limit = 10'000 * 366 * TimeSpan::MillisecondsPerDay;
    Integer(value.milliseconds, -limit, limit);
}

void Archive::Value(DateTime& value) {
    // Saved as milliseconds since the default DateTime, so a negative number is refused.
    TimeSpan sinceYearOne = value - DateTime();
    Integer(sinceYearOne.milliseconds, 0, (DateTime::MaxValue() - DateTime()).milliseconds);
    value = DateTime() + sinceYearOne;
}

void Archive::Value(Guid& value) {
    std::string text = value.ToString();
    Value(text);
    // Saving ends here, as it must leave the value untouched.
    if (!IsLoading()) return;
    const auto parsed = Guid::Parse(text);
    if (!parsed) Fail("expected an identity");
    value = *parsed;
}

void Archive::Value(Vector2& value) {
    Tuple(value.x, value.y);
}

void Archive::Value(Vector3& value) {
    Tuple(value.x, value.y, value.z);
}

void Archive::Value(Quaternion& value) {
    Tuple(value.x, value.y, value.z, value.w);
}

void Archive::Value(Color& value) {
    Tuple(value.r, value.g, value.b, value.a);
}

void Archive::Value(std::vector<bool>& values) {
    // A vector of bool yields proxies, which cannot bind to the bool& that Value takes; a deque
    // holds real ones.
    std::deque<bool> flags(values.begin(), values.end());
    Value(flags);
    values.assign(flags.begin(), flags.end());
}

}  // namespace undercut
