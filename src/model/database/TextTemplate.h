#pragma once

#include <string>
#include <vector>

#include "model/database/SubjectKind.h"

namespace undercut {

/// One wording of a feed post or race message, with who may send it and when.
struct TextTemplate {
    int GetConditionCount() const { return static_cast<int>(conditions.size()); }
    std::string GetText() const;

    std::string textKey;
    SubjectKind senderKind = SubjectKind::None;
    std::vector<int> conditions = {};  // Rows of its table's conditions, all of which must hold.
};

}  // namespace undercut
