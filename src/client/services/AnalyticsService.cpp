/*
 * Records named events in a list in memory, in the order they arrive, with timed ones marked as
 * running until ended.
 */
#include "client/services/AnalyticsService.h"

#include "base/Strings.h"
#include "client/services/Settings.h"

namespace undercut {

void AnalyticsService::Start() {
    applicationVersion = Settings::GetVersion();
    sessionKey = Settings::GetAnalyticsKey();
}

void AnalyticsService::LogEventWithParameters(std::string name, const std::vector<std::string>& parameters) {
    Event event{std::move(name)};
    for (const std::string& parameter : parameters) {
        const std::vector<std::string> pieces = Strings::Split(parameter, ':');
        // A parameter without a second piece makes at() throw. For a repeated key, emplace keeps
        // the first value.
        event.parameters.emplace(pieces.at(0), pieces.at(1));
    }
    events.push_back(std::move(event));
}

void AnalyticsService::StartTimedEvent(std::string name) {
    events.push_back({.name = std::move(name), .isRunning = true});
}

// Ends each event of this name, not just the latest; an unknown name changes nothing.
void AnalyticsService::EndTimedEvent(const std::string& name) {
    for (Event& event : events) {
        if (event.name == name) event.isRunning = false;
    }
}

}  // namespace undercut
