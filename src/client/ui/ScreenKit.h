#pragma once

// The engine's controls and the helpers that nearly every screen's source file uses.

#include "client/ui/SpriteLibrary.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiUtility.h"
#include "client/ui/lists/UiItemList.h"
#include "client/ui/text/LocalisedText.h"
#include "engine/Ui.h"
#include "text/ColourUtility.h"
#include "text/NumberFormatting.h"
#include "text/TimeFormatting.h"
