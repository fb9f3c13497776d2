#pragma once
// The full-screen overlays of the game canvas. FadeImage is the image the sleeping place fades in and
// out (its object stays inactive while idle); the item info popups sit under this object.
#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Game::UI {

class OverlayManager : public Patterns::Portable::Singletons::SingletonMono<OverlayManager> {
public:
    Engine::Ref<Engine::Image> FadeImage;  // scene data
};

ENGINE_TYPE(OverlayManager, "Game.UI.OverlayManager");

}  // namespace Game::UI
