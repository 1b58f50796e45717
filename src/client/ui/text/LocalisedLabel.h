#pragma once

#include <optional>
#include <string>

#include "engine/UiFwd.h"
#include "text/Gender.h"

namespace undercut {

/// Keeps the label on its object showing a text key in the current language. Every label with a `textKey` gets one.
/// A text that code has written over it since is left alone.
class LocalisedLabel : public Behaviour {
public:
    const std::string& GetKey() const { return textKey; }
    /// Shows at once if the label is active, else when it becomes so.
    void SetKey(std::string key);
    void Refresh();

    std::optional<Gender> contextGender;  // For a text that agrees with a person whom it does not name.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string textKey;
    std::string lastSeenText;
};

}  // namespace undercut
