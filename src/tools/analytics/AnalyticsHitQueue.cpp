#include "tools/analytics/AnalyticsHitQueue.h"

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Log.h"
#include "base/Preferences.h"

namespace undercut {

namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;

}  // namespace

std::int64_t AnalyticsQueuedHit::GetTicksNow() {
    return (DateTime::Now() - DateTime()).milliseconds * kTicksPerMillisecond;
}

std::int64_t AnalyticsQueuedHit::GetQueueTime() const {
    const std::int64_t now = GetTicksNow();
    return (now - std::clamp<std::int64_t>(ticks, 0, now)) / kTicksPerMillisecond;
}

void AnalyticsHitQueue::Store(const AnalyticsQueuedHit& hit) {
    std::vector<AnalyticsQueuedHit> hits = Load();
    hits.push_back(hit);
    auto list = nlohmann::json::array();
    for (const auto& [query, ticks] : hits) list.push_back(nlohmann::json::array({query, std::to_string(ticks)}));
    Preferences::SetString(kPreferenceKey, list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    Preferences::Save();
    Log::Message("Analytics: ", hits.size(), " hits are waiting");
}

std::vector<AnalyticsQueuedHit> AnalyticsHitQueue::Load() {
    const std::string text = Preferences::GetString(kPreferenceKey);
    if (text.empty()) return {};
    try {
        std::vector<AnalyticsQueuedHit> hits;
        for (const auto& record : nlohmann::json::parse(text).get<std::vector<std::vector<std::string>>>()) {
            hits.push_back({record.at(0), record.size() > 1 ? std::stoll(record[1]) : 0});
        }
        return hits;
    } catch (const std::exception& error) {
        Clear();
        Log::Error("Analytics: dropping the damaged queue of hits: ", error.what());
        return {};
    }
}

void AnalyticsHitQueue::Clear() {
    Preferences::DeleteKey(kPreferenceKey);
    Preferences::Save();
}

}  // namespace undercut
