/*
 * Gives shader property names integer ids shared by all materials, and keeps a material's values
 * as pairs of id and value, found by linear search. Setting an id again replaces its value in
 * place, so an id occurs once at most.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>

namespace undercut {
namespace {

struct PropertyNames {
    std::map<std::string, int, std::less<>> ids;
    std::deque<std::string> names;  // By id; a deque keeps the names in place as it grows.
};

PropertyNames& Names() {
    // Built on the first call, so it is ready even for ids requested during static initialisation.
    static PropertyNames names;
    return names;
}

}  // namespace

int Material::PropertyToId(std::string_view name) {
    PropertyNames& known = Names();
    if (const auto found = known.ids.find(name); found != known.ids.end()) return found->second;
    // The id is the name's index in `names`: the first name gets 0, the next 1. Names are
    // therefore never removed.
    const int id = static_cast<int>(known.names.size());
    known.names.emplace_back(name);
    known.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Material::NameOf(int id) {
    const std::deque<std::string>& names = Names().names;
    if (id < 0 || static_cast<std::size_t>(id) >= names.size())
        throw std::out_of_range("No shader property has the id " + std::to_string(id));
    return names[static_cast<std::size_t>(id)];
}

void Material::Set(int id, const Value& value) {
    const auto held = std::ranges::find(properties, id, &std::pair<int, Value>::first);
    if (held != properties.end()) {
        held->second = value;
    } else {
        properties.emplace_back(id, value);
    }
}

const Material::Value* Material::Find(int id) const {
    const auto held = std::ranges::find(properties, id, &std::pair<int, Value>::first);
    return held == properties.end() ? nullptr : &held->second;
}

}  // namespace undercut
