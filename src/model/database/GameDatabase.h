/*
 * Gathers the lookup tables by value behind a single accessor, so code anywhere reaches the same
 * rows through Get. The tables are constructed in the order they are declared, and since Get hands
 * out a const reference, only their const methods can be called.
 */
#pragma once

#include "model/database/CarPartSeedTable.h"
#include "model/database/CircuitTable.h"
#include "model/database/ColourPaletteTable.h"
#include "model/database/CountryTable.h"
#include "model/database/DriverTemplateTable.h"
#include "model/database/FeedAuthorTable.h"
#include "model/database/MediaSourceTable.h"
#include "model/database/TeamDefinitionTable.h"
#include "model/database/TexturePathTable.h"

namespace undercut {

/// The fixed tables of the game's world, built once a run and never saved.
struct GameDatabase {
    static const GameDatabase& Get();

    DriverTemplateTable driverTemplateTable;
    TeamDefinitionTable teamDefinitionTable;
    CircuitTable circuitTable;
    CarPartSeedTable carPartSeedTable;
    CountryTable countryTable;
    TexturePathTable texturePathTable;
    ColourPaletteTable colourPaletteTable;
    FeedAuthorTable feedAuthorTable;
    MediaSourceTable mediaSourceTable;
};

}  // namespace undercut
