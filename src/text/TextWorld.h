#pragma once

#include <string>
#include <string_view>

#include "text/TextContext.h"

namespace undercut {

/// How texts reach the running career, which lies in a higher layer. Found through `Service`.
class TextWorld {
public:
    virtual ~TextWorld() = default;

    /// Appends a plain token that reads the career; false when the name is not one of those.
    virtual bool AppendToken(std::string_view name, std::string& builder) = 0;
    /// Appends a token of the form `Object:Field`; false when the first part names nothing.
    virtual bool AppendPath(std::string_view path, std::string& builder) = 0;
    /// The object that a variant's condition names.
    virtual TextContext Describe(std::string_view objectName) = 0;
};

}  // namespace undercut
