#pragma once

#include <memory>
#include <string>

#include "engine/UiFwd.h"

namespace undercut {

/// Keeps a record's name equal to what is typed, without the white space around it.
class NameInputField : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Setup(std::shared_ptr<std::string> name);

private:
    void OnValueChanged(const std::string& text);

    Ref<InputField> input;
    std::shared_ptr<std::string> record;
};

}  // namespace undercut
