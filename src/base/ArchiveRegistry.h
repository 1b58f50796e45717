#pragma once

#include <typeindex>

#include "base/Archive.h"

namespace undercut {

/// The saved types and sentinels, as the archive's writer and reader look them up.
///
/// The text is `{"root": value, "objects": [["Type", {members}], ...]}`. A pointer or `Ref` is null, a sentinel's
/// name, or an id: an index into `objects`, or beyond them the "$id" of an object that is held by value.
struct ArchiveRegistry {
    struct Type {
        Serialisable* (*create)();
        std::shared_ptr<Serialisable> (*share)(Serialisable*);
    };
    using FindSentinel = std::function<std::shared_ptr<Serialisable>()>;

    static constexpr std::string_view IdMember = "$id";
    static ArchiveRegistry& Get();

    std::map<std::string, Type, std::less<>> typesByName;
    std::map<std::type_index, std::string> namesByType;
    std::map<std::string, FindSentinel, std::less<>> sentinels;
};

}  // namespace undercut
