/*
 * Turns what lies under the aim ray into the crosshair's colour and place. UpdateCrosshair drives
 * it: the attack module casts the ray, the state follows the result, and then either UpdateTarget
 * projects the hit point onto the screen or Clear recentres the root. CrosshairRay goes the other
 * way, from the image's place on screen to a world ray, and keeps its last result in a static that
 * does not depend on an instance. OnEnable and OnDisable pair the equipment subscription.
 */
#include "Game/UI/CrossHairUIController.h"

#include <algorithm>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/ECS/Components/AIBalanceComponent.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectUtility.h"

namespace Game::UI {

ENGINE_TYPE(CrossHairUIController, "Game.UI.CrossHairUIController");

namespace {
// A null balance counts as no weapon, so the callback can pass on whatever the event delivers.
bool IsWeaponBalance(const Game::Character::EquipSystem::EquipController::BalancePtr& balance) {
    return balance && balance->EquipReference() == Game::Character::EquipSystem::EquipReference::Weapon;
}
}  // namespace

void CrossHairUIController::SetCurrentState(CrossHairState state) {
    // UpdateCrosshair sets the state on every call, so an unchanged one returns before the image
    // is touched.
    if (_currentState == state) return;
    _currentState = state;
    UpdateColor();
}

void CrossHairUIController::UpdateColor() {
    auto* image = _image.Get();
    if (!image) return;
    switch (_currentState) {
        case CrossHairState::Peace: image->SetColor(peaceColor); break;
        case CrossHairState::CanAttack: image->SetColor(canAttack); break;
        case CrossHairState::Empty: image->SetColor(DefaultColor); break;
        case CrossHairState::CanAim: break;
    }
}

void CrossHairUIController::OnEnable() {
    SingletonMono::OnEnable();
    if (auto* equipment = Game::Character::EquipSystem::EquipController::Instance()) {
        // The subscribed controller is remembered so that OnDisable removes the token from that
        // same object, without asking Instance() again.
        equipment_ = equipment;
        equip_ = equipment->OnRecordEquipped.Add(
            this, [this](const auto&, bool, const Game::Character::EquipSystem::EquipController::BalancePtr& balance) {
                if (IsWeaponBalance(balance)) Clear();
            });
    }
    Clear();
}

void CrossHairUIController::OnDisable() {
    if (auto* equipment = equipment_.Get()) equipment->OnRecordEquipped.Remove(equip_);
    equipment_ = nullptr;
    equip_ = {};
    SingletonMono::OnDisable();
}

void CrossHairUIController::Clear() {
    if (auto* r = root.Get()) r->SetAnchoredPosition({0.0f, 0.0f});
}

bool CrossHairUIController::UpdateCrosshair(Game::Player::HumanoidAttack* attack) {
    if (!attack || !attack->EquippedWeapon()) {
        SetCurrentState(CrossHairState::Empty);
        return false;
    }
    Engine::RaycastHit hit;
    // The hit is read further down only after a receiver came back.
    auto* receiver = attack->CastAttackHelperRay(hit);
    SetCurrentState(receiver ? CrossHairState::CanAttack : CrossHairState::Empty);
    if (!receiver) {
        Clear();
        return false;
    }
    auto* entity = receiver->Entity();
    // Without an entity or its AIBalanceComponent there is nothing to follow, but the answer stays
    // true because a receiver was found.
    if (!entity || !entity->Get<Game::Core::Development::Components::AIBalanceComponent>()) {
        Clear();
        return true;
    }
    // This returns before any move, so the crosshair stays where an earlier call left it.
    if (auto* tame = entity->Get<Game::Environment::SmartAI::Modules::SmartAITame>(); tame && tame->IsTamed())
        return true;
    attack->UpdateTarget(hit.point);
    UpdateTarget(hit.point);
    return true;
}

void CrossHairUIController::UpdateTarget(const Engine::Vector3& worldPoint) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        Engine::Debug::LogException("Error: Camera.main == null", "NullReferenceException", this);
        return;
    }
    auto* r = root.Get();
    if (!r) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    // On a 1920 x 1080 screen x is held to 384..1536 and y to 216..864, so a point at x 1800 puts
    // the crosshair at 1536.
    const Engine::Vector2 clamped(std::clamp(screen.x, w * ClampLow, w * ClampHigh),
                                  std::clamp(screen.y, h * ClampLow, h * ClampHigh));
    Engine::Transform* parent = r->Parent();
    Engine::Vector2 local;
    if (parent && Engine::RectUtility::ScreenPointToLocalPointInRectangle(*parent, clamped, nullptr, local))
        r->SetAnchoredPosition(local);
}

Engine::Ray CrossHairUIController::CrosshairRay() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        // An origin of exactly zero marks a ray that was never set, since StartRay begins there;
        // ResetCachedRay brings that mark back.
        const Engine::Vector3& o = _cachedAttackRay.origin;
        if (o.x == 0.0f && o.y == 0.0f && o.z == 0.0f) Engine::Debug::LogError("[CrossHair] : Ray Not Found!");
        return _cachedAttackRay;
    }
    // The method is static, so the image is reached through the singleton; with no instance or no
    // image the ray starts from the viewport's middle.
    auto* self = Instance();
    auto* image = self ? self->_image.Get() : nullptr;
    if (image) {
        const Engine::Vector2 c = Engine::RectUtility::ScreenCenter(image->GetTransform());
        _cachedAttackRay = camera->ScreenPointToRay(c);
    } else {
        _cachedAttackRay = camera->ViewportPointToRay(Engine::Vector3(0.5f, 0.5f, 0.0f));
    }
    return _cachedAttackRay;
}

}  // namespace Game::UI
