#pragma once
// An event channel kept in a settings asset: senders and receivers share only the asset.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"

namespace Effects::ScriptableEvents {

template <class T = void>
class ScriptableEvent;

class AbstractScriptableEvent : public Engine::Object {
public:
    using Engine::Object::Object;
    virtual void Invoke() = 0;

    // This event as a ScriptableEvent<M>, or none.
    template <class M>
    ScriptableEvent<M>* CanCast() {
        return dynamic_cast<ScriptableEvent<M>*>(this);
    }
    // As CanCast, but logs when the event is of another kind.
    template <class M>
    ScriptableEvent<M>* Cast() {
        auto* e = CanCast<M>();
        if (!e)
            Engine::Debug::LogError("[AbstractScriptableEvent] Can not be casted : " +
                                    Engine::detail::TypeDisplayName(typeid(M)));
        return e;
    }
    template <class M>
    void CastInvoke(M data);
};

}  // namespace Effects::ScriptableEvents
