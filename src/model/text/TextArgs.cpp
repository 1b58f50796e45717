/*
 * Empties the shared slots that hold objects for a text, and fills the subject slot with a
 * placeholder person that is created on first use and reused afterwards.
 */
#include "model/text/TextArgs.h"

#include "model/people/Person.h"

namespace undercut {

void TextArgs::ClearObjects() {
    subject = secondSubject = thirdSubject = nullptr;
    team = nullptr;
    sponsor = nullptr;
    circuit = nullptr;
    trait = nullptr;
    genericPerson = nullptr;
}

void TextArgs::SetGenericSubject(Gender gender) {
    if (!genericPerson) genericPerson = std::make_shared<PlaceholderPerson>();
    genericPerson->gender = gender;
    subject = genericPerson;
}

}  // namespace undercut
