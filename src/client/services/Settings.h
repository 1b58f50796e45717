#pragma once

#include <string>
#include <string_view>

namespace undercut {

enum class Setting { Music, SoundEffects, ImageEffects };

/// The player's switches, which are on until turned off, and the addresses that a distributor may put in the
/// preferences.
namespace Settings {

bool IsOn(Setting setting);
void Set(Setting setting, bool isOn);

// Each is empty unless set, and then its link is hidden.
std::string GetWebAddress(int number);
std::string GetContactAddress();
std::string GetAnalyticsKey();

std::string_view GetVersion();

}  // namespace Settings

}  // namespace undercut
