#pragma once

#include <string>
#include <string_view>

#include "engine/UiFwd.h"

namespace undercut {

/// Makes the names in the texts on and below its object lead to the person or the team.
class LinkedTextHandler : public Behaviour {
public:
    /// An id is "person=" or "team=" and a unique id. One that is malformed or leads nowhere does nothing.
    static void HandleLink(std::string_view id);
    /// For a text in which names lead nowhere, and so should not look as if they did.
    static std::string WithoutLinks(std::string markup);
    /// The text with the names that lead nowhere any longer, such as a retired driver's, made plain.
    static std::string WithoutDeadLinks(std::string markup);

protected:
    void Awake() override;
};

}  // namespace undercut
