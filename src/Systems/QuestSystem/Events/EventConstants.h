/*
 * Holds the action texts in nested structs, one per source of events. EventAggregator builds its
 * map keys from the actions it receives, so changing a text here also changes the recorded names
 * that quest giver triggers have to match.
 */
#pragma once
// Action names the quest signals carry.
#include <string>

namespace Systems::QuestSystem::Events {

// The members are static inline, so every source file including this header shares one string
// object per name.
struct EventConstants {
    struct Craft {
        static inline const std::string CRAFT_OBJECT = "CompleteCraft";
        static inline const std::string CANCEL_CRAFT = "CancelCraft";
        static inline const std::string ADD_WORKBENCH = "AddWorkbench";
        static inline const std::string REMOVE_WORKBENCH = "RemoveWorkbench";
    };
    struct Player {
        static inline const std::string GET_LEVEL = "GetLevel";
        static inline const std::string INVENTORY_ADD = "InventoryAdd";
        static inline const std::string PLACE_ITEM = "PlaceItem";
        static inline const std::string EQUIP_ITEM = "EquipItem";
        static inline const std::string EAT = "Eat";
        static inline const std::string SLEEP = "Sleep";
        static inline const std::string TAME = "Tame";
        static inline const std::string MADNESS = "Madness";
        static inline const std::string FEED = "Feed";
    };
    struct Inventory {
        static inline const std::string GET_ITEM = "GetItem";
        static inline const std::string USE_ITEM = "UseItem";
        // Same text as Player::EQUIP_ITEM, but an inventory action gets the item id appended when
        // recorded, while a player event keeps its name as sent.
        static inline const std::string EQUIP_ITEM = "EquipItem";
    };
    struct Attack {
        static inline const std::string ATTACK = "Attack";
    };
    struct UI {
        static inline const std::string OPEN_MENU = "OpenMenu";
    };
};

}  // namespace Systems::QuestSystem::Events
