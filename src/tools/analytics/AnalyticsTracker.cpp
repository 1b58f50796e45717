/*
 * Runs the one tracker that owns the hit client and reports sessions, scenes, errors, campaign
 * links and the device through it. Awake prepares the client id, then the client, then the
 * listeners, and each later step relies on the earlier ones. A hit is built on the shared client
 * between BeginHit and SendHit. Send turns a finished query into a request; one that fails goes to
 * the stored queue, and the next fresh success sends the stored ones again.
 */
#include "tools/analytics/AnalyticsTracker.h"

#include "base/Assert.h"
#include "base/Preferences.h"
#include "base/Strings.h"
#include "base/XorShiftRandom.h"
#include "engine/Ui.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/Scenes.h"
#include "tools/analytics/AnalyticsSettings.h"

namespace undercut {

namespace {

constexpr const char* kServiceName = "AnalyticsService";
constexpr const char* kClientIdKey = "AnalyticsClientId";
constexpr const char* kDeviceReportedKey = "AnalyticsDeviceReported";

// Shared by the static methods; the first tracker to awake claims it.
Ref<AnalyticsTracker> liveTracker;

const AnalyticsSettings& TrackerSettings() {
    return AnalyticsSettings::get_Instance();
}

std::string RandomLetters(int count) {
    std::string letters;
    for (int i = 0; i < count; ++i) letters += static_cast<char>(XorShiftRandom::Shared().Range('A', 'Z' + 1));
    return letters;
}

}  // namespace

REGISTER_BEHAVIOUR(AnalyticsTracker);

AnalyticsTracker& AnalyticsTracker::EnsureInstance() {
    return liveTracker ? *liveTracker : GameObject::Create(kServiceName).AddComponent<AnalyticsTracker>();
}

void AnalyticsTracker::StoreIdentity() {
    // get_ClientId makes a tracker if there is none, so calling this may also send the opening
    // hits.
    Preferences::SetString(kClientIdKey, get_ClientId());
    // The key alone makes SendDeviceInfoOnce skip the device events from now on, whether or not
    // they were sent.
    Preferences::SetInt(kDeviceReportedKey, 1);
    Preferences::Save();
}

void AnalyticsTracker::Awake() {
    // A second tracker removes its whole object before it has a client or listeners, so nothing is
    // reported twice.
    if (liveTracker) return GetGameObject().Destroy();
    // Set before any hit goes out, so that EnsureInstance, if called during the rest of Awake,
    // finds this tracker instead of making another.
    liveTracker = this;
    GetGameObject().persistent = true;
    GetGameObject().name = kServiceName;
    LoadOrCreateClientId();
    client.emplace(clientId);
    SendSessionStart();
    SendStartScreenView();
    SendDeviceInfoOnce();
    // Only now, as the handler uses the client without checking that it exists.
    logListener.emplace([this](const LogEntry& entry) { HandleLogMessage(entry); });
    Scenes::ActiveChanged.Connect(*this, &AnalyticsTracker::TrackSceneChange);
}

void AnalyticsTracker::OnApplicationPause(bool paused) {
    // The pause flag serves as `ends`: pausing closes the session and resuming opens a new one.
    if (TrackerSettings().trackPauseSessions) SendSessionControl(paused);
}

void AnalyticsTracker::OnApplicationQuit() {
    if (TrackerSettings().endSessionOnQuit) SendSessionControl(true);
}

void AnalyticsTracker::Send(const std::string& query) {
    // get_Client also makes sure that there is a tracker, which the use of liveTracker below
    // needs. Without an endpoint the hit is dropped, not queued.
    if (get_Client().get_Endpoint().empty()) return;
    if (!TrackerSettings().sendThroughQueue) return SendNow(query);
    // The time is taken before the request, so the wait reported later includes the failed
    // attempt.
    liveTracker->StartCoroutine(liveTracker->SendThroughQueue({query, AnalyticsQueuedHit::GetTicksNow()}, false));
}

// The hit is taken by value because the coroutine runs on after the caller's copy is gone.
Coroutine AnalyticsTracker::SendThroughQueue(AnalyticsQueuedHit hit, bool isResend) {
    // The wait is added to the request only, never to hit.query, so a hit that fails repeatedly
    // does not collect several qt values. A hit that waited 90 seconds ends in "&qt=90000".
    const auto request =
        client->CreateRequest(isResend ? fmt::format("{}&qt={}", hit.query, hit.GetQueueTime()) : hit.query);
    while (!request->isDone) co_await NextFrame();
    if (!request->error.empty()) {
        // A failed resend is stored with its first time, so its age keeps growing.
        AnalyticsHitQueue::Store(hit);
    } else if (!isResend) {
        // A fresh hit that got through shows that the network is back. Resent hits do not come
        // here, or each success would read the queue again.
        ResendAll();
    }
}

void AnalyticsTracker::ResendAll() {
    const std::vector<AnalyticsQueuedHit> hits = AnalyticsHitQueue::Load();
    // Cleared before the requests start, since a resend that fails stores itself again and a later
    // clearing would lose it. With resending switched off the waiting hits are dropped here.
    AnalyticsHitQueue::Clear();
    if (!TrackerSettings().resendQueuedHits) return;
    for (const AnalyticsQueuedHit& hit : hits) StartCoroutine(SendThroughQueue(hit, true));
}

void AnalyticsTracker::LoadOrCreateClientId() {
    if (!Preferences::HasKey(kClientIdKey)) {
        Preferences::SetString(kClientIdKey, RandomLetters(8) + SystemInfo::CreateIdentifier());
        Preferences::Save();
    }
    // Read back from the preferences, so a first run and later runs take the same path to the id.
    clientId = Preferences::GetString(kClientIdKey);
}

void AnalyticsTracker::SendSessionStart() {
    const Vector2 size = Application::GetCanvasSize();
    client->BeginHit(HitType::None);
    client->AddSessionStart();
    client->AddUserLanguage(SystemInfo::GetLocaleName());
    client->AddScreenResolution(static_cast<int>(size.x), static_cast<int>(size.y));
    client->SendHit();
}

void AnalyticsTracker::SendStartScreenView() {
    if (!TrackerSettings().trackScreens) return;
    const Vector2 display = SystemInfo::GetDisplaySize();
    const Vector2 size = Application::GetCanvasSize();
    // Remembered so that TrackSceneChange does not report the opening scene a second time.
    sceneName = Scenes::GetActiveName();
    client->BeginHit(HitType::ScreenView);
    client->AddScreenResolution(static_cast<int>(display.x), static_cast<int>(display.y));
    client->AddViewportSize(static_cast<int>(size.x), static_cast<int>(size.y));
    client->AddUserLanguage(SystemInfo::GetLocaleName());
    client->AddScreenName(TrackerSettings().GetScreenName(sceneName));
    client->SendHit();
}

void AnalyticsTracker::SendSessionControl(bool ends) {
    client->BeginHit(HitType::ScreenView);
    ends ? client->AddSessionEnd() : client->AddSessionStart();
    client->SendHit();
}

void AnalyticsTracker::SendDeviceInfoOnce() {
    // Only the presence of the key counts, not its value.
    if (!TrackerSettings().sendDeviceInfo || Preferences::HasKey(kDeviceReportedKey)) return;
    Preferences::SetInt(kDeviceReportedKey, 1);
    Preferences::Save();  // Before the events, so that a run that ends among them does not send them again.
    for (const auto& [name, text, number] : SystemInfo::Describe()) {
        client->SendEvent("Device", name, text, number.value_or(AnalyticsClient::kNoValue));
    }
}

void AnalyticsTracker::TrackSceneChange() {
    // Activating the scene that was last reported sends nothing.
    if (!TrackerSettings().trackScreens || sceneName == Scenes::GetActiveName()) return;
    sceneName = Scenes::GetActiveName();
    client->SendScreenView(TrackerSettings().GetScreenName(sceneName));
}

void AnalyticsTracker::HandleLogMessage(const LogEntry& entry) {
    const bool isFault = entry.type == LogType::Error || entry.type == LogType::Exception;
    // Faults logged on other threads are dropped, so this handler touches the shared client from
    // the main thread only.
    if (!isFault || !GameUtility::IsMainThread() || !TrackerSettings().reportErrors) return;
    client->BeginHit(HitType::Exception);
    client->AddExceptionDescription(entry.text);
    client->AddScreenName(Scenes::GetActiveName());
    client->AddDocumentTitle(entry.stackTrace);
    client->AddExceptionFatal(false);
    client->SendHit();
}

void AnalyticsTracker::HandleCampaignUrl(std::string_view url) {
    Log::Message("Analytics: opened by ", url);
    client->BeginHit(HitType::ScreenView);
    client->AddScreenName(TrackerSettings().GetScreenName(sceneName));
    // Without a '?' rfind gives npos, and adding 1 wraps to 0, so the whole link is read as the
    // query. "app:open?utm_source=mail&gclid=7" gives the pieces "utm_source=mail" and "gclid=7".
    for (const std::string& piece : Strings::Split(url.substr(url.rfind('?') + 1), '&')) {
        const std::vector<std::string> parts = Strings::Split(piece, '=');
        // A piece without '=' or with nothing after it is skipped.
        if (parts.size() >= 2 && !parts[1].empty()) AddCampaignValue(parts[0], parts[1]);
    }
    client->SendHit();
}

void AnalyticsTracker::AddCampaignValue(std::string_view name, std::string_view encoded) {
    // A link comes from outside, so its values are escaped even when the settings leave others alone.
    const auto safe = [](const std::string& text) {
        // With escapeValues on, the text is passed plain, as escaping it here too would do so
        // twice.
        return TrackerSettings().escapeValues ? text : Strings::PercentEncode(text);
    };
    const std::string value = Strings::PercentDecode(encoded);
    // The assignment keeps the decoded value in the public field, while the hit gets the escaped
    // one.
    if (name == "utm_campaign") client->AddCampaignName(safe(campaignName = value));
    if (name == "utm_source") client->AddCampaignSource(safe(campaignSource = value));
    if (name == "utm_content") client->AddCampaignContent(safe(campaignContent = value));
    if (name == "utm_medium") client->AddCampaignMedium(safe(value));
    if (name == "gclid") client->AddAdsClickId(safe(value));
    if (name != "utm_term") return;
    // Split before decoding, so that only a literal '+' separates words: "red+blue%2Bgreen" gives
    // "red" and "blue+green".
    for (const std::string& word : Strings::Split(encoded, '+'))
        client->AddCampaignKeyword(safe(Strings::PercentDecode(word)));
}

}  // namespace undercut
