#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/single_object.h"

namespace engine {

/// What a phone's window offers: permissions, a screen recorder, short notices and sharing. This base class is the
/// desktop's: it grants nothing, records nothing, and writes notices and shares to the log.
class HostActivity : public SingleObject<HostActivity> {
public:
    enum class Answer { Allow, Deny, DenyAndNeverAskAgain };

    struct VideoSetup {
        int width = 0;
        int height = 0;
        int bitRate = 0;
        int framesPerSecond = 0;
        bool withSound = false;
        std::string encoder;
    };
    struct Shared {
        std::string mimeType;
        std::string subject;
        std::string text;
        /// A URI, or empty.
        std::string attachment;
        bool showChooser = false;
        std::string chooserTitle;
    };

    virtual ~HostActivity() = default;

    virtual bool HasPermission(const std::string& /*name*/) { return false; }
    /// Answers on the main thread, in a later frame.
    virtual void RequestPermission(const std::string& name, std::function<void(Answer)> onAnswer);

    /// `onMessage` is told "start_record", "stop_record" or "init_record_error", on the main thread.
    virtual void SetUpVideo(const VideoSetup&, std::function<void(const std::string&)> /*onMessage*/) {}
    virtual void StartRecording() {}
    virtual void StopRecording() {}

    virtual void ShowToast(const std::string& message);
    virtual void Share(const Shared& shared);
};

}  // namespace engine
