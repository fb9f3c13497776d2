/*
 * Maintains a slot's module list and finds or creates modules by run-time class. Initialize()
 * rebuilds the list from the object tree, while AddModule and RemoveModule change single entries.
 * Entries are handles that can go empty, so readers go through Modules(), which filters them.
 */
#include "CommonCode/Portable/UI/UISlot/UIModulesHandler.h"

#include <algorithm>

#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"

namespace Patterns::Portable::UI::UISlot {

std::vector<UIModule*> UIModulesHandler::Modules() const {
    std::vector<UIModule*> out;
    out.reserve(_modules.size());
    for (const auto& m : _modules)
        if (m) out.push_back(m.Get());
    return out;
}

void UIModulesHandler::Initialize() {
    // Own object first, then the descendants depth-first, inactive included, each once.
    std::vector<UIModule*> found;
    // The search in children may return this object's own modules again, so duplicates are dropped
    // here.
    auto add = [&found](UIModule* m) {
        if (std::find(found.begin(), found.end(), m) == found.end()) found.push_back(m);
    };
    for (UIModule* m : Owner()->GetComponents<UIModule>()) add(m);
    for (UIModule* m : Owner()->GetComponentsInChildren<UIModule>(true)) add(m);

    std::vector<Engine::Ref<UIModule>> kept;
    for (UIModule* m : found) {
        SimpleUISlot* other = m->SlotEntity();
        // Modules with no SimpleUISlot as owner are kept, as are those already owned by this slot.
        if (Engine::Exists(other) && other != static_cast<UIModule*>(this)) continue;
        kept.emplace_back(m);
    }
    // The whole list is replaced, so a module added earlier from outside this object's tree drops
    // out.
    _modules = std::move(kept);

    auto* self = dynamic_cast<SimpleUISlot*>(this);
    for (auto& m : _modules)
        if (m) m->Initialize(static_cast<UIModulesHandler*>(self));
    if (auto* own = Owner()->GetComponent<SimpleUISlot>()) _entity = own;
}

void UIModulesHandler::Initialize(const std::vector<UIModule*>& states) { InitializeModules(states); }

void UIModulesHandler::InitializeModules(const std::vector<UIModule*>& states) {
    // Only stores the handles; unlike AddModule, it binds no module to this slot.
    _modules.assign(states.begin(), states.end());
}

void UIModulesHandler::AddModule(UIModule* module) {
    if (!Engine::Exists(module)) return;
    for (auto& m : _modules)
        if (m.Get() == module) return;
    _modules.emplace_back(module);
    module->Initialize(this);
}

void UIModulesHandler::RemoveModule(UIModule* state) {
    auto it = std::find_if(_modules.begin(), _modules.end(), [state](const auto& m) { return m.Get() == state; });
    // The handle of a destroyed module also reads as null, so a null argument could match one; the
    // second test stops it before the call on state.
    if (it == _modules.end() || !state) return;
    _modules.erase(it);
    state->Initialize(static_cast<UIModulesHandler*>(nullptr));
}

void UIModulesHandler::Clear() {
    UIModulesHandler* ownOwner = StoredEntity();
    // Modules() returns a separate vector, so a Clear() that changes the list does not disturb
    // this loop.
    for (UIModule* m : Modules()) {
        // The list can contain the slot itself, and clearing it or its owner from here could
        // recurse without end.
        if (m == this || m == ownOwner) continue;
        m->Clear();
    }
}

UIModule* UIModulesHandler::Find(const Engine::ComponentTypeInfo& type) {
    auto match = [&type](Engine::SceneObject* o) -> UIModule* {
        // Compares the exact class, so a module of a derived class does not match.
        for (auto& c : o->Components())
            if (c->Type().type == type.type && c->Alive()) return dynamic_cast<UIModule*>(c.get());
        return nullptr;
    };
    if (UIModule* m = match(Owner())) return m;
    // Children are stacked in reverse so that the first is popped first: for A with child B, then
    // C, the visit order is A, B, C.
    std::vector<Engine::Transform*> stack(Owner()->GetTransform().Children().rbegin(),
                                          Owner()->GetTransform().Children().rend());
    while (!stack.empty()) {
        Engine::Transform* t = stack.back();
        stack.pop_back();
        // Skips the whole branch below an inactive object; the slot's own object was matched above
        // without this test.
        if (!t->Owner()->ActiveInHierarchy()) continue;
        if (UIModule* m = match(t->Owner())) return m;
        for (auto it = t->Children().rbegin(); it != t->Children().rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

UIModule* UIModulesHandler::Create(const Engine::ComponentTypeInfo& type) {
    if (!type.create) {
        Engine::Debug::LogError(type.name, this);
        return nullptr;
    }
    // Only module classes may be added through this path.
    std::unique_ptr<Engine::Component> probe(type.create());
    // The class is tested on a throwaway instance, so a wrong type never gets attached to the
    // object.
    if (!dynamic_cast<UIModule*>(probe.get())) {
        Engine::Debug::LogError(type.name, this);
        return nullptr;
    }
    probe.reset();
    auto* m = dynamic_cast<UIModule*>(Owner()->AddComponent(type));
    if (m) {
        // The module's OnCreate may already have listed it through AddModule, so it is appended
        // only when absent.
        bool listed = false;
        for (auto& r : _modules) listed = listed || r.Get() == m;
        if (!listed) _modules.emplace_back(m);
    }
    return m;
}

}  // namespace Patterns::Portable::UI::UISlot
