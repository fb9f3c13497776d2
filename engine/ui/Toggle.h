#pragma once
// An on/off switch; in a group, turning one on turns the others off.
#include <vector>

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

enum class ToggleTransition { None, Fade };

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    // Raises the changed list when the value changes.
    void SetIsOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    ResponseList<bool>& OnValueChanged() { return onValueChanged_; }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* g);
    // Shown while on (its renderer alpha is 1 when on, 0 when off).
    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);
    ToggleTransition GetToggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }

    // A click flips the value (a group that allows no switch-off keeps its on toggle on).
    void OnPointerClick(PointerData& data) override;
    void OnEnable() override;
    void OnDestroyed() override;

private:
    friend class ToggleGroup;
    void Set(bool v, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    ResponseList<bool> onValueChanged_;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
};

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // Turns the others off (with notification).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    std::vector<Toggle*> Toggles() const;

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
