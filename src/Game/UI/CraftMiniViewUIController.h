#pragma once
// The weapon suggestion of the HUD. A hit that did no damage (NoDamageEvent) looks for the first
// weapon recipe whose attack against the target's armour row gives a damage factor of exactly 1.0
// and shows it on `_slot` (the recipe is the slot's click data). Pressing `_button`: the recipe is
// selected alone; an owned weapon of that kind is equipped; else, when it can be crafted now, the
// craft starts and the equipped weapon is taken off; otherwise the crafting screen opens on it. The
// slot is hidden afterwards.
#include <memory>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/DataBase/Classes/CraftPivot.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Architecture::EventManager {
class EventManager;
}
namespace Game::CombatSystem {
class NoDamageEvent;
}
namespace Game::Craft {
class CraftController;
}
namespace Game::Character::EquipSystem {
class EquipController;
}
namespace Packages::SQLiteDatabase {
class DataService;
}

namespace Game::UI {

class GameUIManager;

class CraftMiniViewUIController : public Architecture::Core::View::UIController {
public:
    using PivotPtr = std::shared_ptr<Game::DataBase::Classes::CraftPivot>;

    Engine::Ref<Engine::Button> _button;                              // scene data
    Engine::Ref<Patterns::Portable::UI::UISlot::SimpleUISlot> _slot;  // scene data

    std::shared_ptr<Packages::SQLiteDatabase::DataService> BalanceDataService() const;
    Architecture::EventManager::EventManager* EventManager() const;
    static Game::Craft::CraftController* CraftController();
    static Game::UI::GameUIManager* GameUIManager();
    static Game::Character::EquipSystem::EquipController* EquipController();

    void FindCraft(Game::CombatSystem::NoDamageEvent& e);
    void Suggest(const PivotPtr& recipe);
    void CraftOrOpen();
    // The suggested recipe, none while nothing is suggested.
    PivotPtr Suggested() const;

protected:
    void Inject(Architecture::Core::AbstractArchitectureManager& root) override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Architecture::EventManager::EventManager* bus_ = nullptr;
    Engine::Ref<Engine::Button> listenedButton_;
    Engine::EventToken click_;
};

ENGINE_TYPE(CraftMiniViewUIController, "Game.UI.CraftMiniViewUIController")
    .Base<Architecture::Core::View::UIController>();

}  // namespace Game::UI
