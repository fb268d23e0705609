/*
 * Offers a message to each component of one object and logs an error if none answers.
 */
#include "platform/scene/message.h"

#include "platform/device/log.h"

namespace kerb {

bool SendMessage(Ref<Object> target, const Message& message) {
    bool isAnswered = false;
    // By index: an answer may add a component.
    for (size_t i = 0, count = target->Components().size(); i < count; ++i) {
        Component& component = *target->Components()[i];
        // An answer does not end the round: later components are asked too, but not those added
        // meanwhile.
        Guarded(component.Type().name, [&] { isAnswered |= component.OnMessage(message); });
    }
    if (!isAnswered) LogError("Nothing on \"{}\" answers the message \"{}\"", target->name, message.name);
    return isAnswered;
}

}  // namespace kerb
