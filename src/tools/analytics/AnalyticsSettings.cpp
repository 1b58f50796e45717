/*
 * Holds the hit client's configuration, read once from analytics.json and shared by reference
 * afterwards. Platform records point into the list of entries by index, and lookups go from
 * platform to index to entry, falling back to the first entry or a default one. Changes made
 * through the setters stay in memory, as nothing here writes the file.
 */
#include "tools/analytics/AnalyticsSettings.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Resources.h"

namespace undercut {

namespace {

// Without the file the defaults stand. If reading fails part of the way, fresh defaults are
// returned rather than the half-filled object.
AnalyticsSettings LoadAnalyticsSettings() {
    AnalyticsSettings settings;
    try {
        if (const auto text = Resources::LoadText("analytics.json")) Archive::Read(*text, settings);
        return settings;
    } catch (const ArchiveError& error) {
        Log::Error("analytics.json: ", error.what());
        return {};
    }
}

}  // namespace

void AnalyticsDefaultEntry::Serialise(Archive& archive) {
    archive("name", name)("trackingId", trackingId);
}

void AnalyticsPlatformEntry::Serialise(Archive& archive) {
    archive("platform", platform)("primaryIndex", primaryIndex)("alternateIndex", alternateIndex);
}

AnalyticsSettings& AnalyticsSettings::get_Instance() {
    // Loaded on the first call; later changes to the file are not seen until the next run.
    static AnalyticsSettings settings = LoadAnalyticsSettings();
    return settings;
}

AnalyticsDefaultEntry AnalyticsSettings::GetEntry(RuntimePlatform platform, bool alternate) const {
    // At needs no further check here: the index is always inside a list that is not empty.
    return entries.empty() ? AnalyticsDefaultEntry() : At(entries, GetPlatformEntryIndex(platform, alternate));
}

int AnalyticsSettings::GetPlatformEntryIndex(RuntimePlatform platform, bool alternate) const {
    const auto record = std::ranges::find(platformEntries, platform, &AnalyticsPlatformEntry::platform);
    if (record == platformEntries.end()) return 0;
    const int index = alternate ? record->alternateIndex : record->primaryIndex;
    // With three entries, a stored index of 3 or -1 gives 0.
    return index >= 0 && index < Count(entries) ? index : 0;
}

void AnalyticsSettings::SetPlatformEntryIndex(RuntimePlatform platform, int index, bool alternate) {
    auto record = std::ranges::find(platformEntries, platform, &AnalyticsPlatformEntry::platform);
    // The insertion may move the records, so the iterator is replaced by the one insert returns.
    // The index not being set stays 0 in a new record, and the one being set is not checked until
    // it is looked up.
    if (record == platformEntries.end()) record = platformEntries.insert(record, {platform});
    (alternate ? record->alternateIndex : record->primaryIndex) = index;
}

bool AnalyticsSettings::RemoveEntry(const AnalyticsDefaultEntry& entry) {
    // Name and tracking id must both match; of several equal entries the first goes.
    const int index = IndexOf(entries, entry);
    if (index >= 0) entries.erase(entries.begin() + index);
    return index >= 0;
}

std::vector<std::string> AnalyticsSettings::GetEntryNames() const {
    std::vector<std::string> names;
    for (const AnalyticsDefaultEntry& entry : entries) names.push_back(entry.name);
    return names;
}

int AnalyticsSettings::IndexOfEntry(const AnalyticsDefaultEntry& entry) const {
    // IndexOf gives a negative number for an unknown name, which max lifts to 0, so a 0 does not
    // tell the first entry from none.
    return std::max(IndexOf(GetEntryNames(), entry.name), 0);
}

std::string AnalyticsSettings::GetScreenName(std::string_view sceneName) const {
    // With the default prefix and suffix, "Menu" becomes "Scene Menu".
    return fmt::format("{}{}{}", screenNamePrefix, sceneName, screenNameSuffix);
}

void AnalyticsSettings::Serialise(Archive& archive) {
    // These names are the keys in analytics.json, so renaming one means changing the file as well.
    archive("entries", entries)("platformEntries", platformEntries)("useAlternateEntry", useAlternateEntry);
    archive("applicationName", applicationName)("applicationVersion", applicationVersion);
    archive("firstEndpoint", firstEndpoint)("secondEndpoint", secondEndpoint)("useFirstEndpoint", useFirstEndpoint);
    archive("escapeValues", escapeValues)("suppressSending", suppressSending);
    archive("sendThroughQueue", sendThroughQueue)("resendQueuedHits", resendQueuedHits);
    archive("trackScreens", trackScreens)("screenNamePrefix", screenNamePrefix)("screenNameSuffix", screenNameSuffix);
    archive("endSessionOnQuit", endSessionOnQuit)("reportErrors", reportErrors);
    archive("trackPauseSessions", trackPauseSessions)("sendDeviceInfo", sendDeviceInfo);
}

}  // namespace undercut
