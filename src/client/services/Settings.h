#pragma once

#include <string>
#include <string_view>

namespace undercut {

enum class Setting { Music, SoundEffects, ImageEffects };

/// The game's own pages, which the menus link to.
enum class WebLink { Site = 0, Community = 1, News = 2 };

/// The player's switches, which are on until turned off, and the addresses that a distributor may put in the
/// preferences.
namespace Settings {

bool IsOn(Setting setting);
void Set(Setting setting, bool isOn);
/// Mutes or unmutes the music and the effects as stored. Every sound starts muted, so this runs at start-up.
void ApplySound();

// Each is empty unless set, and then its link is hidden.
/// Only a web (http or https) address is given; anything else is refused with a warning, as if unset.
std::string GetWebAddress(WebLink link);
std::string GetContactAddress();
std::string GetAnalyticsKey();

std::string_view GetVersion();

}  // namespace Settings

}  // namespace undercut
