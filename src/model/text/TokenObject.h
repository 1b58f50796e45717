#pragma once

#include <variant>

#include "model/car/CarPartType.h"
#include "text/TextContext.h"

namespace undercut {

class Championship;
class Circuit;
class Person;
class Sponsor;
class Team;
struct TraitDefinition;

/// Stands where a path has found something that has no fields, so that the rest of it shows nothing.
struct InertObject {};

/// Whatever a token path can reach. A null pointer counts as nothing.
using TokenObject = std::variant<std::monostate, InertObject, Person*, Team*, Sponsor*, const Circuit*, CarPartType,
                                 Championship*, const TraitDefinition*>;

bool IsNothing(const TokenObject& object);
/// The context that makes a text's variants agree with the object: `GetText(key, TextContextOf(&driver))`.
TextContext TextContextOf(const TokenObject& object);

}  // namespace undercut
