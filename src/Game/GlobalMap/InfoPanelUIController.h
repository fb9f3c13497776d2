#pragma once
// The island panel of the global map (a logic component of `PathManager`, on the panel's object):
// what the selected island offers and the two travel buttons.
//
// - `SetInfo(island)`: the panel's object follows (shown with an island); with none, or an island
//   without rows, nothing more. Else, from the first row: "InfoPanelUIController-> SetInfo", the
//   paddling energy as a whole number ("-1" without a boat), the name and the PvP state through the
//   category "Map." ("Enabled"/"Disabled"), one pooled icon per row whose `Resources` is not 0 (the
//   earlier icons given back first), the travel buttons or the tip by the current boat, and, with a
//   boat, the drift and paddling times.
// - `SetTimer(drift, paddle)`: seconds rounded to the millisecond, written with the trip timer's rule.
// - `SwimButton(passive)`: "InfoPanelUIController-> SwimButton"; paddling with less energy than the
//   trip needs shows the refill dialog instead (the dialog host is created first when there is none);
//   equal energy is enough. Otherwise the trip starts and the panel closes.
// - `ShowLowEnergyDialog(state)`: the small dialog "REFILL ENERGY": its action "{0} Coins" buys a
//   refill (`TryToRestoreEnergy`), its cancel "ADS" asks for an ad (`WatchAds`); false hides it.
#include <string>

#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/GlobalMap/PathManager.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Game::GlobalMap {

class InfoPanelUIController : public Patterns::Modularity::LogicComponent<PathManager> {
public:
    static constexpr const char* Category = "Map.";
    static constexpr const char* DialogTitle = "REFILL ENERGY";
    static constexpr const char* DialogMessage =
        "Not enough energy. \n - Spend only {0} coins and fully restore energy. \n -Watch an ads restore 25 energy.";
    static constexpr const char* DialogAction = "{0} Coins";
    static constexpr const char* DialogCancel = "ADS";

    // Scene data.
    Engine::Ref<Engine::Text> NameText;
    Engine::Ref<Engine::Text> PvpText;
    Engine::Ref<Engine::Text> SwimEnergy;
    Engine::Ref<Engine::Text> TimerDrift;
    Engine::Ref<Engine::Text> TimerGo;
    Engine::Ref<Engine::Transform> resourcesRoot;
    Engine::Ref<Patterns::Portable::UI::UISlot::SimpleUISlot> _slotTemplate;
    Engine::Ref<Engine::SceneObject> _swimPanel;
    Engine::Ref<Engine::SceneObject> _tipPanel;
    Engine::Ref<Engine::SceneObject> DriftButton;
    Engine::Ref<Engine::SceneObject> _swimButton;

    bool IsActive() const;
    void SetInfo(IslandInfo* island);
    void SetSwimButtons(bool state);
    void SetTimer(float secondsDrift, float secondsSpeedup);
    void Close() { SetInfo(nullptr); }
    void SwimButton(bool passive);
    void ShowLowEnergyDialog(bool state);

    // "{0}" of a text replaced by the value.
    static std::string Format(const std::string& text, int value);

private:
    void SetIcons(IslandInfo& island);
};

}  // namespace Game::GlobalMap
