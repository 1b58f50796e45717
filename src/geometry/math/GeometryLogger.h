#pragma once

#include <string_view>

/// The one channel by which the geometry library reports misuse and its scenes print their results.
namespace undercut::geometry::GeometryLogger {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

}  // namespace undercut::geometry::GeometryLogger
