#pragma once
// The privacy panel: closing it records the player's consent on the device ("y" under
// "PRIVACY_POLICY"); the start-up waits for IsAgreed.
#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace CodeLinked::ApplicationLoaders {

class PrivacyPolicyUIController : public Architecture::Core::View::UIController {
public:
    static constexpr const char* PRIVACY_POLICY_KEY = "PRIVACY_POLICY";

    // Set in the scene.
    Engine::Ref<Engine::Toggle> ReadToggle;
    Engine::Ref<Engine::Button> CloseButton;

    // The device preferences hold the key.
    static bool IsAgreed();
    // Stores "y" under the key, whatever the value.
    static void SetIsAgreed(bool value);

    // Hides the panel and records the consent.
    void ListenButton();
    void DeleteKey();

    // First frame: binds CloseButton and shows the panel unless consent is stored.
    void OnStart() override;
    void OnDestroyed() override;

private:
    Engine::EventToken closeToken_;
};

}  // namespace CodeLinked::ApplicationLoaders
