/*
 * Finds the nearest drop source whose table holds one of the requested items and shows the
 * matching sources with a ring that grows from the player. Find() picks the candidates and reports
 * the result, then hands the list to the Circle() routine. Circle() widens the ring frame by
 * frame, starts Beam() for sources it passes to light their outline for a while, and ends by
 * fading the outline colour through Progress(). The routines reach the renderer through the
 * settings and materials of two shared render features.
 */
#include "Game/Drop/DropScanner.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Portable/Extensions/TransformExtensions.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Humanoid/LookTargetBehaviour.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/ECS/Systems/DropSystem.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "engine/time/Time.h"
#include "engine/log/Debug.h"
#include "engine/render/Shader.h"

namespace Game::Drop {

using Extensions::TransformExtensions;

int DropScanner::_ScanDistance() {
    static const int id = Engine::Shader::PropertyToID("_ScanDistance");
    return id;
}

int DropScanner::_Color() {
    static const int id = Engine::Shader::PropertyToID("_Color");
    return id;
}

// Fills only what is still unset, with the first feature of each type. Running at each non-empty
// Find() lets a feature that was missing earlier be picked up later.
void DropScanner::ResolveFeatures() {
    for (const auto& feature : Engine::RenderPipeline::Features()) {
        if (!Feature)
            if (auto scan = std::dynamic_pointer_cast<Shaders::Features::ScanFeature>(feature)) Feature = scan;
        if (!FresnelHighLight)
            if (auto outline = std::dynamic_pointer_cast<Shaders::Features::OutlineFeature>(feature))
                FresnelHighLight = outline;
    }
}

Engine::Material* DropScanner::ScanMaterial() const { return Feature ? Feature->settings.Material.get() : nullptr; }

Engine::Material* DropScanner::OutlineMaterial() const {
    return FresnelHighLight ? FresnelHighLight->settings.Material.get() : nullptr;
}

void DropScanner::Find(const std::vector<std::int32_t>& itemId) {
    if (itemId.empty()) return;
    ResolveFeatures();
    if (auto* root = Architecture::Core::AbstractArchitectureManager::Instance(); root && root->EventManager())
        root->EventManager()->PushEvent(Services::ConcreteServices::Analytics::CompleteAnalyticsEvent(
            "DropScanner",
            {Services::ConcreteServices::Analytics::AnalyticsParam("Scan", std::int64_t{itemId.front()})}));

    // Refs instead of raw pointers, because Circle() keeps the list over many frames in which a
    // module may be destroyed.
    std::vector<Engine::Ref<DropModule>> candidates;
    if (auto* system = Game::Core::Development::Systems::DropSystem::Instance())
        for (const auto& entry : system->DropModules()) {
            DropModule* module = entry.Get();
            if (!module || !module->DropItems()) continue;
            const auto& table = *module->DropItems();
            if (std::any_of(table.begin(), table.end(), [&itemId](const DropModule::DropItemPtr& item) {
                    return item && std::find(itemId.begin(), itemId.end(), item->Id()) != itemId.end();
                }))
                candidates.emplace_back(module);
        }
    Engine::Transform* body = Game::Player::PlayerObject::Body();
    DropModule* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    // Without a player body nothing is measured, so the search ends as not found even with
    // candidates. At equal distance the earlier candidate wins.
    if (body)
        for (const auto& entry : candidates) {
            const float d = Engine::Vector3::Distance(entry.Get()->GetTransform().Position(), body->Position());
            if (d < best) {
                best = d;
                nearest = entry.Get();
            }
        }
    if (!nearest) {
        OnDropNotFound.Raise();
        if (auto* tips = Game::Tips::TipsManager::Instance()) tips->AddTip(NotFoundTip, 3.0f, 0);
        return;
    }
    OnDropFound.Raise(nearest);
    if (auto* player = Game::Player::PlayerObject::Instance())
        if (auto* humanoid = player->GetComponentInChildren<Game::Character::Humanoid::HumanoidController>())
            if (auto look = humanoid->GetBehaviour<Game::Character::Humanoid::LookTargetBehaviour>())
                look->LookAt(nearest->GetTransform().Position(), 1.0f);
    if (auto* screens = Game::UI::GameUIManager::Instance())
        screens->SetActiveController<Game::UI::GameCanvasUIController>(true);
    // An earlier ring must stop first, or both would write the same scan distance.
    Engine::StopRoutine(_circle);
    _circle = Engine::StartRoutine(this, Circle(std::move(candidates)));
}

// The list is taken by value so that the coroutine owns it after Find() has returned.
Engine::Routine DropScanner::Circle(std::vector<Engine::Ref<DropModule>> drops) {
    if (Engine::Material* outline = OutlineMaterial()) {
        Engine::Color color = outline->GetColor(_Color());
        // An earlier Progress() leaves the colour faded, so the outline has to be made opaque
        // again.
        color.a = 1.0f;
        outline->SetColor(_Color(), color);
    }
    const unsigned mask = FresnelHighLight ? FresnelHighLight->settings.Layer : 0u;
    if (mask == 0) Engine::Debug::LogWarning("[DropScanner] The outline layer mask is 0: nothing is highlighted", this);
    float radius = 0.0f;
    if (Feature) Feature->settings.Enabled = true;
    while (radius < RingEnd) {
        if (Engine::Material* scan = ScanMaterial()) scan->SetFloat(_ScanDistance(), radius);
        if (Engine::Transform* body = Game::Player::PlayerObject::Body()) {
            const Engine::Vector3 center = body->Position();
            for (auto it = drops.begin(); it != drops.end();) {
                DropModule* module = it->Get();
                // Example: with sources at 4 and 9 from the player and a radius of 5, the first is
                // lit and removed while the second waits. Removal means an entry is lit at most
                // once per scan, and the distance follows the player's current position.
                if (module && Engine::Vector3::Distance(module->GetTransform().Position(), center) >= radius) {
                    ++it;
                    continue;
                }
                if (module && mask != 0)
                    Engine::StartRoutine(this, Beam(Engine::Ref<Engine::SceneObject>(module->Owner()), BeamTime));
                it = drops.erase(it);
            }
        }
        co_await Engine::NextFrame{};
        radius += RingSpeed * Engine::Time::Delta();
    }
    if (Engine::Material* scan = ScanMaterial()) scan->SetFloat(_ScanDistance(), 0.0f);
    if (Feature) Feature->settings.Enabled = false;
    co_await Progress(FadeTime);
}

Engine::Routine DropScanner::Beam(Engine::Ref<Engine::SceneObject> go, float duration) {
    Engine::SceneObject* object = go.Get();
    const unsigned mask = FresnelHighLight ? FresnelHighLight->settings.Layer : 0u;
    if (!object || mask == 0) co_return;
    const int layer = object->Layer();
    // The layer is an index while the mask is a bit set, so the highest set bit is taken: mask 64
    // has bit width 7 and gives layer 6. A zero mask would give -1, hence the early return above.
    TransformExtensions::SetLayerRecursive(object, std::bit_width(mask) - 1);
    co_await Engine::WaitSeconds{duration};
    // Resolved again because the object may have been destroyed during the wait.
    if (Engine::SceneObject* still = go.Get())
        TransformExtensions::SetLayerRecursive(still, layer);
    else
        Engine::Debug::LogError("NULL !GO", this);
}

Engine::Routine DropScanner::Progress(float time) {
    Engine::Material* outline = OutlineMaterial();
    if (!outline) co_return;
    // The start colour is read once, so each step blends from the same value: with time 2 and
    // elapsed 0.5, a start alpha of 1 becomes 0.75. A time of 0 or less skips the loop and with it
    // the division.
    const Engine::Color start = outline->GetColor(_Color());
    Engine::Color end = start;
    end.a = 0.0f;
    float elapsed = 0.0f;
    while (elapsed < time) {
        if (Engine::Material* current = OutlineMaterial())
            current->SetColor(_Color(), Engine::Color::Lerp(start, end, std::clamp(elapsed / time, 0.0f, 1.0f)));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::Delta();
    }
}

void DropScanner::OnDestroyed() {
    SingletonMono::OnDestroyed();
    // The material belongs to the render feature's settings, not to this object, so a ring cut
    // short would otherwise leave its last radius there.
    if (Engine::Material* scan = ScanMaterial()) scan->SetFloat(_ScanDistance(), 0.0f);
}

}  // namespace Game::Drop
