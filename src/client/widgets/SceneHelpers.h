#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// Makes the scene that it is the root of outlive its unloading.
class PersistentObject : public Behaviour {
protected:
    void Awake() override;
};

/// Hides the objects that belong to the editions for phones and tablets.
class PlatformOnlyObject : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void Start() override;

private:
    // Both optional.
    Ref<GameObject> iosObject;
    Ref<GameObject> androidObject;
};

/// Frees what unloaded scenes have left behind, once, when it starts.
class AssetReleaser : public Behaviour {
protected:
    void Start() override;
};

}  // namespace undercut
