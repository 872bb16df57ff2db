#pragma once

#include "platform/device/host_activity.h"
#include "platform/engine.h"

namespace rozized {

enum class AndroidPermission { RECORD_AUDIO };
enum class VideoEncoder { DEFAULT, H263, H264, HEVC, MPEG_4_SP, VP8 };

/// Drives the phone's own screen recorder, and asks it for permissions, notices and sharing.
class AndroidUtils : public engine::Component {
public:
    using Handler = std::function<void()>;

    /// Asks for the microphone first, if need be.
    void StartRecording();
    void StopRecording() { engine::HostActivity::Instance()->StopRecording(); }
    void VideoRecorderCallback(const std::string& message);

    static bool IsPermitted(AndroidPermission permission);
    /// One request is pending at a time: a new one replaces the handlers of the last.
    static void RequestPermission(AndroidPermission permission, Handler onAllow = {}, Handler onDeny = {},
                                  Handler onDenyAndNeverAskAgain = {});
    static void ShowToast(const std::string& message) { engine::HostActivity::Instance()->ShowToast(message); }
    /// Attaches the link, or without one the file.
    static void ShareAndroid(const std::string& body, const std::string& subject, const std::string& url,
                             const std::string& filePath, const std::string& mimeType, bool chooser,
                             const std::string& chooserText);

    engine::Event<> onStartRecord;
    engine::Event<> onStopRecord;

private:
    void OnStart() override;
};

}  // namespace rozized
