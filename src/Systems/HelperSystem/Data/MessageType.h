/*
 * Defines the message ids that tie the hint engine together and registers their names for text. A
 * row in the hint file, a condition and an action belong to one message when they carry the same
 * id, and the controller records that id once the hint has run. That record goes through the XML
 * serializer into the save, so members are part of stored data as well as of the code.
 */
#pragma once
// The id of a hint message: keys the presentation rows, the rule lists and the shown list.
// BuildMenuOpen is a second name of 74 (TutorailEquipItem): one message, read by either name and
// written by the first.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace HelperSystem::Data {

// Several names also occur in HelperEventType with other numbers: StatsLowFood is 26 here and 18
// there, FishingTap is 6 here and 2 there. Convert between the two by an explicit table, not by a
// cast.
enum class MessageType : std::int32_t {
    // The default MessageID of a HelperMessageData, so a row that sets no id ends up under NONE.
    NONE = 0,
    TutorialPhase1 = 1,
    TutorialPhase2 = 2,
    TutorialPhase3 = 3,
    RunButton = 4,
    CrouchButton = 5,
    FishingTap = 6,
    FishingSwipe = 7,
    WorkbenchStonePlaced = 8,
    WorkbenchSmithyPlaced = 9,
    WorkbenchWoodPlaced = 10,
    WorkbenchEatPlaced = 11,
    BedPlaced = 12,
    WorkbenchStonePicked = 13,
    WorkbenchSmithyPicked = 14,
    WorkbenchWoodPicked = 15,
    WallPicked = 16,
    RoofPicked = 17,
    BedPicked = 18,
    TutorialOpenCraft = 19,
    FastUsageOpened = 20,
    MapOpened = 21,
    InventoryOpened = 22,
    CraftSelectItem = 23,
    StoreOpened = 24,
    StatsLowHealth = 25,
    StatsLowFood = 26,
    StatsLowWater = 27,
    StatsLowWarm = 28,
    InventoryOpenEat = 29,
    InventoryOpenConstructions = 30,
    InventoryOpenWeapons = 31,
    InventoryOpenArmor = 32,
    DetectWater = 33,
    DetectResource = 34,
    DetectAnimal = 35,
    EquipBow = 36,
    EquipFishingRod = 37,
    PlayerLevelUp = 38,
    TutorialCompleted = 39,
    CraftStartCraft = 40,
    CraftTakeCrafted = 41,
    CraftNewRecipes = 42,
    EquipBucket = 43,
    PlayerUnderwater = 44,
    HasItemToEquip = 45,
    OpenHud = 70,
    StatsLowEnergy = 71,
    GoalOpenInventory = 72,
    GoalOpenMap = 73,
    TutorailEquipItem = 74,
    TutorialAttack = 75,
    TutorialInteraction = 76,
    // Equal to TutorailEquipItem in every comparison, so marking either one shown marks both, and
    // a switch cannot have a case for each.
    BuildMenuOpen = 74,
    StartBuilding = 79,
    UpgradeBuilding = 80,
    StartUpgradeBuilding = 81,
};

ENGINE_ENUM(MessageType, "HelperSystem.Data.MessageType", NONE, TutorialPhase1, TutorialPhase2, TutorialPhase3,
            RunButton, CrouchButton, FishingTap, FishingSwipe, WorkbenchStonePlaced, WorkbenchSmithyPlaced,
            WorkbenchWoodPlaced, WorkbenchEatPlaced, BedPlaced, WorkbenchStonePicked, WorkbenchSmithyPicked,
            WorkbenchWoodPicked, WallPicked, RoofPicked, BedPicked, TutorialOpenCraft, FastUsageOpened, MapOpened,
            InventoryOpened, CraftSelectItem, StoreOpened, StatsLowHealth, StatsLowFood, StatsLowWater, StatsLowWarm,
            InventoryOpenEat, InventoryOpenConstructions, InventoryOpenWeapons, InventoryOpenArmor, DetectWater,
            DetectResource, DetectAnimal, EquipBow, EquipFishingRod, PlayerLevelUp, TutorialCompleted, CraftStartCraft,
            CraftTakeCrafted, CraftNewRecipes, EquipBucket, PlayerUnderwater, HasItemToEquip, OpenHud, StatsLowEnergy,
            GoalOpenInventory, GoalOpenMap, TutorailEquipItem, TutorialAttack, TutorialInteraction, BuildMenuOpen,
            StartBuilding, UpgradeBuilding, StartUpgradeBuilding);

}  // namespace HelperSystem::Data
