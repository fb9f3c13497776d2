#pragma once
// The tip queue. AddTip ignores a message already queued and stamps the rest with the unscaled
// time; every frame expired tips are dropped and the first live tip whose priority is at least the
// shown tip's becomes current (none hides the panel).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "Game/Tips/GameTip.h"
#include "Game/Tips/TipsUIController.h"

namespace Game::Tips {

// Instance(): found in the loaded scenes, else created on first use as "~TipsManager" (without a panel).
class TipsManager : public Patterns::Portable::Singletons::AutoMonoSingleton<TipsManager> {
public:
    Engine::Ref<TipsUIController> UIContoller;

    void AddTip(const std::string& message, float expirationTime, std::int32_t priority);
    void AddTip(std::shared_ptr<GameTip> tip);

    const std::shared_ptr<GameTip>& CurrentTip() const { return _currentTip; }
    // A different tip is stored and handed to the panel; the same one changes nothing.
    void SetCurrentTip(std::shared_ptr<GameTip> value);

    // The queue, oldest first.
    const std::vector<std::shared_ptr<GameTip>>& Queue() const { return _tips; }

    void OnStart() override;
    void OnFrame() override;

private:
    std::shared_ptr<GameTip> CalculateActiveTip();

    std::vector<std::shared_ptr<GameTip>> _tips;
    std::shared_ptr<GameTip> _currentTip;
};

}  // namespace Game::Tips
