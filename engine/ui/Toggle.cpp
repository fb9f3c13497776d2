/*
 * Keeps a toggle's value, its graphic and its group in step. A value change passes through Set,
 * which asks the group whether switching off is allowed, stores the value, has the group turn the
 * others off, then fades the graphic and notifies. The group holds Ref handles and skips those
 * that no longer resolve.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine {

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = g;
    if (g) {
        g->RegisterToggle(this);
        // A toggle that joins while on wins: the members already on are turned off.
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDestroyed() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::Set(bool v, bool notify) {
    if (isOn_ == v) return;
    ToggleGroup* g = group_.Get();
    // The last toggle on in a group that allows no switch-off stays on.
    if (!v && g && !g->AllowSwitchOff() && IsActiveAndEnabled() && g->ActiveToggles().size() == 1) return;
    // Stored before the group and the handlers run, so they already read the new value.
    isOn_ = v;
    if (v && g && IsActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* gr = graphic_.Get())
        gr->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, toggleTransition_ == ToggleTransition::Fade ? 0.1f : 0.0f, true);
}

void Toggle::OnPointerClick(PointerData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn() && t->IsActiveAndEnabled()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff_;
    // Lifted for the loop, since Set would otherwise refuse to turn off the last active toggle.
    allowSwitchOff_ = true;
    for (Toggle* t : Toggles()) t->Set(false, notify);
    allowSwitchOff_ = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    for (Toggle* t : Toggles()) {
        if (t == toggle || !t->isOn_) continue;
        // Written directly instead of through Set, so the rule that keeps the last toggle on
        // cannot refuse it.
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged_.Invoke(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Also drops entries whose toggle is gone, so dead handles do not pile up.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r == t; });
}

}  // namespace Engine
