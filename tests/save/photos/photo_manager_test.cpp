/*
 * Each test puts a PNG straight into the photo folder under the persistent data path, then lets
 * the game code work on it. The first one damages the file and looks at the picture shown and the
 * warning logged. The second listens to the storage layer through its fault hook and compares the
 * disk steps of one copy with the order they must have.
 */
#include "save/photos/photo_manager.h"

#include "actions/pictures/click_view_photo.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "save/photos/photo_file_info_so.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;
using PhotoFiles = ItemTest;

TEST_F(PhotoFiles, ADamagedPhotoShowsThePictureItStartedWithAndSaysSo) {
    Spawn("{name: Photos, PhotoManager: {capturePictureSettings: PhotoCapture}}");
    const std::string path = Application::PersistentDataPath() + "/Photos/ZozUdiZivide/booth_photo0.png";
    std::string damaged = Texture({8, 4}).ToPng();
    // One altered byte in the middle leaves the length and the signature at the front as they
    // were, so the file is found and only its content is bad.
    damaged[damaged.size() / 2] ^= 0x55;
    files::WriteAtomically(path, damaged);

    ItemDraggable& print = Shipped("I_6132_0_BoothPhoto", {0, kGround});
    Part<ClickViewPhoto>(print).SetPicture("booth_photo0");
    const Entity& shot = *print.GetEntity().Find("Visual/Shot");
    EXPECT_EQ(shot.GetComponent<SpriteRenderer>()->GetSprite(), Assets::Find<Sprite>("photos/booth_photo"));
    EXPECT_EQ(Warned("booth_photo0.png cannot be read"), 1);
    EXPECT_EQ(Warned(""), 1);
}

TEST_F(PhotoFiles, ACopyOfAPhotoIsOnTheDiskFileAndFolderBeforeItsRecordCanBeWritten) {
    auto& photos =
        *Spawn("{name: Photos, PhotoManager: {capturePictureSettings: PhotoCapture}}").GetComponent<PhotoManager>();
    const std::string folder = Application::PersistentDataPath() + "/Photos/ZozUdiZivide";
    files::WriteAtomically(folder + "/booth_photo.png", Texture({8, 4}).ToPng());
    std::vector<std::pair<files::Step, std::string>> steps;
    files::SetFaultHook([&](files::Step step, const std::string& at) {
        steps.emplace_back(step, at);
        // Zero injects no error: the hook just listens, and the copy really reaches the disk for
        // the last check.
        return 0;
    });
    const auto slots = Assets::All<PhotoFileInfoSO>("data/photos");
    const auto booth = std::ranges::find_if(slots, [](const auto* slot) { return slot->FileName == "booth_photo"; });
    ASSERT_NE(booth, slots.end());
    photos.CopyPhotoFile(**booth, "booth_photo7", false);
    // The hook refers to the local list, so it comes off before that list goes away.
    files::SetFaultHook(nullptr);
    const std::string copy = folder + "/booth_photo7.png";
    // The bytes are synced under the partial name before the rename, so the final name cannot
    // stand for half a photo; syncing the folder then makes the name itself last.
    EXPECT_THAT(steps, testing::ElementsAre(testing::Pair(files::Step::Write, copy + ".partial"),
                                            testing::Pair(files::Step::Sync, copy + ".partial"),
                                            testing::Pair(files::Step::Rename, copy),
                                            testing::Pair(files::Step::Sync, folder)));
    EXPECT_EQ(files::Read(copy), files::Read(folder + "/booth_photo.png"));
}

}  // namespace
}  // namespace rozized
