#pragma once

#include "items/avatars/category.h"
#include "platform/core/answered.h"

namespace rozized {

/// The screen's height slider, as the outfit model's undo reads and sets it.
class IHeightSlider {
public:
    /// The height that the avatar is shown at.
    virtual float AlphaValue() const = 0;
    virtual void SetHeight(float alpha) = 0;

protected:
    ~IHeightSlider() = default;
};

/// What the outfit model needs from the dress-up screen. While one is open, catalogue entries are worn as they are
/// rather than copied, so that their icons show the colours chosen.
class IDressUpScreen : public engine::Answered<IDressUpScreen> {
public:
    /// The screen answers before it loads its avatar; this reads as null again once the screen has gone.
    using Answered::Current;

    virtual Category CurrentCategory() const = 0;
    /// That of the selected colour tab.
    virtual int SelectedColorIndex() const = 0;
    /// May be null.
    virtual IHeightSlider* HeightController() const = 0;

    virtual void OnUndoStepRecorded() = 0;
    /// For the colour tools and the effect.
    virtual void OnOutfitRandomized() = 0;
    /// For the colour tabs.
    virtual void OnOutfitUndone() = 0;

protected:
    ~IDressUpScreen() = default;
};

}  // namespace rozized
