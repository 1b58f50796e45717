#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace undercut {

enum class Gender;

/// The game's analytics. Its client is a record in memory: nothing leaves the machine.
class AnalyticsService {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> parameters;
        bool isRunning = false;  // A timed event that has not ended.
    };

    void Start();
    void SetUserGender(Gender gender) { userGender = gender; }
    void LogEvent(std::string name) { LogEventWithParameters(std::move(name), {}); }
    /// Each parameter is "key:value"; what follows a second colon is dropped.
    void LogEventWithParameters(std::string name, const std::vector<std::string>& parameters);
    void StartTimedEvent(std::string name);
    void EndTimedEvent(const std::string& name);

    std::string applicationVersion;
    std::string sessionKey;
    std::optional<Gender> userGender;
    std::vector<Event> events;
};

}  // namespace undercut
