#pragma once
// The craft panel of the crafting menu, in its least form: the find button. Pressing it hands the ids
// of the ingredients the selected recipe lacks (for the current multiplier, from the scene's
// CraftModel) to DropScanner::Find; nothing when nothing lacks or there is no scanner.
#include <cstdint>
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace Game::UI {

class CraftUIController : public Architecture::Core::View::UIController {
public:
    // Set in the scene.
    Engine::Ref<Engine::Button> findButton;

    // The lacking ingredient ids of the selected recipe, in row order.
    static std::vector<std::int32_t> MissingItems();
    void Find();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::EventToken click_;
};

}  // namespace Game::UI
