#pragma once
// The main menu's Play button: an analytics "Screen" event, the switch to "GameScene" and, for a
// slot played before, an advertisement.
#include "Packages/Ads/AdvertiseCaller.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace CodeLinked::ApplicationLoaders {

class MainMenuUIController : public Engine::Component {
public:
    // Set in the scene; _advertise may be empty.
    Engine::Ref<Engine::Button> _play;
    Engine::Ref<Packages::Ads::AdvertiseCaller> _advertise;

    void OnCreate() override;
    void Play();
};

}  // namespace CodeLinked::ApplicationLoaders
