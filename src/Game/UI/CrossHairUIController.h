#pragma once
// The HUD's crosshair, a scene singleton. The attack input asks it every frame whether a damage
// receiver is under the crosshair: UpdateCrosshair casts the attack module's aim ray (which finds
// nothing without a weapon), turns the state to CanAttack on a hit and Empty otherwise, and answers
// whether something was hit. A state change recolours the image (CanAim keeps the colour).
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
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
    // Scene data.
    Engine::Color DefaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color canAttack{1.5f, 0.5f, 0.5f, 2.0f};
    Engine::Color peaceColor{0.5f, 1.5f, 0.5f, 2.0f};
    Engine::Ref<Engine::Image> _image;

    CrossHairState CurrentState() const { return _currentState; }
    // A different state is stored and recolours the image.
    void SetCurrentState(CrossHairState state);

    // False without an attack module or without a receiver under the crosshair.
    bool UpdateCrosshair(Game::Player::HumanoidAttack* attack);

private:
    void UpdateColor();
    CrossHairState _currentState = CrossHairState::Empty;
};

}  // namespace Game::UI
