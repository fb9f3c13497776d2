/*
 * Keeps the tip queue and picks from it once a frame; the panel is called only when the picked tip
 * differs from the last one.
 */
#include "Game/Tips/TipsManager.h"

#include "engine/time/Time.h"

namespace Game::Tips {

void TipsManager::AddTip(const std::string& message, float expirationTime, std::int32_t priority) {
    AddTip(std::make_shared<GameTip>(message, expirationTime, priority));
}

void TipsManager::AddTip(std::shared_ptr<GameTip> tip) {
    if (!tip) return;
    for (const auto& queued : _tips)
        if (queued->Message == tip->Message) return;
    tip->StartTime = Engine::Time::RealTime();
    _tips.push_back(std::move(tip));
}

void TipsManager::SetCurrentTip(std::shared_ptr<GameTip> value) {
    if (value == _currentTip) return;
    _currentTip = std::move(value);
    if (UIContoller) UIContoller->SetTip(_currentTip);
}

// Stops at the first tip it can return, so expired tips behind that one stay queued until a later
// scan reaches them.
std::shared_ptr<GameTip> TipsManager::CalculateActiveTip() {
    const float now = Engine::Time::RealTime();
    std::size_t i = 0;
    while (i < _tips.size()) {
        const auto& tip = _tips[i];
        if (now > tip->StartTime + tip->ExpirationTime) {
            _tips.erase(_tips.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // _currentTip still holds last frame's tip here, even if it was just erased. When a
        // priority 5 tip expires with a priority 0 tip behind it, this frame yields null and the
        // next one yields the waiting tip.
        if (_currentTip && tip->Priority < _currentTip->Priority) {
            ++i;
            continue;
        }
        return tip;
    }
    return nullptr;
}

void TipsManager::OnStart() {
    if (UIContoller) UIContoller->SetActive(false);
}

void TipsManager::OnFrame() { SetCurrentTip(CalculateActiveTip()); }

}  // namespace Game::Tips
