#pragma once

#include <functional>
#include <string>

namespace undercut {

/// Alerts of the desktop's kind, above everything else. They take display texts, and each keeps its own callbacks.
namespace NativeDialogs {

using Callback = std::function<void()>;

void ShowMessage(const std::string& title, const std::string& message);
/// Unless both labels are given, the buttons say yes and no.
void ShowDialog(const std::string& title, const std::string& message, const std::string& yesLabel,
                const std::string& noLabel, Callback onYes, Callback onNo = {});
void ShowRateDialog(Callback onRate, Callback onRemind, Callback onDecline);

}  // namespace NativeDialogs

}  // namespace undercut
