#pragma once

namespace rozized {

/// An item whose picture on a button of the picker is drawn at a scale of its own, beside the others. Its action
/// answers.
class IPickerPictureScale {
public:
    virtual ~IPickerPictureScale() = default;

    /// Times the scale at which every picture fills its button.
    virtual float PickerPictureScale() const = 0;
};

}  // namespace rozized
