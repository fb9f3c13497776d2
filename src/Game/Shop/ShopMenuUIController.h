#pragma once
// The shop's item list: the screen of the shop canvas that lists a tab's items. For now the screen
// itself, so that opening the shop names it; its rows come with the shop catalogue.
#include "Architecture/Core/View/UIController.h"
#include "engine/types/TypeRegistry.h"

class ShopMenuUIController : public Architecture::Core::View::UIController {};

ENGINE_TYPE(ShopMenuUIController, "ShopMenuUIController").Base<Architecture::Core::View::UIController>();
