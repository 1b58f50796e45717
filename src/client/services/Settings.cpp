/*
 * Reads and writes the switches and addresses in the preferences, under keys looked up by enum
 * value. Nothing is cached, so a getter gives what the preferences hold at that moment. Setting a
 * switch only stores it; `ApplySound` is what carries the sound switches to the audio manager.
 */
#include "client/services/Settings.h"

#include <array>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "base/Strings.h"
#include "client/audio/AudioManager.h"

namespace undercut {

namespace {

// Both tables are indexed by their enum's value, so their order must follow the enum's. A renamed
// key would no longer find what players have stored.
constexpr std::array kSettingKeys{"Music", "SoundEffects", "ImageEffects"};
constexpr std::array kWebLinkKeys{"SiteAddress", "CommunityAddress", "NewsAddress"};

// The preferences are outside input, so a link opens nothing but a web page.
bool IsWebAddress(std::string_view address) {
    const std::string lower = Strings::ToLower(address);
    return lower.starts_with("https://") || lower.starts_with("http://");
}

}  // namespace

bool Settings::IsOn(Setting setting) {
    // A missing entry reads as 1, which is on. A stored value other than 1 counts as off.
    return Preferences::GetInt(At(kSettingKeys, setting), 1) == 1;
}

void Settings::Set(Setting setting, bool isOn) {
    Preferences::SetInt(At(kSettingKeys, setting), isOn ? 1 : 0);
    Preferences::Save();
}

void Settings::ApplySound() {
    AudioManager& audio = AudioManager::get_Instance();
    // `ImageEffects` has no sound category and so is absent here.
    for (const auto& [setting, category] :
         {std::pair{Setting::Music, SoundCategory::Music}, {Setting::SoundEffects, SoundCategory::Effects}}) {
        IsOn(setting) ? audio.UnmuteCategory(category) : audio.MuteCategory(category);
    }
}

std::string Settings::GetWebAddress(WebLink link) {
    std::string address = Preferences::GetString(At(kWebLinkKeys, link));
    // An unset address is ordinary and returns without the warning.
    if (address.empty() || IsWebAddress(address)) return address;
    Log::Warning("The preference ", At(kWebLinkKeys, link), " is no web address, so its link stays hidden");
    return {};
}

std::string Settings::GetContactAddress() {
    return Preferences::GetString("ContactAddress");
}

std::string Settings::GetAnalyticsKey() {
    return Preferences::GetString("AnalyticsKey");
}

std::string_view Settings::GetVersion() {
    return UNDERCUT_VERSION;
}

}  // namespace undercut
