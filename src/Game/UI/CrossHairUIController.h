#pragma once
// The HUD's crosshair, a scene singleton.
//
// - The attack input asks it every frame whether a damage receiver is under the crosshair
//   (UpdateCrosshair): without a weapon the state is Empty and the answer false; else the aim ray is
//   cast, the state turns CanAttack on a receiver and Empty otherwise. No receiver recentres. A
//   receiver that is no creature recentres; a tamed creature answers true and moves nothing; any other
//   creature becomes the attack target and the crosshair moves over its hit point.
// - UpdateTarget(point): the crosshair's root over the point's screen position, clamped to 20 %..80 %
//   of the screen's width and height; without a main camera the exception "Error: Camera.main == null".
// - While enabled, equipping or unequipping a weapon recentres it (and enabling does once).
// - A state change recolours the image (CanAim keeps the colour).
// - CrosshairRay(): the ray through the crosshair (the viewport centre without one), kept as the last
//   ray; without a main camera the kept one, with the error "[CrossHair] : Ray Not Found!" while it has
//   never been set.
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Game::Player {
class HumanoidAttack;
}

namespace Game::UI {

enum class CrossHairState { Empty = 0, CanAim = 1, CanAttack = 2, Peace = 3 };
ENGINE_ENUM(CrossHairState, "Game.UI.CrossHairState", Empty, CanAim, CanAttack, Peace);

class CrossHairUIController : public Patterns::Portable::Singletons::SingletonMono<CrossHairUIController> {
public:
    static constexpr float ClampLow = 0.2f;
    static constexpr float ClampHigh = 0.8f;

    // Scene data.
    Engine::Color DefaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color canAttack{1.5f, 0.5f, 0.5f, 2.0f};
    Engine::Color peaceColor{0.5f, 1.5f, 0.5f, 2.0f};
    Engine::Ref<Engine::Image> _image;
    // Moved over a target: a rectangle anchored at the centre of a centred parent.
    Engine::Ref<Engine::Transform> root;

    CrossHairState CurrentState() const { return _currentState; }
    // A different state is stored and recolours the image.
    void SetCurrentState(CrossHairState state);

    // False without an attack module or without a receiver under the crosshair.
    bool UpdateCrosshair(Game::Player::HumanoidAttack* attack);
    void UpdateTarget(const Engine::Vector3& worldPoint);
    void UpdateWeapon(const Game::Character::EquipSystem::EquipController::ItemRecordPtr&) {}
    // The root back to the centre.
    void Clear();
    static Engine::Ray CrosshairRay();
    static void ResetCachedRay() { _cachedAttackRay = StartRay(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateColor();
    CrossHairState _currentState = CrossHairState::Empty;
    static Engine::Ray StartRay() { return Engine::Ray(Engine::Vector3(0, 0, 0), Engine::Vector3(0, 0, 1)); }
    static inline Engine::Ray _cachedAttackRay = StartRay();
    Engine::Ref<Game::Character::EquipSystem::EquipController> equipment_;
    Engine::EventToken equip_;
};

}  // namespace Game::UI
