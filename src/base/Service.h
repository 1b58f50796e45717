#pragma once

#include <utility>

#include "base/Ref.h"

namespace undercut {

/// The process's one provider of an interface, which is how a lower layer reaches a higher one. A `Service` object
/// offers its provider for as long as it lives: `Service<FeedPresenter> service{*this};`.
template <class Interface>
class Service {
public:
    explicit Service(Interface& provider) : offered(&provider) { current = offered; }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service() {
        if (current == offered) current = nullptr;
    }

    /// Null when nobody provides it, as when the model runs without a window.
    static Interface* Find() { return current; }
    /// Throws when nobody provides it.
    static Interface& Get() { return Required(current); }

private:
    static inline Interface* current = nullptr;
    Interface* offered;
};

}  // namespace undercut
