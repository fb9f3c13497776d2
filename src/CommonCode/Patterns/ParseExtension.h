#pragma once
// Vector text: "(x,y,z)" forms, invariant culture throughout.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/math/VectorInt.h"

namespace Patterns {

class ParseExtension {
public:
    // Three comma-separated numbers, optionally in parentheses. An empty text logs and gives the
    // default; more than three parts logs and uses the first three; fewer than three parts or a
    // malformed number throws std::invalid_argument; x not a number logs and gives the zero vector.
    static Engine::Vector3 ToVector3(const std::string& text, const Engine::Vector3& defaultValue = {});
    // As ToVector3 without the part-count and not-a-number checks; each number truncated toward zero.
    static Engine::Vector3Int ToVector3Int(const std::string& text, const Engine::Vector3Int& defaultValue = {});
    // "(x,y,z)" without blanks. format: "" or "R" (shortest round-trip), "F<n>", "G<n>" or a digit
    // pattern such as "0.00". The text is always invariant (decimal point, no grouping).
    static std::string ToString(const Engine::Vector3& vector, const std::string& format = {});
};

}  // namespace Patterns
