#pragma once
// The "x{0}" count of a shop slot that sells one row of an item.
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"

class ShopCountView : public Patterns::Portable::UI::UISlot::TextUIModule {};
