#pragma once
// The item log of the HUD: a line per record the player gained from a drop ("+3 Wood") and per record
// that did not fit ("-2 Stone"), newest last, at most MaxLines kept.
#include <cstddef>
#include <deque>
#include <string>

#include "Architecture/Core/View/UIController.h"
#include "Game/Drop/DropManager.h"
#include "engine/events/Event.h"

namespace Game::UI {

class LogController : public Architecture::Core::View::UIController {
public:
    static constexpr std::size_t MaxLines = 8;

    const std::deque<std::string>& Lines() const { return lines_; }

    void OnCreate() override;
    void OnDestroyed() override;

private:
    void Append(const Game::Drop::DropManager::Records& records, const char* sign);

    std::deque<std::string> lines_;
    Engine::EventToken got_;
    Engine::EventToken lost_;
};

}  // namespace Game::UI
