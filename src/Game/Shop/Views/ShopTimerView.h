#pragma once
// The cooldown of a shop slot: while the game clock is before the end, the panel shows the time left
// as "HH:MM:SS" (refreshed every frame); otherwise the panel hides.
#include <string>

#include "CommonCode/Portable/UI/UISlot/UIModule.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"

class ShopTimerView : public Patterns::Portable::UI::UISlot::UIModule {
public:
    Engine::Ref<Engine::SceneObject> Panel;
    Engine::Ref<Engine::Text> Text;
    Engine::DateTime Timer;

    void SetTimer(Engine::DateTime date);
    void SetTimer(double seconds);
    bool IsRunning() const;
    // The text of the time left (as drawn each frame).
    void Refresh();

    void OnFrame() override { Refresh(); }
    void Clear() override;
};
