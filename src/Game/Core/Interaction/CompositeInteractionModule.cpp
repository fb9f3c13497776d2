/*
 * Answers the interaction contract for a whole group by asking its members, held as handles that
 * turn empty when a member is destroyed. Duration and use go to one member, the activity queries
 * to all live ones. Empty handles are skipped everywhere except in GetAllActive, which removes
 * them and gives no list for that call.
 */
#include "Game/Core/Interaction/CompositeInteractionModule.h"

#include <stdexcept>

#include "engine/log/Debug.h"

namespace Game::Interaction {

// Takes list order only and does not ask IsActive; InteractTime and Use share it, so the duration
// and the action come from the same member while the list is unchanged.
InteractableModule* CompositeInteractionModule::FirstMember() const {
    for (const auto& member : _modules)
        if (InteractableModule* module = member.Get()) return module;
    return nullptr;
}

float CompositeInteractionModule::InteractTime() {
    InteractableModule* first = FirstMember();
    return first ? first->InteractTime() : 0.0f;
}

bool CompositeInteractionModule::IsActive() {
    if (!Enabled() || !Owner() || !Owner()->ActiveInHierarchy()) return false;
    for (const auto& member : _modules)
        if (InteractableModule* module = member.Get(); module && module->IsActive()) return true;
    return false;
}

void CompositeInteractionModule::SetIsActive(bool) { throw std::logic_error(""); }

void CompositeInteractionModule::Use() {
    if (InteractableModule* first = FirstMember()) first->Use();
}

int CompositeInteractionModule::ActiveCount() {
    int count = 0;
    for (const auto& member : _modules)
        if (InteractableModule* module = member.Get(); module && module->IsActive()) ++count;
    return count;
}

std::optional<std::vector<InteractableModule*>> CompositeInteractionModule::GetAllActive() {
    const std::string name = Owner() ? Owner()->Name() : std::string();
    // With three members, one destroyed, this call returns nullopt and the next checks the
    // remaining two. An empty vector instead means that no member is active.
    if (std::erase_if(_modules, [](const Engine::Ref<InteractableModule>& m) { return !m; }) > 0) {
        Engine::Debug::LogError("InteractableManagerModule Null Module " + name, this);
        return std::nullopt;
    }
    std::vector<InteractableModule*> active;
    for (const auto& member : _modules)
        if (member->IsActive()) active.push_back(member.Get());
    return active;
}

void CompositeInteractionModule::Find() {
    _modules.clear();
    if (!Owner()) return;
    // The search also yields this composite; as its own member it would disable itself and
    // IsActive would call itself without end.
    for (InteractableModule* module : Owner()->GetComponents<InteractableModule>())
        if (!IsSelf(module)) {
            _modules.emplace_back(module);
            module->SetEnabled(false);
        }
}

ENGINE_TYPE(CompositeInteractionModule, "Game.Interaction.CompositeInteractionModule").Base<InteractableModule>();

}  // namespace Game::Interaction
