#pragma once
// Readable names of run-time types: the registered names when the type registry knows the type,
// else the demangled C++ name.
#include <string>
#include <typeindex>

namespace Architecture {

// "Game.Craft.CraftModel" for a registered type, else e.g. "Game::Craft::CraftModel".
std::string FullTypeName(std::type_index type);
// "CraftModel": the name without namespace (and without template arguments for unregistered types).
std::string SimpleTypeName(std::type_index type);

}  // namespace Architecture
