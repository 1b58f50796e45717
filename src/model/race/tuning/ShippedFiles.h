#pragma once

namespace undercut::ShippedFiles {

/// Reads the tuning documents and every circuit's track once, at start. One that is missing or damaged then stops
/// the game with its name and line, rather than leaving a screen that waits for it for ever later on. Throws
/// `std::runtime_error`.
void Check();

}  // namespace undercut::ShippedFiles
