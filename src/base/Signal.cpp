/*
 * A listener ends when its slot's owner becomes null, and the slot itself stays in the list until
 * the next Add. Slots are shared with the snapshot that a running Emit holds, so an ended listener
 * is skipped even in the middle of a call.
 */
#include "base/Signal.h"

#include <algorithm>

namespace undercut {

void SignalBase::Disconnect(const Trackable& owner) {
    if (!slots) return;
    for (const auto& slot : *slots) {
        if (slot->owner == &owner) slot->owner = nullptr;
    }
}

void SignalBase::Remove(const Trackable& owner, const MethodKey& method) {
    if (!slots) return;
    for (const auto& slot : *slots) {
        if (slot->owner == &owner && slot->method == method) slot->owner = nullptr;
    }
}

void SignalBase::Clear() {
    if (!slots) return;
    // Dropping the list alone would not stop an Emit that still holds it.
    for (const auto& slot : *slots) slot->owner = nullptr;
    slots.reset();
}

int SignalBase::ListenerCount() const {
    if (!slots) return 0;
    return static_cast<int>(std::ranges::count_if(*slots, [](const auto& slot) { return slot->owner != nullptr; }));
}

void SignalBase::Add(std::shared_ptr<Slot> slot) {
    auto next = slots ? std::make_shared<Slots>(*slots) : std::make_shared<Slots>();
    std::erase_if(*next, [](const auto& old) { return !old->owner; });
    next->push_back(std::move(slot));
    slots = std::move(next);
}

}  // namespace undercut
