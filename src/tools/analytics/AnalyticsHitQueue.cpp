/*
 * Keeps unsent hits as one JSON text in the preferences, a list of [query, ticks] pairs. Store
 * reads the whole list through Load, appends, trims and writes it back, so the preferences hold
 * the only copy and no state lives in memory. Load tolerates missing values but throws the whole
 * text away when its shape is wrong.
 */
#include "tools/analytics/AnalyticsHitQueue.h"

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "base/Strings.h"

namespace undercut {

namespace {

// One tick is 100 nanoseconds, so 5 ms are 50,000 ticks.
constexpr std::int64_t kTicksPerMillisecond = 10'000;

}  // namespace

std::int64_t AnalyticsQueuedHit::GetTicksNow() {
    return (DateTime::Now() - DateTime()).milliseconds * kTicksPerMillisecond;
}

std::int64_t AnalyticsQueuedHit::GetQueueTime() const {
    const std::int64_t now = GetTicksNow();
    // The clamp covers a clock that was set back: a time later than now counts as now and gives 0.
    // A hit stored 25,000 ticks ago gives 2, as the division drops the rest.
    return (now - std::clamp<std::int64_t>(ticks, 0, now)) / kTicksPerMillisecond;
}

void AnalyticsHitQueue::Store(const AnalyticsQueuedHit& hit) {
    std::vector<AnalyticsQueuedHit> hits = Load();
    hits.push_back(hit);
    // Load returns at most kMostHits, so after one addition a single removal is enough.
    if (Count(hits) > kMostHits) hits.erase(hits.begin());
    auto list = nlohmann::json::array();
    // The ticks are written as text because Load takes a number in that place for a missing time.
    for (const auto& [query, ticks] : hits) list.push_back(nlohmann::json::array({query, std::to_string(ticks)}));
    // With the replace handler a query that is not valid UTF-8 is stored with substitutes; by
    // default dump would throw.
    Preferences::SetString(kPreferenceKey, list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    Preferences::Save();
    Log::Message("Analytics: ", hits.size(), " hits are waiting");
}

std::vector<AnalyticsQueuedHit> AnalyticsHitQueue::Load() {
    const std::string text = Preferences::GetString(kPreferenceKey);
    if (text.empty()) return {};
    try {
        const nlohmann::json records = nlohmann::json::parse(text);
        if (!records.is_array()) throw std::runtime_error("the queue is not a list");
        std::vector<AnalyticsQueuedHit> hits;
        for (const nlohmann::json& record : records) {
            if (!record.is_array()) throw std::runtime_error("a hit is not a list");
            // An entry that is not a text counts as missing: without a hit there is nothing to send again, and
            // without a time the hit waited since the year 1.
            if (record.empty() || !record[0].is_string()) continue;
            AnalyticsQueuedHit& hit = hits.emplace_back(AnalyticsQueuedHit{record[0].get<std::string>()});
            if (record.size() < 2 || !record[1].is_string()) continue;
            const std::string ticks = record[1].get<std::string>();
            const std::optional<std::int64_t> parsed = Strings::ParseInt64(ticks);
            if (!parsed) throw std::runtime_error("a hit's time is not a number: " + ticks);
            hit.ticks = *parsed;
        }
        if (Count(hits) > kMostHits) hits.erase(hits.begin(), hits.end() - kMostHits);
        return hits;
    } catch (const std::exception& error) {
        // Without this the next Load would fail on the same text again.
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
