/*
 * Checks three ways to reach one shared object by its type: a component that registers itself, an
 * object made or replaced through SingleObject, and an interface that some object answers. The
 * small classes return different numbers, which tell the object that was reached. A Ref turns
 * false once its object is destroyed, and that is how the tests see that something has gone.
 */
#include "platform/core/answered.h"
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
    // Removes the component alone, so the entity and whatever else it carries stay alive.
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

/// Asked from below; a component answers it.
class IDoor : public Answered<IDoor> {
public:
    virtual ~IDoor() = default;
    virtual int Number() const = 0;
};

class Door : public Component, public IDoor {
public:
    static void Describe(Type<Door>& type) { type.Field("number", &Door::number); }
    int Number() const override { return number; }

private:
    void OnCreate() override { Answer(*this); }
    int number = 0;
};
ENGINE_REGISTER(Door);

/// Asked from below; a plain object that lasts the run answers it.
class IBook : public Answered<const IBook> {
public:
    virtual ~IBook() = default;
};

class Book final : public IBook {
public:
    void Open() const { Answer(*this); }
};

using SingleInstanceTest = EngineTest;

TEST_F(SingleInstanceTest, ADuplicateThatTakesOnlyItselfAwayLeavesItsObjectAndTheFirstRegistered) {
    const Ref first = &Spawn<Keeper>("name: First\nKeeper:");
    Entity& other = Spawn("name: Other\nKeeper:");
    // Held as a Ref, since the duplicate is gone after the frames below and a plain reference
    // would dangle.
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
    // Replace destroys the former object, so references taken earlier turn empty and have to be
    // fetched again.
    EXPECT_FALSE(made);
    EXPECT_EQ(Service::Instance()->Answer(), 2);

    // Port is abstract, so nothing can be made on first use: Instance stays empty, and calling
    // through it throws until Replace.
    EXPECT_FALSE(Port::Instance());
    EXPECT_THROW(Port::Instance()->Answer(), MissingReference);
    Port::Replace(std::make_unique<LocalPort>());
    EXPECT_EQ(Port::Instance()->Answer(), 3);
}

TEST_F(SingleInstanceTest, TheLatestToAnswerIsAskedAndAComponentsAnswerGoesWithIt) {
    EXPECT_FALSE(IDoor::Current());
    Spawn("name: First\nDoor:\n  number: 1");
    const Ref second = &Spawn<Door>("name: Second\nDoor:\n  number: 2");
    EXPECT_EQ(IDoor::Current()->Number(), 2);
    DestroyNow(second->GetEntity());
    // The first door still lives but is not asked again: an earlier answer does not come back when
    // the latest one goes.
    EXPECT_FALSE(IDoor::Current());
    EXPECT_THROW(IDoor::Current()->Number(), MissingReference);

    EXPECT_EQ(IBook::Current(), nullptr);
    // Static, so that the book outlives the test and the answer it leaves behind stays valid.
    static const Book book;
    book.Open();
    EXPECT_EQ(IBook::Current(), &book);
}

}  // namespace
}  // namespace engine
