#pragma once

#include "model/race/messages/ConditionalTextTable.h"
#include "model/race/messages/RadioCategory.h"

#include <string>

namespace undercut {

/// The texts of the team radio.
class MessageTemplateTable : public ConditionalTextTable {
public:
    static const MessageTemplateTable& Get();
    /// One wording of a category, about `subject`; empty when none fits.
    static std::string PickText(RadioCategory category, const std::shared_ptr<Person>& subject);

private:
    MessageTemplateTable();
};

}  // namespace undercut
