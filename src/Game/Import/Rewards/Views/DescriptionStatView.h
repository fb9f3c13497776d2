#pragma once
// One stat of the item description popup: its icon and its text.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/Sprite.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Scripts::Rewards::Views {

class DescriptionStatView : public Engine::Component {
public:
    Engine::Ref<Engine::Image> iconStat;
    Engine::Ref<Engine::Text> textStat;

    void Initialize(std::shared_ptr<Engine::Sprite> sprite, const std::string& text);
};

ENGINE_TYPE(DescriptionStatView, "Scripts.Rewards.Views.DescriptionStatView").Base<Engine::Component>();

}  // namespace Scripts::Rewards::Views
