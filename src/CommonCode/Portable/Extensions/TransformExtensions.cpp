/*
 * Searches transform hierarchies by name or exact component type, and sets layers on them.
 * Searches go depth-first and stop at the first match, testing an object before its children.
 * Public entry points check that their starting object exists before touching it.
 */
#include "CommonCode/Portable/Extensions/TransformExtensions.h"

#include <cctype>

#include "engine/log/Debug.h"

namespace Extensions {

namespace {
bool Contains(const std::string& text, const std::string& part, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return text.find(part) != std::string::npos;
    // Takes its argument by value, so lowering works on copies and the caller's strings stay
    // unchanged.
    auto lower = [](std::string s) {
        // The unsigned char cast is needed because std::tolower is undefined for negative values
        // other than EOF.
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    return lower(text).find(lower(part)) != std::string::npos;
}

Engine::Component* FindExactInChildren(const Engine::SceneObject* o, std::type_index type) {
    // An inactive object ends the search for its whole subtree, since nothing below it can be
    // active in the hierarchy.
    if (!o->ActiveInHierarchy()) return nullptr;
    if (auto* c = o->GetComponentExact(type)) return c;
    for (Engine::Transform* child : o->GetTransform().Children())
        if (auto* c = FindExactInChildren(child->Owner(), type)) return c;
    return nullptr;
}
}  // namespace

std::vector<Engine::Transform*> TransformExtensions::GetAllChildren(const Engine::Transform* transform) {
    if (!Engine::Exists(transform)) return {};
    return transform->Children();
}

Engine::Transform* TransformExtensions::FindChildContainsName(Engine::Transform* target, const std::string& name,
                                                              StringComparison comparison) {
    if (!Engine::Exists(target)) return nullptr;
    if (Contains(target->Owner()->Name(), name, comparison)) return target;
    // A match deep under the first child wins over a match that is itself the second child.
    for (Engine::Transform* child : target->Children())
        if (auto* found = FindChildContainsName(child, name, comparison)) return found;
    return nullptr;
}

Engine::Component* TransformExtensions::FindChildOrCreateComponent(const Engine::Component* root,
                                                                   const Engine::ComponentTypeInfo& type) {
    if (!Engine::Exists(root)) {
        LogMissingRoot();
        return nullptr;
    }
    // The root is tested directly first because FindExactInChildren turns away an inactive object;
    // without this, an inactive root would get a second component of the same type.
    if (auto* c = root->Owner()->GetComponentExact(type.type)) return c;
    if (auto* c = FindExactInChildren(root->Owner(), type.type)) return c;
    return root->Owner()->AddComponent(type);
}

// Shared with the template overload in the header, so both report a missing root with the same
// text.
void TransformExtensions::LogMissingRoot() {
    Engine::Debug::LogError("[TransformExtensions] -> FindChildOrCreateComponent root == null");
}

void TransformExtensions::SetLayer(Engine::SceneObject* go, int layer) {
    if (!Engine::Exists(go)) return;
    go->SetLayer(layer);
    for (Engine::Transform* child : go->GetTransform().Children()) child->Owner()->SetLayer(layer);
}

void TransformExtensions::SetLayerRecursive(Engine::SceneObject* go, int layer) {
    if (!Engine::Exists(go)) return;
    go->SetLayer(layer);
    // Activity is not tested here, which is how inactive descendants get the layer too.
    for (Engine::Transform* child : go->GetTransform().Children()) SetLayerRecursive(child->Owner(), layer);
}

void TransformExtensions::SetLayerRecursively(Engine::SceneObject* go, int layerNumber) {
    SetLayerRecursive(go, layerNumber);
}

}  // namespace Extensions
