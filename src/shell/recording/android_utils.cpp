/*
 * Passes recording, permission, toast and share calls to the HostActivity. OnStart sets the video
 * up once and routes the recorder's messages to VideoRecorderCallback, which raises the matching
 * event. Permission answers come back through a handler table shared by the whole process.
 */
#include "shell/recording/android_utils.h"
#include "platform/assets/not_placed.h"

namespace rozized {
namespace {

using engine::HostActivity;

constexpr int SCREEN_WIDTH = 720;

std::map<HostActivity::Answer, AndroidUtils::Handler> pendingHandlers;

// The enumerator's own name becomes part of the system's name, as in
// android.permission.RECORD_AUDIO, so it must be spelled as Android spells it.
std::string SystemName(AndroidPermission permission) { return "android.permission." + engine::EnumName(permission); }

}  // namespace

ENGINE_REGISTER(AndroidUtils);
ENGINE_NOT_PLACED(AndroidUtils, "serves the recording, which is switched off");

void AndroidUtils::OnStart() {
    engine::Scenes::MakePersistent(GetEntity());
    const engine::Vec2i screen = engine::Application::ScreenSize();
    const int width = std::min(screen.x, SCREEN_WIDTH);
    // Multiplying before dividing keeps the proportions in whole numbers: 1080 x 2400 gives 2400 *
    // 720 / 1080 = 1600, while 2400 / 1080 on its own would be cut to 2. The bit rate then comes
    // to 19,353,600.
    const int height = screen.y * width / screen.x;
    const int bitRate = static_cast<int>(static_cast<float>(width * height) / 100 * 240 * 7);
    HostActivity::Instance()->SetUpVideo({width, height, bitRate, 30, true, engine::EnumName(VideoEncoder::H264)},
                                         [self = engine::Ref(this)](const std::string& message) {
                                             // The callback can outlive this component, so it
                                             // holds a Ref and drops messages once that is empty.
                                             if (self) self->VideoRecorderCallback(message);
                                         });
}

void AndroidUtils::StartRecording() {
    const auto start = [] { HostActivity::Instance()->StartRecording(); };
    const auto explain = [] { ShowToast("Need RECORD_AUDIO permission to record voice"); };
    if (IsPermitted(AndroidPermission::RECORD_AUDIO)) return start();
    RequestPermission(AndroidPermission::RECORD_AUDIO, start, explain, explain);
}

void AndroidUtils::VideoRecorderCallback(const std::string& message) {
    if (message == "start_record") onStartRecord.Raise();
    if (message == "stop_record") onStopRecord.Raise();
}

bool AndroidUtils::IsPermitted(AndroidPermission permission) {
    return HostActivity::Instance()->HasPermission(SystemName(permission));
}

void AndroidUtils::RequestPermission(AndroidPermission permission, Handler onAllow, Handler onDeny,
                                     Handler onDenyAndNeverAskAgain) {
    using enum HostActivity::Answer;
    pendingHandlers = {{Allow, onAllow}, {Deny, onDeny}, {DenyAndNeverAskAgain, onDenyAndNeverAskAgain}};
    HostActivity::Instance()->RequestPermission(SystemName(permission), [](HostActivity::Answer answer) {
        // The table is emptied before the handler runs, so a handler may itself ask for another
        // permission without its new entries being wiped. An answer with an empty handler is
        // ignored.
        if (const Handler handler = std::exchange(pendingHandlers, {})[answer]) handler();
    });
}

void AndroidUtils::ShareAndroid(const std::string& body, const std::string& subject, const std::string& url,
                                const std::string& filePath, const std::string& mimeType, bool chooser,
                                const std::string& chooserText) {
    // A link wins over a file; with neither, the attachment stays empty.
    const std::string attachment = url.empty() && !filePath.empty() ? "file://" + filePath : url;
    HostActivity::Instance()->Share({mimeType, subject, body, attachment, chooser, chooserText});
}

}  // namespace rozized
