#include "CommonCode/Patterns/Pool/ComponentPool.h"

#include "engine/core/Runtime.h"

namespace Patterns::Pool {

bool ComponentPool::IsAvailable(const Engine::Object* other, IPool::KindTest isKind) const {
    if (!asset || !isKind || !isKind(asset.Get())) return false;
    auto* c = dynamic_cast<const Engine::Component*>(other);
    return c && c->Owner() && c->Owner()->Name() == name_;
}

Engine::Component* ComponentPool::MakeCopy() {
    if (!asset) return nullptr;
    Engine::SceneObject* copy = Engine::Runtime::Current().Instantiate(*asset->Owner());
    return copy->GetComponentExact(_type);
}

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
    auto snapshot = spawned;
    for (auto& r : snapshot)
        if (r && r->GetTransform().Parent() == parent) DespawnObject(r.Get());
}

}  // namespace Patterns::Pool
