#pragma once
// The "Read" option of a sign (0.25 s). Using it shows the large dialog (creating the dialog host first
// when there is none): the message is the text of "Sign.Sign_<SignId>", else the sign's own label;
// the title the text of "Sign.Title", else "Wooden Sign"; no action button, and the close button,
// captioned "Go", calls the bound callback with the bound entity (SignSystem draws the path there).
#include <functional>
#include <string>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/Interaction/InteractionObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game::Interaction::GameInteractables {

class SignComponent;

class TextInteraction : public Game::Interaction::InteractionObject<Engine::Component> {
public:
    using SignCallback = std::function<void(Patterns::ECS::GameEntity*)>;

    static constexpr const char* DefaultTitle = "Wooden Sign";
    static constexpr const char* TitleKey = "Sign.Title";
    static constexpr const char* CloseCaption = "Go";

    // Scene data.
    Engine::Ref<Engine::Text> Text;
    Engine::Ref<SignComponent> Sign;

    std::string MenuName() override { return "Read"; }
    float InteractTime() override { return 0.25f; }
    void Use() override;

    void SetAction(Patterns::ECS::GameEntity* entity, SignCallback callback);
    void Show(bool state);
    void InvokeCallback();

    // "Sign.Sign_<id>".
    static std::string SignKey(int signId);

private:
    Engine::Ref<Patterns::ECS::GameEntity> _entity;
    SignCallback _signInteraction;
};

}  // namespace Game::Interaction::GameInteractables
