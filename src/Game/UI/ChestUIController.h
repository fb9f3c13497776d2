#pragma once
// The chest panel of the inventory menu (its grid comes with the chests).
#include "Game/UI/StorageUIController.h"

namespace Game::UI {

class ChestUIController : public StorageUIController {};

}  // namespace Game::UI
