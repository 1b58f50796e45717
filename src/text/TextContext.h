#pragma once

#include <optional>
#include <string>

#include "text/Gender.h"

namespace undercut {

/// What the variants of a text need to know of the object that it is about; empty for no object.
struct TextContext {
    bool IsEmpty() const { return !gender && !templateKey; }

    std::optional<Gender> gender = {};            // Set for a person.
    std::optional<std::string> templateKey = {};  // Any other object's row in the template table; empty without one.
    std::string fullNameTemplateKey = {};         // A championship's row when the condition calls it `Championship`.
};

}  // namespace undercut
