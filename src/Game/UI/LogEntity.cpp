/*
 * Stores a log line with an absolute expiry time, so whoever holds it compares DestroyTime with
 * the game time instead of counting down.
 */
#include "Game/UI/LogEntity.h"

#include "engine/time/Time.h"

namespace Game::UI {

LogEntity::LogEntity(std::shared_ptr<Engine::Sprite> icon, std::string format, Engine::Color color,
                     std::vector<Argument> data, float delay)
    : Icon(std::move(icon)), Format(std::move(format)), TextColor(color), Data(std::move(data)) {
    UpdateTimer(delay);
}

LogEntity::LogEntity(std::shared_ptr<Engine::Sprite> icon, std::string format, Engine::Color color,
                     std::vector<Argument> data)
    : LogEntity(std::move(icon), std::move(format), color, std::move(data), DefaultLife) {}

// Replaces the earlier expiry, whatever time was left.
void LogEntity::UpdateTimer(float delay) { DestroyTime = Engine::Time::GameTime() + delay; }

std::string LogEntity::Text(const Argument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return *text;
    // The variant has two alternatives, so an argument that is not a string must hold the integer.
    return std::to_string(std::get<std::int32_t>(argument));
}

}  // namespace Game::UI
