#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace undercut {

/// A hit that could not be sent.
struct AnalyticsQueuedHit {
    static std::int64_t GetTicksNow();
    /// The milliseconds since it was stored; never below 0.
    std::int64_t GetQueueTime() const;

    std::string query;
    std::int64_t ticks = 0;  // Tenths of a microsecond since the year 1, in local time.
};

/// The hits that wait for the network, oldest first, kept in the preferences.
namespace AnalyticsHitQueue {

inline constexpr const char* kPreferenceKey = "AnalyticsQueue";
/// The most hits kept while the network stays away; a new one beyond them pushes out the oldest, so that the store
/// and the resend that empties it stay small.
inline constexpr int kMostHits = 100;

void Store(const AnalyticsQueuedHit& hit);
/// The newest `kMostHits` of them. A damaged store is dropped whole, with one error.
std::vector<AnalyticsQueuedHit> Load();
void Clear();

}  // namespace AnalyticsHitQueue

}  // namespace undercut
