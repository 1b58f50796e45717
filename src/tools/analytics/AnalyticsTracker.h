#pragma once

#include <optional>

#include "base/Log.h"
#include "engine/UiFwd.h"
#include "tools/analytics/AnalyticsClient.h"
#include "tools/analytics/AnalyticsHitQueue.h"

namespace undercut {

/// Hosts the process's one hit client, carries its hits to the network, and sends the automatic ones: sessions,
/// scenes, errors and, once, the device. No scene of the game has one.
class AnalyticsTracker : public Behaviour {
public:
    /// Makes a tracker if there is none.
    static AnalyticsTracker& EnsureInstance();
    static AnalyticsClient& get_Client() { return *EnsureInstance().client; }
    static const std::string& get_ClientId() { return EnsureInstance().clientId; }
    static void SetTrackingId(std::string_view trackingId) { get_Client().RebuildPrefix(trackingId); }
    /// Writes the client id, and notes the device as reported.
    static void StoreIdentity();

    /// Through the queue, unless the settings say not to.
    static void Send(const std::string& query);
    /// Whatever the outcome, the hit is forgotten.
    static void SendNow(const std::string& query) { get_Client().CreateRequest(query); }

    /// Reports the campaign parameters in a link's query.
    void HandleCampaignUrl(std::string_view url);

    std::string campaignSource;
    std::string campaignName;
    std::string campaignContent;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Coroutine SendThroughQueue(AnalyticsQueuedHit hit, bool isResend);
    void ResendAll();
    void LoadOrCreateClientId();
    void SendSessionStart();
    void SendStartScreenView();
    void SendSessionControl(bool ends);
    void SendDeviceInfoOnce();
    void TrackSceneChange();
    void HandleLogMessage(const LogEntry& entry);
    void AddCampaignValue(std::string_view name, std::string_view encoded);

    std::string clientId;
    std::string sceneName;  // The last one reported.
    std::optional<AnalyticsClient> client;
    std::optional<LogListener> logListener;
};

}  // namespace undercut
