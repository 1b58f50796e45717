#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace undercut {

class Archive;

enum class RuntimePlatform { Linux = 0, Other = 1 };

struct AnalyticsDefaultEntry {
    bool operator==(const AnalyticsDefaultEntry&) const = default;
    void Serialise(Archive& archive);

    std::string name = "Default";
    std::string trackingId;
};

/// Which of the entries a platform uses.
struct AnalyticsPlatformEntry {
    void Serialise(Archive& archive);

    RuntimePlatform platform = RuntimePlatform::Linux;
    int primaryIndex = 0;
    int alternateIndex = 0;
};

/// The hit client's configuration, from assets/analytics.json if there is one. Without an endpoint on this machine
/// nothing is sent.
struct AnalyticsSettings {
    static AnalyticsSettings& get_Instance();

    /// The first entry for a platform without a valid index, and a default one when there are none.
    AnalyticsDefaultEntry GetEntry(RuntimePlatform platform, bool alternate) const;
    AnalyticsDefaultEntry GetCurrentEntry() const { return GetEntry(RuntimePlatform::Linux, useAlternateEntry); }
    int GetPlatformEntryIndex(RuntimePlatform platform, bool alternate) const;
    void SetPlatformEntryIndex(RuntimePlatform platform, int index, bool alternate);
    void AddEntry(AnalyticsDefaultEntry entry) { entries.push_back(std::move(entry)); }
    bool RemoveEntry(const AnalyticsDefaultEntry& entry);
    std::vector<std::string> GetEntryNames() const;
    /// By name; 0 when there is none.
    int IndexOfEntry(const AnalyticsDefaultEntry& entry) const;
    std::string GetScreenName(std::string_view sceneName) const;

    void Serialise(Archive& archive);

    std::vector<AnalyticsDefaultEntry> entries;
    std::vector<AnalyticsPlatformEntry> platformEntries;
    std::string applicationName = "Undercut";
    std::string applicationVersion = "1.0";
    std::string firstEndpoint;
    std::string secondEndpoint;
    bool useFirstEndpoint = false;
    bool escapeValues = true;
    bool suppressSending = false;
    bool useAlternateEntry = false;
    bool sendThroughQueue = true;  // Keeps the hits that fail.
    bool resendQueuedHits = true;
    bool trackScreens = true;
    std::string screenNamePrefix = "Scene ";
    std::string screenNameSuffix;
    bool endSessionOnQuit = true;
    bool reportErrors = true;
    bool trackPauseSessions = true;
    bool sendDeviceInfo = true;
};

}  // namespace undercut
