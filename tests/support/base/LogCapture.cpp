/*
 * Files each logged text under its type, with anything that is neither message nor warning counted
 * as an error.
 */
#include "support/base/LogCapture.h"

namespace undercut {

// The listener is the last member, so the lists exist before it and outlive it.
LogCapture::LogCapture()
    : listener([this](const LogEntry& entry) {
          auto& list = entry.type == LogType::Message ? messages : entry.type == LogType::Warning ? warnings : errors;
          list.push_back(entry.text);
      }) {}

}  // namespace undercut
