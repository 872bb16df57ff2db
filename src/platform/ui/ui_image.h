#pragma once

#include "platform/ui/ui_graphic.h"

namespace engine {

class Material;
class Sprite;

/// A sprite stretched over its object's area; without a sprite, a plain rectangle.
class UiImage : public UiGraphic {
public:
    /// Which share of the image `fillAmount` shows. Both kinds of sweep run clockwise.
    enum class Fill { Whole, AroundFromTop, FromBottomLeft, FromTopRight };

    static void Describe(Type<UiImage>& type);

    UiImage();
    ~UiImage() override;

    Sprite* GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = value; }
    /// Shown in place of the sprite until it is set to null again.
    void SetOverrideSprite(Ref<Sprite> value) { overrideSprite = value; }
    Sprite* ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    Material* GetMaterial() const { return material; }
    void SetMaterial(Ref<Material> value) { material = value; }
    /// Replaces a shared material by a copy that belongs to this image, and gives that.
    Material& OwnMaterial();

    /// Gives the object's UiRect the sprite's size in drawing units.
    void SetNativeSize();

    void Paint(UiPainter& painter, const Rect& area) override;

    bool keepAspect = false;
    /// Above 0: the size of the corners, which are the sprite's quarters; only its middle lines are stretched.
    float corner = 0;
    Fill fill = Fill::Whole;
    float fillAmount = 1;

private:
    void PaintSliced(UiPainter& painter, const Rect& area) const;
    void PaintSweep(UiPainter& painter, const Rect& area) const;

    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;
    Ref<Material> material;
    std::unique_ptr<Material> ownMaterial;
};

}  // namespace engine
