#pragma once
// One line of the item log: icon, composite format ("{0} x{1} "), colour (components above 1 are passed
// on as they are), the game time it expires at and its format arguments. Data[0] is the merge key,
// Data[1] an integer count. "Now" is the scaled game time.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"

namespace Game::UI {

class LogEntity {
public:
    using Argument = std::variant<std::string, std::int32_t>;
    static constexpr float DefaultLife = 2.0f;

    std::shared_ptr<Engine::Sprite> Icon;
    std::string Format;
    Engine::Color TextColor{1, 1, 1, 1};
    float DestroyTime = 0.0f;
    std::vector<Argument> Data;

    // Expires `delay` seconds from now.
    LogEntity(std::shared_ptr<Engine::Sprite> icon, std::string format, Engine::Color color, std::vector<Argument> data,
              float delay);
    // Expires DefaultLife seconds from now.
    LogEntity(std::shared_ptr<Engine::Sprite> icon, std::string format, Engine::Color color,
              std::vector<Argument> data);

    void UpdateTimer(float delay);
    // The argument's invariant text (a count as digits).
    static std::string Text(const Argument& argument);
};

}  // namespace Game::UI
