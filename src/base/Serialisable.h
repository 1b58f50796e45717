#pragma once

#include "base/Ref.h"

namespace undercut {

class Archive;

/// A saved object with an identity: pointers may own it and `Ref`s may lead to it across a save.
/// Plain records need no base, only a `Serialise`.
class Serialisable : public Trackable {
public:
    virtual void Serialise(Archive& archive) = 0;
};

}  // namespace undercut
