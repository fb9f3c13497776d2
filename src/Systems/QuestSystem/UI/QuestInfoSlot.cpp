/*
 * Fills one slot with a text and the icon found for a name, remembering that name even when no
 * image is wired, and hides the slot by deactivating its object.
 */
#include "Systems/QuestSystem/UI/QuestInfoSlot.h"

#include "Game/Core/DataBase/SpriteManager.h"
#include "engine/core/SceneObject.h"

namespace Systems::QuestSystem::UI {

void QuestInfoSlot::InitializeSlot(const std::string& text, const std::string& spriteName) {
    _spriteName = spriteName;
    if (Engine::Text* label = _countText.Get()) label->SetText(text);
    if (Engine::Image* image = _image.Get())
        image->SetSprite(SpriteManager::HasInstance() ? SpriteManager::Instance()->ToSprite(spriteName) : nullptr);
}

void QuestInfoSlot::Despawn() {
    if (Owner()) Owner()->SetActive(false);
}

}  // namespace Systems::QuestSystem::UI
