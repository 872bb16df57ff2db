/*
 * Send moves the three strings into a posted task, so nothing of the caller's is needed later; the
 * task looks up the entity and calls the method on its components.
 */
#include "platform/scene/messages.h"

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/component.h"
#include "platform/scene/scenes.h"

namespace engine {

void Messages::Send(std::string objectName, std::string methodName, std::string text) {
    Application::Post([objectName = std::move(objectName), methodName = std::move(methodName), text = std::move(text)] {
        Entity* target = Scenes::FindEntity(objectName);
        if (!target) return;
        const Node argument(text);
        // The list may change under a call: take the components as they are now.
        std::vector<Ref<Component>> receivers;
        for (Component* component : target->Components()) receivers.emplace_back(component);
        for (const Ref<Component>& receiver : receivers) {
            // An earlier receiver's method may have destroyed this one, which empties its Ref.
            if (!receiver) continue;
            Guard(receiver.Get(), [&] { CallMethod(*receiver, methodName, {&argument, 1}); });
        }
    });
}

}  // namespace engine
