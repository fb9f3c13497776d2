#pragma once
// One queued tip: its text (also its localization key), lifetime and priority.
#include <cstdint>
#include <string>

namespace Game::Tips {

class GameTip {
public:
    GameTip(std::string message, float expirationTime, std::int32_t priority)
        : Message(std::move(message)), ExpirationTime(expirationTime), Priority(priority) {}

    std::string Message;
    float ExpirationTime = 0.0f;  // seconds it stays queued
    std::int32_t Priority = 0;    // higher wins
    float StartTime = -1.0f;      // unscaled seconds when queued; -1 until then
};

}  // namespace Game::Tips
