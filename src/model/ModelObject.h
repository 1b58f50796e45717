#pragma once

#include "base/Serialisable.h"

namespace undercut {

/// The base of the model's classes.
class ModelObject : public Serialisable {
public:
    void Serialise(Archive&) override {}
};

}  // namespace undercut
