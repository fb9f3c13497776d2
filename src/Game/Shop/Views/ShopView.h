/*
 * Declares two plain components that hold references to other scene objects and have no methods of
 * their own. They do not refer to each other, and neither one creates or updates what it points
 * to. Whoever starts to use them must check each reference first, as it may not be set.
 */
#pragma once
// View holders of the shop's slots that no code reads (kept with their scene data).
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ShopView : public Engine::Component {
public:
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Text> Name;
    Engine::Ref<Engine::Text> Description;
    Engine::Ref<Engine::Text> Count;
    Engine::Ref<Engine::Text> Price;
    Engine::Ref<Engine::Text> Timer;
    Engine::Ref<Patterns::Portable::UI::UISlot::ButtonUIModule> Button;
};

class ShopSlotView : public Engine::Component {
public:
    // The one member here with an explicit starting value; it stays 6 until something assigns
    // another number.
    int viewLimit = 6;
    Engine::Ref<Engine::Transform> spawnRoot;
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> spawner;
    Engine::Ref<Patterns::Portable::UI::UISlot::SimpleUISlot> slot;
    Engine::Ref<Patterns::Portable::UI::UISlot::SimpleUISlot> lastSlot;
};
