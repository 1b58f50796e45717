#pragma once

#include "model/race/messages/ConditionalTextTable.h"
#include "model/race/messages/RaceMessageKind.h"

namespace undercut {

/// The texts of the race screen's banner, and what each kind of event counts for.
class KeyedContentTable : public ConditionalTextTable {
public:
    static constexpr std::uint32_t kNoContent = 0x80000000;

    static const KeyedContentTable& Get();
    static int GetPriorityOfKind(RaceMessageKind kind);
    static std::uint32_t GetContentIdOfKind(RaceMessageKind kind);

private:
    KeyedContentTable();
};

}  // namespace undercut
