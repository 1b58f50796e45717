#pragma once

#include "model/people/Person.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace undercut {

/// Every person of a career, in the order in which they joined it.
class PersonRegistry : public ModelObject {
public:
    // Membership
    /// A new person is named after its type until it is given a name of its own.
    template <class T>
    std::shared_ptr<T> Create() {
        auto person = std::make_shared<T>();
        person->name = GetTypeName(typeid(T));
        person->Initialise();
        Register(person);
        return person;
    }
    void Register(std::shared_ptr<Person> person);
    bool Remove(const Person& person);
    /// Runs the person's release hook and forgets them, which ends them unless someone else holds a share.
    void Release(Person& person);
    void Clear();

    // Hooks of all persons
    void RefreshAll();
    void PrepareForSave();
    void OnLoaded();

    // Lookups; the latest match wins, and there may be none
    int GetCount() const;
    Person* GetAt(int index) const;
    Person* FindById(const Guid& id) const;
    Person* FindByName(std::string_view name) const;
    std::vector<Person*> FindAllByName(std::string_view name) const;

    void Serialise(Archive& archive) override;

private:
    /// As it is saved.
    static std::string GetTypeName(const std::type_info& type);

    PersonList<Person> persons;
};

}  // namespace undercut
