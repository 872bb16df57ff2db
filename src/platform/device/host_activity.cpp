/*
 * Gives the desktop's answers to requests made of a phone's window: permission is denied, and
 * notices and shares become log lines.
 */
#include "platform/device/host_activity.h"

#include "platform/core/application.h"
#include "platform/core/log.h"

namespace engine {
void HostActivity::RequestPermission(const std::string&, std::function<void(Answer)> onAnswer) {
    // Posted rather than called, so `onAnswer` does not run inside the request.
    Application::Post([onAnswer] { onAnswer(Answer::Deny); });
}

void HostActivity::ShowToast(const std::string& message) { LogInfo(message); }
void HostActivity::Share(const Shared& shared) { LogInfo("There is nothing to share with: " + shared.subject); }

}  // namespace engine
