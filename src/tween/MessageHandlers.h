#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "tween/TweenArgs.h"

namespace undercut {

/// The messages an object answers by name, as tweens send them. A message nobody handles is dropped.
class MessageHandlers : public Behaviour {
public:
    /// The parameter is null for a message sent without one.
    using Handler = std::function<void(const TweenValue* parameter)>;

    void On(std::string name, Handler handler) { handlers.insert_or_assign(std::move(name), std::move(handler)); }
    /// To the object's table, if it has one and the name is in it.
    static void Send(GameObject& receiver, std::string_view name, const TweenValue* parameter);

private:
    std::map<std::string, Handler, std::less<>> handlers;
};

}  // namespace undercut
