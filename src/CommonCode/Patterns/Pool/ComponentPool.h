#pragma once
// A pool of component copies: each copy is a copy of the template component's object, handed out as
// the component of the template's class.
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "CommonCode/Patterns/Pool/ObjectPool.h"

namespace Patterns::Pool {

class ComponentPool : public ObjectPool<Engine::Component> {
public:
    ComponentPool(Engine::Component* template_, Engine::SceneObject* root)
        : ObjectPool(template_), _root(root), _type(template_ ? template_->Type().type : typeid(void)) {
        // A component goes by its object's name.
        name_ = template_ && template_->Owner() ? template_->Owner()->Name() : std::string{};
    }

    // A component of the template's name, for a kind the template's class is (or derives from).
    bool IsAvailable(const Engine::Object* other, IPool::KindTest isKind) const override;
    void Dispose() override;
    void DespawnAll(Engine::Transform* parent);
    using ObjectPool::DespawnAll;

    // Copies every registered field (public or not) of the source's class and its bases from
    // `source` to `target`, which must be of that class or derive from it. Nothing in the game calls
    // it. A class outside the type registry, or a target of another class, copies nothing (logged).
    static void CopyClassValues(const Engine::Component* source, Engine::Component* target);

protected:
    Engine::Component* MakeCopy() override;
    void Setup(Engine::Component* copy) override { copy->Owner()->SetName(name_); }
    void Activate(Engine::Component* copy) override { copy->Owner()->SetActive(true); }
    void Deactivate(Engine::Component* copy) override;

private:
    Engine::Ref<Engine::SceneObject> _root;
    std::type_index _type;
};

}  // namespace Patterns::Pool
