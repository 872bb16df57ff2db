/*
 * Sends texts by object and method name, from a second thread and from the main one, and checks
 * that they arrive only when frames run.
 */
#include "platform/scene/messages.h"

#include <thread>

#include "support/engine_test.h"

namespace engine {
namespace {

class Mailbox : public Component {
public:
    // Messages find the method by this name, so it must match the one given to Send.
    static void Describe(Type<Mailbox>& type) { type.Method("Deliver", &Mailbox::Deliver); }

    void Deliver(std::string text) { received.push_back(std::move(text)); }

    std::vector<std::string> received;
};
ENGINE_REGISTER(Mailbox);

using MessagesTest = EngineTest;

TEST_F(MessagesTest, AMessageReachesTheNamedObjectOnTheMainThreadInTheNextFrame) {
    Mailbox& box = Spawn<Mailbox>("name: Post\nMailbox:");
    Mailbox& other = Spawn<Mailbox>("name: Elsewhere\nMailbox:");
    std::thread sender([] { Messages::Send("Post", "Deliver", "from afar"); });
    // Joining before the next Send fixes the order in which the texts must arrive.
    sender.join();
    Messages::Send("Post", "Deliver", "");
    Messages::Send("Post", "NoSuchMethod", "ignored");
    Messages::Send("Nobody", "Deliver", "ignored");
    EXPECT_TRUE(box.received.empty());

    RunFrames();
    EXPECT_THAT(box.received, testing::ElementsAre("from afar", ""));
    EXPECT_TRUE(other.received.empty());
}

}  // namespace
}  // namespace engine
