#include "platform/device/host_activity.h"

#include "platform/core/application.h"
#include "platform/core/log.h"

namespace engine {
namespace {

std::unique_ptr<HostActivity> current = std::make_unique<HostActivity>();

}  // namespace

HostActivity& HostActivity::Get() { return *current; }
void HostActivity::Replace(std::unique_ptr<HostActivity> activity) { current = std::move(activity); }

void HostActivity::RequestPermission(const std::string&, std::function<void(Answer)> onAnswer) {
    Application::Post([onAnswer] { onAnswer(Answer::Deny); });
}

void HostActivity::ShowToast(const std::string& message) { LogInfo(message); }
void HostActivity::Share(const Shared& shared) { LogInfo("There is nothing to share with: " + shared.subject); }

}  // namespace engine
