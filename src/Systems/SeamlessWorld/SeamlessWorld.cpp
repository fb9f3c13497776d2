/*
 * Keeps each vector text of an island row in step with its parsed form: the setters store the text
 * and then refresh the vector through Parse, which logs malformed text instead of throwing.
 */
#include "Systems/SeamlessWorld/SeamlessWorld.h"

#include <algorithm>
#include <stdexcept>

#include "CommonCode/Patterns/ParseExtension.h"
#include "engine/log/Debug.h"

namespace Systems::Seamless_World {

Engine::Vector3 SeamlessWorld::Parse(const std::string& text) {
    try {
        return Patterns::ParseExtension::ToVector3(text);
    } catch (const std::invalid_argument& e) {
        // A damaged row must not stop the table read: the island keeps the zero vector.
        Engine::Debug::LogError("[SeamlessWorld] Cant parse vector '" + text + "': " + e.what());
        return {};
    }
}

// The raw text is kept even when it cannot be parsed, so Root() returns it unchanged while
// IslandRoot is zero.
void SeamlessWorld::SetRoot(std::string value) {
    root_ = std::move(value);
    IslandRoot = Parse(root_);
}

void SeamlessWorld::SetSize(std::string value) {
    size_ = std::move(value);
    IslandSize = Parse(size_);
}

std::string SeamlessWorld::BundleName() const {
    std::string name = SceneName;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return name;
}

}  // namespace Systems::Seamless_World
