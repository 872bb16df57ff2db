/*
 * Lets developers pick recording options with sliders and a toggle, and keeps each one in
 * SavedData under its own key. On start, Bind turns the stored number into a slider position and a
 * label, then listens for moves and writes them back. The toggle shares the key fps_enabled with
 * VideoRecordingManager, which reads it in its own OnStart.
 */
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_button.h"
#include "platform/ui/widgets/ui_slider.h"
#include "services/storage/saved_data.h"

namespace rozized {
namespace {

// The place in the list gives the slider position, while `stored` is what gets saved. Reordering a
// list keeps saved settings valid; changing a stored number does not.
struct Choice {
    int stored;
    const char* name;
};

/// One slider with its label. The slider's whole positions stand for the choices.
struct SettingRow {
    static void Describe(engine::Type<SettingRow>& type) {
        type.Field("slider", &SettingRow::slider).Required();
        type.Field("label", &SettingRow::label).Required();
    }

    // With the choices 1, 2, 4, 8 and nothing saved, the fallback 4 is found at index 2, so the
    // slider goes to 2 and the label reads "AntiAliasing: 4". Moving it to 3 stores 8.
    void Bind(const char* key, int fallback, const char* title, const std::vector<Choice>& choices) const {
        const auto show = [label = label, title](const Choice& choice) {
            label->SetText(fmt::format("{}: {}", title, choice.name));
        };
        auto current = std::ranges::find(choices, SavedData::GetInt(key, fallback), &Choice::stored);
        // A saved number that is no longer offered selects the first choice, not the fallback, and
        // stays saved until the slider moves.
        if (current == choices.end()) current = choices.begin();
        slider->SetValue(static_cast<float>(current - choices.begin()));
        show(*current);
        // Added after SetValue, so setting up the slider does not save anything through this
        // handler. It copies the choices, since the caller's list is a temporary, but holds key
        // and title as bare pointers, which must outlive it as string literals do.
        slider->OnChanged.Add(label, [=](float position) {
            // The slider's range is not set here. It has to run from 0 to the last index, because
            // `at` throws beyond that.
            const Choice& choice = choices.at(engine::RoundToInt(position));
            SavedData::SetInt(key, choice.stored);
            show(choice);
        });
    }

    engine::Ref<engine::UiSlider> slider;
    engine::Ref<engine::UiLabel> label;
};

}  // namespace

/// The developers' screen for the recorder's settings.
class VideoRecordingSettings : public engine::Component {
public:
    static void Describe(engine::Type<VideoRecordingSettings>& type) {
        type.Field("antiAliasing", &VideoRecordingSettings::antiAliasing).Required();
        type.Field("filterMode", &VideoRecordingSettings::filterMode).Required();
        type.Field("format", &VideoRecordingSettings::format).Required();
        type.Field("recorderType", &VideoRecordingSettings::recorderType).Required();
        type.Field("maxResolution", &VideoRecordingSettings::maxResolution).Required();
        type.Field("fpsToggle", &VideoRecordingSettings::fpsToggle).Wire(engine::Wiring::Children).Required();
    }

private:
    void OnStart() override {
        fpsToggle->SetOn(SavedData::GetInt("fps_enabled") == 1);
        fpsToggle->OnChanged.Add(this, [](bool on) { SavedData::SetInt("fps_enabled", on); });
        antiAliasing.Bind("recording_anti_aliasing", 4, "AntiAliasing", {{1, "1"}, {2, "2"}, {4, "4"}, {8, "8"}});
        filterMode.Bind("recording_filter_mode", 1, "Filter Mode", {{0, "Nearest"}, {1, "Bilinear"}, {2, "Trilinear"}});
        format.Bind("recording_format", 0, "Format", {{0, "ARGB32"}, {1, "RGB565"}, {2, "RGBA16F"}});
        recorderType.Bind("recorder_type", 0, "Recorder", {{0, "ReplayKit"}, {1, "Gameplay"}});
        maxResolution.Bind("recording_max_resolution", 1080, "Resolution",
                           {{720, "HD_720p"}, {1080, "FHD_1080p"}, {1440, "QHD_1440p"}, {2160, "UHD_2160p"}});
        // Only the sliders are switched off. The rows are still bound, so their labels go on
        // showing the value in force.
        for (const SettingRow* row : {&antiAliasing, &filterMode, &maxResolution})
            row->slider->GetEntity().SetActive(false);
    }

    SettingRow antiAliasing;
    SettingRow filterMode;
    SettingRow format;
    SettingRow recorderType;
    SettingRow maxResolution;
    engine::Ref<engine::UiToggle> fpsToggle;
};

ENGINE_REGISTER(VideoRecordingSettings);

}  // namespace rozized
