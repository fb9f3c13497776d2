#pragma once
// The chest panel of the inventory menu (its grid comes with the chests).
#include "Game/UI/StorageUIController.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class ChestUIController : public StorageUIController {};

ENGINE_TYPE(ChestUIController, "Game.UI.ChestUIController").Base<StorageUIController>();

}  // namespace Game::UI
