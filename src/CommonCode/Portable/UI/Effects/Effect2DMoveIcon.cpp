#include "CommonCode/Portable/UI/Effects/Effect2DMoveIcon.h"

#include <memory>

#include "engine/log/Debug.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/UI/Effects/ButtonDynamic.h"
#include "CommonCode/Portable/UI/Effects/IconDynamic.h"

namespace Patterns::Portable::UI::Effects {

IconDynamic* Effect2DMoveIcon::Init(const Effect2DMoveIconArgs& args, Engine::SceneObject* iconPrefab) {
    auto* pool = Patterns::Pool::SmartPool::Instance();
    Engine::Transform* parent = canvas ? &canvas->GetTransform() : nullptr;
    Engine::SceneObject* copy = pool->Spawn(iconPrefab, parent, Engine::Vector3(1, 1, 1));
    if (!copy) return nullptr;
    auto* icon = copy->GetComponent<IconDynamic>();
    if (!icon) {
        Engine::Debug::LogError("[Effect2DMoveIcon] The icon template has no IconDynamic", this);
        pool->Despawn(copy);
        return nullptr;
    }
    // One return per flight: a copy taken again from the pool gets a fresh handler, not a second one.
    auto token = std::make_shared<Engine::EventToken>();
    *token = icon->Arrived.Add([icon, token](Engine::SceneObject* arrived) {
        icon->Arrived.Remove(*token);
        Patterns::Pool::SmartPool::Instance()->Despawn(arrived);
    });
    icon->Init(args, destination.Get(), speed, canvas.Get(), Duration, ScaleFinish);
    return icon;
}

void Effect2DMoveIcon::Init(Engine::SceneObject* go, const Engine::Vector2& viewportPosition,
                            Engine::Transform* destination_, float scaleStart, float scaleFinish) {
    if (!Engine::Exists(go)) {
        Engine::Debug::LogError("Null Object", this);
        return;
    }
    auto* dynamic = go->GetComponent<ButtonDynamic>();
    if (!dynamic) dynamic = go->AddComponent<ButtonDynamic>();
    dynamic->Init(viewportPosition, destination_, speedButton, canvas.Get(), ButtonDuration, scaleStart, scaleFinish);
}

}  // namespace Patterns::Portable::UI::Effects
