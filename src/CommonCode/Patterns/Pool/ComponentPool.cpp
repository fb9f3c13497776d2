/*
 * Implements pooling for components by copying, parking and destroying the whole object that
 * carries them. Copies in use are listed in spawned and free ones in _despawned, both held by
 * references that may outlive their objects, hence the tests before use. A separate static helper
 * copies registered fields between two components.
 */
#include "CommonCode/Patterns/Pool/ComponentPool.h"

#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Pool {

// The kind test runs on the template, while the asked-for component is matched by its object's
// name, not its identity. Two templates whose objects share a name can thus be served by the same
// pool.
bool ComponentPool::IsAvailable(const Engine::Object* other, IPool::KindTest isKind) const {
    if (!asset || !isKind || !isKind(asset.Get())) return false;
    auto* c = dynamic_cast<const Engine::Component*>(other);
    return c && c->Owner() && c->Owner()->Name() == name_;
}

// Instantiates the template's whole object, then picks the component by the exact class recorded
// at construction.
Engine::Component* ComponentPool::MakeCopy() {
    if (!asset) return nullptr;
    Engine::SceneObject* copy = Engine::Runtime::Current().Instantiate(*asset->Owner());
    return copy->GetComponentExact(_type);
}

// Without a root the copy is still switched off but keeps its current parent.
void ComponentPool::Deactivate(Engine::Component* copy) {
    copy->Owner()->SetActive(false);
    if (_root) copy->GetTransform().SetParent(&_root->GetTransform(), false);
}

void ComponentPool::Dispose() {
    for (auto& r : spawned)
        if (r) Engine::Runtime::Current().Destroy(r->Owner());
    for (auto& r : _despawned)
        if (r) Engine::Runtime::Current().Destroy(r->Owner());
}

void ComponentPool::DespawnAll(Engine::Transform* parent) {
    // Walks a copy of the list, so a return that changes spawned cannot invalidate the loop.
    auto snapshot = spawned;
    for (auto& r : snapshot)
        if (r && r->GetTransform().Parent() == parent) DespawnObject(r.Get());
}

void ComponentPool::CopyClassValues(const Engine::Component* source, Engine::Component* target) {
    if (!source || !target) {
        Engine::Debug::LogError("[ComponentPool] CopyClassValues needs a source and a target");
        return;
    }
    const Engine::TypeInfo* from = Engine::TypeRegistry::TypeOf(*source);
    const Engine::TypeInfo* to = Engine::TypeRegistry::TypeOf(*target);
    if (!from || !to || !to->IsA(*from)) {
        Engine::Debug::LogError("[ComponentPool] CopyClassValues: " + source->Type().name + " cannot be copied onto " +
                                    target->Type().name + " (both registered, the target of the source's class)",
                                target);
        return;
    }
    // Each field is read and written through its declaring class.
    const void* sourceObject = dynamic_cast<const void*>(source);
    // A dynamic_cast to void gives the address of the complete object, the starting point from
    // which Upcast reaches the part that declares each field.
    void* targetObject = dynamic_cast<void*>(target);
    for (const Engine::FieldInfo* field : from->Fields()) {
        if (!field->IsField()) continue;
        const void* read = from->Upcast(sourceObject, field->Owner());
        void* write = to->Upcast(targetObject, field->Owner());
        if (read && write) field->CopyValue(read, write);
    }
}

}  // namespace Patterns::Pool
