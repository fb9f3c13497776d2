/*
 * Shows a chosen sprite on one image, which Initialize looks up unless it is already set.
 */
#include "CommonCode/Portable/UI/UISlot/Modules/SpritesUIModule.h"

#include "engine/core/SceneObject.h"

namespace Patterns::Portable::UI::UISlot::Modules {

void SpritesUIModule::SetSprite(int index) {
    if (Sprites.empty()) return;
    const int count = static_cast<int>(Sprites.size());
    // The second modulo brings negative indexes into range: with 3 sprites, 4 gives 1 and -1 gives
    // 2.
    const auto& sprite = Sprites[static_cast<std::size_t>(((index % count) + count) % count)];
    Image->SetSprite(sprite);
    // An empty list entry hides the image.
    Image->SetEnabled(sprite != nullptr);
}

void SpritesUIModule::Initialize() {
    if (Image) return;
    Image = Owner()->GetComponent<Engine::Image>();
    if (Image) return;
    for (Engine::Transform* child : Owner()->GetTransform().Children())
        if (child->Owner()->Name() == "Background") {
            // The search ends at the first child of this name, even if it has no image.
            Image = child->Owner()->GetComponent<Engine::Image>();
            return;
        }
}

void SpritesUIModule::Clear() { Image->SetSprite(Sprites.empty() ? nullptr : Sprites.front()); }

void SpritesUIModule::Reset() {
    UIModule::Reset();
    Initialize();
}

}  // namespace Patterns::Portable::UI::UISlot::Modules
