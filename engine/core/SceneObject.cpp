/*
 * Builds scene objects, adds components to them and spreads activity changes down the hierarchy.
 * The runtime owns each object and the object owns its components. Running lifecycle hooks is left
 * to the runtime: AddComponent reports the new component and SetActive the changed object, while
 * RefreshActive only sorts affected components into two lists. Changes that searches can see also
 * drop the runtime's kept find lists.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/ComponentArena.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"

namespace Engine {

SceneObject::SceneObject(const std::string& name, Scene* scene) : Object(name), scene_(scene) {}

SceneObject::~SceneObject() = default;

void* SceneObject::operator new(std::size_t size) { return ComponentArena::New(size); }

void SceneObject::operator delete(void* p, std::size_t size) noexcept { ComponentArena::Delete(p, size); }

SceneObject* SceneObject::Create(const std::string& name) { return Create(name, Runtime::Current().ActiveScene()); }

SceneObject* SceneObject::Create(const std::string& name, Scene* scene) {
    auto& rt = Runtime::Current();
    auto* o = new SceneObject(name, scene ? scene : rt.ActiveScene());
    rt.RegisterObject(std::unique_ptr<SceneObject>(o));
    // the transform is always the first component and has no hooks
    auto* t = new Transform();
    // Creation, enabling and start are marked as done by hand, since this transform never goes
    // through OnComponentAdded.
    t->owner_ = o;
    t->type_ = &ComponentType<Transform>();
    t->seq_ = rt.NextSeq();
    t->created_ = true;
    t->live_ = true;
    t->started_ = true;
    t->enableHookRan_ = true;
    o->transform_ = t;
    o->components_.emplace_back(t);
    rt.StructureChanged(*t);
    return o;
}

Component* SceneObject::AddComponent(const ComponentTypeInfo& type) {
    if (destroyed_) {
        Debug::LogError("Cannot add " + type.name + " to destroyed object " + Name());
        return nullptr;
    }
    if (!type.create) {
        Debug::LogError("Cannot create component of abstract type " + type.name);
        return nullptr;
    }
    if (type.type == typeid(Transform)) {
        Debug::LogError("An object has exactly one transform: " + Name());
        return transform_;
    }
    Component* c = type.create();
    c->owner_ = this;
    c->type_ = &type;
    auto& rt = Runtime::Current();
    c->seq_ = rt.NextSeq();
    // Stored on the object, and the kept find lists dropped, before the runtime is told, so hooks
    // run from OnComponentAdded already see the component here.
    components_.emplace_back(c);
    rt.StructureChanged(*c);
    rt.OnComponentAdded(c);
    return c;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Runtime::Current().OnActiveChanged(this);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("Layer must be in 0..31: " + std::to_string(layer));
        return;
    }
    layer_ = layer;
}

// Compares the dynamic type, so a component of a derived class does not match its base.
Component* SceneObject::GetComponentExact(std::type_index type) const {
    for (auto& c : components_)
        if (!c->destroyed_ && std::type_index(typeid(*c)) == type) return c.get();
    return nullptr;
}

std::string SceneObject::ToString() const { return Name(); }

// Parents come before children in both lists. With parentActive true and activeSelf_ false, now is
// false: an object already inactive adds nothing, and its children are still visited with false.
void SceneObject::RefreshActive(bool parentActive, std::vector<Component*>& activated,
                                std::vector<Component*>& deactivated) {
    bool now = parentActive && activeSelf_ && !destroyed_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        Runtime::Current().StructureChanged(*this);
        for (auto& c : components_) {
            if (c.get() == transform_) continue;
            (now ? activated : deactivated).push_back(c.get());
        }
    }
    for (Transform* child : transform_->Children()) child->Owner()->RefreshActive(now, activated, deactivated);
}

}  // namespace Engine
