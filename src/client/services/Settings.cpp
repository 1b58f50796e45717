#include "client/services/Settings.h"

#include <array>

#include "base/Lists.h"
#include "base/Preferences.h"
#include "client/audio/AudioManager.h"

namespace undercut {

namespace {

constexpr std::array kSettingKeys{"Music", "SoundEffects", "ImageEffects"};

}  // namespace

bool Settings::IsOn(Setting setting) {
    return Preferences::GetInt(At(kSettingKeys, setting), 1) == 1;
}

void Settings::Set(Setting setting, bool isOn) {
    Preferences::SetInt(At(kSettingKeys, setting), isOn ? 1 : 0);
    Preferences::Save();
}

void Settings::ApplySound() {
    AudioManager& audio = AudioManager::get_Instance();
    for (const auto& [setting, category] :
         {std::pair{Setting::Music, SoundCategory::Music}, {Setting::SoundEffects, SoundCategory::Effects}}) {
        IsOn(setting) ? audio.UnmuteCategory(category) : audio.MuteCategory(category);
    }
}

std::string Settings::GetWebAddress(int number) {
    return Preferences::GetString("WebAddress" + std::to_string(number));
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
