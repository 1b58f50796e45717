#pragma once

#include <string>
#include <string_view>

#include "model/text/TokenObject.h"
#include "text/TextWorld.h"

namespace undercut {

/// Resolves the tokens that name things of the running career (see docs/texts.md).
class TokenResolver : public TextWorld {
public:
    static constexpr std::string_view kHandlePrefix = "@";
    /// A tapped link's id is this, an equals sign and the person's unique id.
    static constexpr std::string_view kPersonLinkKind = "person";

    /// Lets texts reach the career from now on. Creating a game does it.
    static void Install();

    /// Empty when the name stands for nothing; a failure is logged and never thrown.
    static TokenObject ResolveObject(std::string_view name);
    /// Appends the field's text, or gives the object that it leads to.
    static TokenObject ResolveField(const TokenObject& object, std::string_view field, std::string& builder);

    /// Makes the text tappable when the person is the player, a driver or on the staff.
    static void AppendPersonLink(const Person* person, std::string_view text, std::string& builder);
    static std::string MakePersonLink(const Person* person, std::string_view text);

    // Checks for the developer console, which write their findings to the `DeveloperLog`.
    static void SelfTest();
    static void CheckToken(std::string_view token, std::string_view expected);
    static void CheckTemplate(std::string_view objectName, std::string_view key);

    bool AppendToken(std::string_view name, std::string& builder) override;
    bool AppendPath(std::string_view path, std::string& builder) override;
    TextContext Describe(std::string_view objectName) override;
};

}  // namespace undercut
