/*
 * Checks that a singleton guards its place and that pools hand out returned objects again.
 * Products go round in a loop: taken from the factory or pooler, used, given back and taken again.
 * Identity is compared by address to tell reuse from a new object.
 */
#include "foundation/factories/main_factory.h"
#include "foundation/pools/generic_object_pooler.h"
#include "platform/audio/audio_source.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using engine::AudioSource;
using engine::Ref;

class PoolsTest : public engine::EngineTest {
protected:
    // Defines the Spark template before a test body runs, as the factory and pooler tests look it
    // up by name.
    PoolsTest() { engine::Content::Define("templates/Spark.yaml", "AudioSource:\nGenericObjectPoolerHelper:"); }
};

TEST_F(PoolsTest, TheFirstSingletonStaysAndADuplicateDestroysItself) {
    // Ref turns false once its object is destroyed, which a plain reference could not show.
    const Ref first = &Spawn<MainFactory>("MainFactory:");
    const Ref second = &Spawn<MainFactory>("MainFactory:");
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(MainFactory::Instance(), first);
    engine::DestroyNow(first->GetEntity());
    EXPECT_FALSE(MainFactory::Instance());
}

TEST_F(PoolsTest, ProductsComeBackOldestFirstAndWithinTheLimit) {
    auto& factory = Spawn<MainFactory>("MainFactory:");
    AudioSource& prefab = *engine::Template<AudioSource>("Spark");
    EXPECT_EQ(factory.TryGetPrefabProduct(prefab, 0), nullptr);
    AudioSource& a = factory.GetPrefabProduct(prefab);
    AudioSource& b = factory.GetPrefabProduct(prefab);
    EXPECT_EQ(factory.TryGetPrefabProduct(prefab, 2), nullptr);

    // Freed as b, a and a again. The repeated free must not queue a twice, or the third request
    // below would return it instead of nullptr.
    for (AudioSource* product : {&b, &a, &a}) factory.MakePrefabProductFree(*product);
    EXPECT_EQ(a.GetEntity().Parent(), &factory.GetEntity());
    EXPECT_EQ(factory.TryGetPrefabProduct(prefab, 2), &b);
    EXPECT_EQ(factory.TryGetPrefabProduct(prefab, 2), &a);
    EXPECT_EQ(factory.TryGetPrefabProduct(prefab, 2), nullptr);

    factory.MakePrefabProductFree(Spawn<AudioSource>("{name: Stranger, AudioSource: }"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("prefab reference not found Stranger")));

    auto& text = factory.GetClassProduct<std::string>();
    EXPECT_NE(&factory.GetClassProduct<std::string>(), &text);
    factory.MakeClassProductFree(text);
    EXPECT_EQ(&factory.GetClassProduct<std::string>(), &text);
}

TEST_F(PoolsTest, ADisabledCopyReturnsAndGetsItsScaleBack) {
    auto& pool = Spawn<GenericObjectPooler>("GenericObjectPooler: Spark");
    engine::Entity& spark = pool.GetPooledObject();
    for (int round = 0; round < 2; ++round) {
        spark.SetActive(true);
        spark.SetLocalScale(engine::Vec3(3));
        spark.SetActive(false);
        EXPECT_EQ(&pool.GetPooledObject(), &spark);
        EXPECT_EQ(spark.LocalScale().x, 1);
    }
    // The last round took spark out and has not given it back, so the pool must supply another.
    EXPECT_NE(&pool.GetPooledObject(), &spark);
}

}  // namespace
}  // namespace rozized
