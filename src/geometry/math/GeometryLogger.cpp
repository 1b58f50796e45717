/*
 * Hands each message, text unchanged, to the Log function of the same name and adds nothing
 * itself.
 */
#include "geometry/math/GeometryLogger.h"

#include "base/Log.h"

namespace undercut::geometry::GeometryLogger {

void Info(std::string_view text) {
    Log::Info(text);
}

void Warning(std::string_view text) {
    Log::Warning(text);
}

void Error(std::string_view text) {
    Log::Error(text);
}

}  // namespace undercut::geometry::GeometryLogger
