#pragma once

#include "platform/scene/component.h"

namespace engine {
class Material;
class Sprite;
class UiImage;
class UiRect;
}  // namespace engine

namespace rozized {

class DecorItemSO;
struct DecorAttachmentData;

/// One picture of a catalogue icon, laid out from its entry's icon data. Its object carries the picture's image.
class DecorItemIconPartBase : public engine::Component {
public:
    /// Pictures whose names hold this keep their colour.
    static constexpr auto EYELASH_IMAGE_NAME = "lash";

    static void Describe(engine::Type<DecorItemIconPartBase>& type);

    /// Recolours the picture with the base or the highlight material, where the part takes colours at all.
    virtual void UpdateColorPalette(engine::Material* /*base*/, engine::Material* /*highlight*/) {}
    /// Lays the part out; with `loadSprite` it also takes the picture and its colour.
    virtual void UpdateIconPart(const DecorAttachmentData& attachment, const DecorItemSO& item, bool loadSprite);

    void EnableImage();
    /// Clears the picture and its material, and hides it.
    void ResetImage();
    engine::Sprite* GetImageSprite() const;
    void SetImageSprite(engine::Sprite* sprite);
    void SetImageMaterial(engine::Material* material);
    void SetImagesNativeSize();
    engine::Vec3 GetImagesLocalScale() const;
    void SetImagesLocalScale(engine::Vec3 scale);

    engine::UiImage& Image() const { return *image; }
    engine::UiRect& RectTransform() const { return *rectTransform; }
    bool IsImmutableColor() const { return ColorIndex == -1; }

    bool IsHighlight = false;
    /// The entry's palette that the part takes; -1 keeps the layout's material.
    int ColorIndex = -1;
    /// Its place among the icon's parts, back to front.
    int ChildIndex = 0;

protected:
    /// The turn of the picture from its layout's angles.
    virtual engine::Vec3 Rotation(float rotationY, float rotationZ) const = 0;
    /// Whether a palette of the entry colours the picture as it is built.
    virtual bool TakesPaletteMaterial() const = 0;

private:
    engine::Ref<engine::UiImage> image;
    engine::Ref<engine::UiRect> rectTransform;
};

/// A flat picture: it turns only in the picture's plane, and takes the entry's palette itself.
class DecorItemIconPartPNG : public DecorItemIconPartBase {
public:
    static void Describe(engine::Type<DecorItemIconPartPNG>& type);

    /// Only while the part is shown, stands for the colour tab that is selected, and is no eyelash.
    void UpdateColorPalette(engine::Material* base, engine::Material* highlight) override;

protected:
    engine::Vec3 Rotation(float /*rotationY*/, float rotationZ) const override { return {0, 0, rotationZ}; }
    bool TakesPaletteMaterial() const override { return true; }
};

/// A drawing, which may also be turned about the vertical axis. The icon colours it through its paintable surfaces.
class DecorItemIconPartSVG : public DecorItemIconPartBase {
public:
    static void Describe(engine::Type<DecorItemIconPartSVG>& type);

protected:
    engine::Vec3 Rotation(float rotationY, float rotationZ) const override { return {0, rotationY, rotationZ}; }
    bool TakesPaletteMaterial() const override { return false; }
};

}  // namespace rozized
