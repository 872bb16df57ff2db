/*
 * Pins the binary format of saved outfit items byte for byte and checks that lists and single
 * items survive a round trip. It also sets apart a missing file from a damaged one.
 */
#include "dressup/records/dress_up_data_binary_serializer.h"

#include "support/engine_test.h"

namespace rozized {
namespace {

using namespace std::string_literals;
using Serializer = DressUpDataBinarySerializer;
using OutfitFileTest = engine::EngineTest;

TEST_F(OutfitFileTest, AListHasItsDocumentedBytesAndReadsBackAsAResource) {
    // The 130-character id is there because its length no longer fits in seven bits and so takes
    // two bytes, where the short ids need one.
    const std::vector<DressUpItemData> items{{"é", Category::Hat, {{"red", 0.5f, 1}}},
                                             {std::string(130, 'x'), Category::Top, {}}};
    const std::string folder = engine::Application::PersistentDataPath() + "/export";
    Serializer::SaveData(items, folder);

    const std::string bytes = *engine::files::Read(folder + "/items.bytes");
    // The s suffix keeps the zero bytes inside the literal; a plain C string would end at the
    // first one.
    EXPECT_EQ(bytes, "\2\0\0\0\2é\x11\0\0\0\1\0\0\0\3red\0\0\0\x3f\1\0\0\0\x82\1"s + std::string(130, 'x') +
                         "\2\0\0\0\0\0\0\0"s);
    engine::Content::Define("defaults/Avatars/Avatar_Whole/items.bytes", bytes);
    // One byte short must throw, not yield a shorter list, whereas an unknown avatar gives an
    // empty list and a log message.
    engine::Content::Define("defaults/Avatars/Avatar_Cut/items.bytes", bytes.substr(0, bytes.size() - 1));
    EXPECT_EQ(Serializer::LoadDataAll("Avatar_Whole"), items);
    EXPECT_THROW(Serializer::LoadDataAll("Avatar_Cut"), std::runtime_error);
    EXPECT_TRUE(Serializer::LoadDataAll("Avatar_Nobody").empty());
    EXPECT_TRUE(Logged("Binary file not found. CustomData/Avatars/Avatar_Nobody/items"));
}

TEST_F(OutfitFileTest, ASingleItemReadsBack) {
    const DressUpItemData item("hat_cap", Category::Hat, {{"red", -0.25f, 0}});
    // Saving takes folder and name apart, loading takes the full path without an extension.
    const std::string path = engine::Application::PersistentDataPath() + "/hats/cap";
    EXPECT_EQ(Serializer::LoadData(path), std::nullopt);
    Serializer::SaveData(item, "hats", "cap");
    EXPECT_EQ(Serializer::LoadData(path), item);
}

}  // namespace
}  // namespace rozized
