/*
 * Writes one log line each time the action starts with an item, and filters no item out.
 */
#include "foundation/logging/log.h"
#include "items/model/item_base.h"
#include "platform/assets/not_placed.h"

namespace rozized {

/// A debugging aid: logs each item that it meets.
class ActionLogMessage : public ActionBase {
public:
    static void Describe(engine::Type<ActionLogMessage>& type) {
        type.Base<ActionBase>();
        type.Field("message", &ActionLogMessage::message);
    }

    bool CanInteractWith(ItemBase&) override { return true; }
    void StartAction(ItemBase& item) override {
        // With the default message, an item named Cup gives "ActionLogMessage | Cup".
        Log::Message(message + " | " + item.Name(), Colors::lightGreen, &item);
    }
    void StopAction(ItemBase&) override {}

private:
    // Set a different text on each object to tell their lines apart.
    std::string message = "ActionLogMessage";
};

ENGINE_REGISTER(ActionLogMessage);
ENGINE_NOT_PLACED(ActionLogMessage, "a debugging aid");

}  // namespace rozized
