#include "platform/core/single_object.h"
#include "platform/scene/singleton_behaviour.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A manager that shares its object with others, so that a second one takes only itself away.
class Keeper : public SingletonBehaviour<Keeper> {
public:
    static void Describe(Type<Keeper>&) {}

private:
    void DropDuplicate() override { DestroyComponent(*this); }
};
ENGINE_REGISTER(Keeper);

class Service : public SingleObject<Service> {
public:
    virtual int Answer() const { return 1; }
};

class StandIn : public Service {
public:
    int Answer() const override { return 2; }
};

/// Has no form of its own until one is put in place.
class Port : public SingleObject<Port> {
public:
    virtual int Answer() const = 0;
};

class LocalPort : public Port {
public:
    int Answer() const override { return 3; }
};

using SingleInstanceTest = EngineTest;

TEST_F(SingleInstanceTest, ADuplicateThatTakesOnlyItselfAwayLeavesItsObjectAndTheFirstRegistered) {
    const Ref first = &Spawn<Keeper>("name: First\nKeeper:");
    Entity& other = Spawn("name: Other\nKeeper:");
    const Ref second = other.GetComponent<Keeper>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(other.IsAlive());
    EXPECT_EQ(Keeper::Instance(), first);
    DestroyNow(first->GetEntity());
    EXPECT_FALSE(Keeper::Instance());
}

TEST_F(SingleInstanceTest, AServiceIsMadeOnFirstUseAndAReplacementTakesItsPlace) {
    const Ref<Service> made = Service::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(Service::Instance(), made);
    EXPECT_EQ(made->Answer(), 1);

    Service::Replace(std::make_unique<StandIn>());
    EXPECT_FALSE(made);
    EXPECT_EQ(Service::Instance()->Answer(), 2);

    EXPECT_FALSE(Port::Instance());
    EXPECT_THROW(Port::Instance()->Answer(), MissingReference);
    Port::Replace(std::make_unique<LocalPort>());
    EXPECT_EQ(Port::Instance()->Answer(), 3);
}

}  // namespace
}  // namespace engine
