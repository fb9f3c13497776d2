#pragma once
// The list of levels reached: UpdateController(level) shows entries "0" .. level - 1 (none for level 0
// or less); the close button hides the list.
#include "Architecture/Core/View/UIControllerParent.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"

namespace Game::UI {

class LevelUpProgressUIController : public Architecture::Core::View::UIControllerParent {
public:
    // Scene data.
    Engine::Ref<Patterns::Portable::UI::UISlot::SimpleUISlot> entryTemplate;
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> spawner;
    Engine::Ref<Engine::Button> closeButton;

    void UpdateController(int level);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::EventToken close_;
};

}  // namespace Game::UI
