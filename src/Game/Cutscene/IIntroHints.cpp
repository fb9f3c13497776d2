/*
 * Keeps one component reference in a function-local static and casts it at each lookup, so a
 * component without the interface gives null.
 */
#include "Game/Cutscene/IIntroHints.h"

namespace Game::Cutscene {

Engine::Ref<Engine::Component>& IIntroHints::Registered() {
    static Engine::Ref<Engine::Component> owner;
    return owner;
}

void IIntroHints::Register(Engine::Component* owner) { Registered() = owner; }

void IIntroHints::Unregister(const Engine::Component* owner) {
    // A late call from an older owner must not clear a newer registration.
    if (Registered().Get() == owner) Registered() = nullptr;
}

IIntroHints* IIntroHints::Current() { return dynamic_cast<IIntroHints*>(Registered().Get()); }

}  // namespace Game::Cutscene
