#pragma once
// Turns the player's survival stats into recorded events for the givers' stats triggers
// ("StatsHealth|30|True": fire while health is above 30 %; "False": while below; strict). The
// trigger names are taken from the giver definitions at injection and after every load of the
// documents while enabled. A check fires PlayerSignal(trigger name, "") for every trigger that
// holds, on every call. Nothing in the game calls the checks yet, so stats triggers are not
// recorded in play.
#include <map>
#include <memory>
#include <string>

#include "Systems/QuestSystem/Data/QuestDataController.h"
#include "Systems/QuestSystem/PlayerSignal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/inject/Container.h"

namespace Patterns::RangedFloat {
class RangedFloatValue;
}

namespace Systems::QuestSystem {

class QuestPlayerStatsChecker : public Engine::Component, public Engine::Inject::IInjectable {
public:
    using Ranged = Patterns::RangedFloat::RangedFloatValue;

    void Construct(Engine::Ref<Data::QuestDataController> dataController, std::shared_ptr<PlayerSignal> playerSignal);
    void InjectFrom(Engine::Inject::Container& container) override { container.Inject(*this); }

    void OnEnable() override;
    void OnDisable() override;

    // Adds every giver trigger whose name holds "Stats" (a name already taken is kept as it is).
    void TakeTriggerConfigs();
    void CheckHealth(const Ranged& health, bool changed);
    void CheckHunger(const Ranged& hunger, bool changed);
    void CheckThirst(const Ranged& thirst, bool changed);
    void CheckEnergy(const Ranged& energy, bool changed);
    // Fractions 0..1; energy is not tested.
    void CheckStats(float energy, float eat, float health, float water);
    static bool DoCheck(int threshold, bool above, float fraction);

    const std::map<std::string, bool>& Triggers() const { return _triggers; }

private:
    // Fires, in name order, every taken trigger whose stat word has a fraction here and holds for it.
    void CheckWords(const std::map<std::string, float>& fractions);
    void Subscribe();
    void Unsubscribe();

    Engine::Ref<Data::QuestDataController> _dataController;
    std::shared_ptr<PlayerSignal> _playerSignal;
    std::map<std::string, bool> _triggers;
    char _separator = '|';
    Engine::EventToken configsLoaded_;
    bool constructed_ = false;
};

}  // namespace Systems::QuestSystem
