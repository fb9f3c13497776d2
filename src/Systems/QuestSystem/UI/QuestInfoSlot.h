#pragma once
// One condition or reward slot of the details panel: a text and an icon.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Systems::QuestSystem::UI {

class QuestInfoSlot : public Engine::Component {
public:
    int count = 0;  // not used
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _countText;  // optional

    // Writes the text (when there is a text) and sets the icon found for the name (none, with the
    // icon lookup's warning, when there is no such icon).
    void InitializeSlot(const std::string& text, const std::string& spriteName);
    void SetActive() {}
    // Hands the slot's object back to the object pool.
    void Despawn();

    const std::string& SpriteName() const { return _spriteName; }

private:
    std::string _spriteName;
};

}  // namespace Systems::QuestSystem::UI
