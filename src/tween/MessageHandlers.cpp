/*
 * Looks up a message by name in the receiver's own table and calls its handler, doing nothing when
 * the table or the name is missing.
 */
#include "tween/MessageHandlers.h"

#include "engine/scene/GameObject.h"

namespace undercut {

void MessageHandlers::Send(GameObject& receiver, std::string_view name, const TweenValue* parameter) {
    const MessageHandlers* table = receiver.GetComponent<MessageHandlers>();
    if (!table) return;
    const auto found = table->handlers.find(name);
    if (found == table->handlers.end()) return;
    const Handler handler = found->second;  // The call may change the table.
    handler(parameter);
}

}  // namespace undercut
