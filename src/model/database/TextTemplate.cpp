/*
 * Looks the wording up by its key on every call and stores none of it.
 */
#include "model/database/TextTemplate.h"

#include "text/Localisation.h"

namespace undercut {

std::string TextTemplate::GetText() const {
    return Localisation::GetText(textKey);
}

}  // namespace undercut
