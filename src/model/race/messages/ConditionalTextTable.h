#pragma once

#include "model/database/TextTemplate.h"
#include "model/season/events/EventCondition.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace undercut {

/// Lists of texts by id, each text with the conditions under which it fits.
class ConditionalTextTable {
public:
    /// `tableConditions` are what the templates' indices refer to, and must outlive the table.
    explicit ConditionalTextTable(std::span<const EventCondition> tableConditions) : conditions(tableConditions) {}

    void Add(std::uint32_t id, std::vector<TextTemplate> templates);

    /// Empty for an unknown id.
    std::span<const TextTemplate> GetTemplates(std::uint32_t id) const;
    /// The first text that fits, going round the list from a random place; null when none does.
    const TextTemplate* Pick(std::uint32_t id, const std::shared_ptr<Person>& subject) const;
    bool CheckConditions(const TextTemplate& text, std::shared_ptr<Person> subject) const;

private:
    std::span<const EventCondition> conditions;
    std::map<std::uint32_t, std::vector<TextTemplate>> entries;
};

}  // namespace undercut
