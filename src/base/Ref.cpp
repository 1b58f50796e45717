#include "base/Ref.h"

namespace undercut {

Trackable::~Trackable() {
    ReleaseRefs();
}

void Trackable::ReleaseRefs() {
    if (!anchor) return;
    anchor->alive = false;
    Lifeline::Release(std::exchange(anchor, nullptr));
}

Lifeline::Lifeline(const Trackable* target) {
    if (!target) return;
    if (!target->anchor) target->anchor = new Trackable::Anchor;
    anchor = target->anchor;
    ++anchor->holders;
}

Lifeline::Lifeline(const Lifeline& other) noexcept : anchor(other.anchor) {
    if (anchor) ++anchor->holders;
}

Lifeline& Lifeline::operator=(Lifeline other) noexcept {
    std::swap(anchor, other.anchor);
    return *this;
}

Lifeline::~Lifeline() {
    Release(anchor);
}

// Kept out of line: inlined twice, the compiler cannot see that the count prevents a use after free.
[[gnu::noinline]] void Lifeline::Release(Trackable::Anchor* anchor) {
    if (anchor && --anchor->holders == 0) delete anchor;
}

void ThrowNullReference() {
    throw NullReference("A null reference was used");
}

}  // namespace undercut
