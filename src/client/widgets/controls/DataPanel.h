#pragma once

#include "base/Signal.h"
#include "engine/UiFwd.h"

namespace undercut {

/// The base of a panel that edits a copy of one object's values. Its screen calls the operations in this order.
class DataPanel : public Behaviour {
public:
    virtual void AttachListeners() {}
    virtual void SetData(Trackable* subject) { data = subject; }
    /// Writes the panel's values to the object.
    virtual void Apply() {}
    virtual void DetachListeners() {}
    virtual void ClearData() { data = nullptr; }

    /// Null when nothing, or something else, is bound.
    template <class T = Trackable>
    T* GetData() const {
        return dynamic_cast<T*>(data.Get());
    }

    /// The player changed a value.
    Signal<> changed;

private:
    Ref<Trackable> data;
};

}  // namespace undercut
