/*
 * Holds a share in every registered person, in one vector whose order the hooks and lookups
 * follow. Register appends without looking for duplicates, while Serialise requires a list free of
 * null and repeated entries. The lookups hand out raw pointers, which stay valid only while
 * someone holds a share in the person.
 */
#include "model/people/PersonRegistry.h"

#include <set>

#include "base/Archive.h"
#include "base/ArchiveRegistry.h"
#include "base/Lists.h"

namespace undercut {

// A type missing from the archive's table gives an empty string.
std::string PersonRegistry::GetTypeName(const std::type_info& type) {
    const auto& names = ArchiveRegistry::Get().namesByType;
    const auto found = names.find(type);
    return found == names.end() ? std::string() : found->second;
}

UNDERCUT_SAVED_TYPE(PersonRegistry);

void PersonRegistry::Register(std::shared_ptr<Person> person) {
    persons.push_back(std::move(person));
}

// Matches by address, not by id or name.
bool PersonRegistry::Remove(const Person& person) {
    const auto found = std::ranges::find(persons, &person, &std::shared_ptr<Person>::get);
    if (found == persons.end()) return false;
    persons.erase(found);
    return true;
}

// The hook runs while the registry still holds its share. After Remove the reference may dangle,
// so nothing may touch the person here.
void PersonRegistry::Release(Person& person) {
    person.Release();
    Remove(person);
}

// Goes from the newest person to the oldest, and each is still listed while its own hook runs.
void PersonRegistry::Clear() {
    while (!persons.empty()) {
        persons.back()->Release();
        persons.pop_back();
    }
}

void PersonRegistry::RefreshAll() {
    for (const auto& person : persons) person->Refresh();
}

void PersonRegistry::PrepareForSave() {
    for (const auto& person : persons) person->PrepareForSave();
}

void PersonRegistry::OnLoaded() {
    for (const auto& person : persons) person->OnLoaded();
}

int PersonRegistry::GetCount() const {
    return Count(persons);
}

Person* PersonRegistry::GetAt(int index) const {
    return index < GetCount() ? At(persons, index).get() : nullptr;
}

Person* PersonRegistry::FindById(const Guid& id) const {
    const auto found =
        std::find_if(persons.rbegin(), persons.rend(), [&](const auto& person) { return person->uniqueId == id; });
    return found == persons.rend() ? nullptr : found->get();
}

// FindAllByName keeps the list's order, so its last match is the newest person.
Person* PersonRegistry::FindByName(std::string_view name) const {
    const std::vector<Person*> matches = FindAllByName(name);
    return matches.empty() ? nullptr : matches.back();
}

std::vector<Person*> PersonRegistry::FindAllByName(std::string_view name) const {
    std::vector<Person*> matches;
    for (const auto& person : persons) {
        if (person->name == name) matches.push_back(person.get());
    }
    return matches;
}

void PersonRegistry::Serialise(Archive& archive) {
    archive("persons", persons);
    archive.Require(!Contains(persons, nullptr), "a person is missing");
    // A second entry would outlive the person's removal, and have them aged and paid twice meanwhile.
    std::set<const Person*> registered;
    // The set drops repeated pointers: three entries naming two persons give 2 against 3, which
    // fails the check below.
    for (const auto& person : persons) registered.insert(person.get());
    archive.Require(registered.size() == persons.size(), "a person is registered twice");
}

}  // namespace undercut
