#include "save/photos/photo_manager.h"

#include "actions/pictures/click_view_photo.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;
using PhotoFiles = ItemTest;

TEST_F(PhotoFiles, ADamagedPhotoShowsThePictureItStartedWithAndSaysSo) {
    Spawn("{name: Photos, PhotoManager: {capturePictureSettings: PhotoCapture}}");
    const std::string path = Application::PersistentDataPath() + "/Photos/ZozUdiZivide/booth_photo0.png";
    std::string damaged = Texture({8, 4}).ToPng();
    damaged[damaged.size() / 2] ^= 0x55;
    files::WriteAtomically(path, damaged);

    ItemDraggable& print = Shipped("I_6132_0_BoothPhoto", {0, kGround});
    Part<ClickViewPhoto>(print).SetPicture("booth_photo0");
    const Entity& shot = *print.GetEntity().Find("Visual/Shot");
    EXPECT_EQ(shot.GetComponent<SpriteRenderer>()->GetSprite(), Assets::Find<Sprite>("photos/booth_photo"));
    EXPECT_EQ(Warned("booth_photo0.png cannot be read"), 1);
    EXPECT_EQ(Warned(""), 1);
}

}  // namespace
}  // namespace rozized
