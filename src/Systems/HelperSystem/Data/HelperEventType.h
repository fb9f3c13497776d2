/*
 * Names the facts that game code reports to the hint engine and registers them with the type
 * registry under their own names. HelperConfig lists one or several of these events next to a
 * message when it builds its conditions, and HelperController passes the intro phases to the
 * listener as events from this set.
 */
#pragma once
// A fact the game reported to the hint engine; the listener keeps the set of received ones.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace HelperSystem::Data {

// The numbers are written out and run 0 to 37, then 70 to 81, so they are not usable as array
// indexes or as a count. Zero is a real event, Crouch, so a value-initialised variable does not
// mean "no event".
enum class HelperEventType : std::int32_t {
    Crouch = 0,
    Run = 1,
    FishingTap = 2,
    FishingSwipe = 3,
    WorkbenchStonePicked = 4,
    WorkbenchStonePlaced = 5,
    WorkbenchSmithyPicked = 6,
    WorkbenchSmithyPlaced = 7,
    WorkbenchWoodPicked = 8,
    WorkbenchWoodPlaced = 9,
    WorkbenchEatPlaced = 10,
    BedPlaced = 11,
    FastUsageOpened = 12,
    OpenMap = 13,
    InterfaceInventoryOpen = 14,
    InterfaceStoreOpen = 15,
    OpenGameMenu = 16,
    InterfaceCraftOpen = 17,
    StatsLowFood = 18,
    StatsLowHealth = 19,
    StatsLowWater = 20,
    StatsLowWarm = 21,
    InventoryOpenArmor = 22,
    DetectWater = 23,
    InteractionHasTarget = 24,
    DetectAnimal = 25,
    WeaponBowEquiped = 26,
    WeaponFishingRodEquiped = 27,
    WeaponBucketEquiped = 28,
    EquipMeleeWeapon = 29,
    // HelperController::ReportTutorialPhase maps phases 1, 2 and 3 to these three members.
    TutorialPhase1 = 30,
    TutorialPhase2 = 31,
    TutorialPhase3 = 32,
    TutorialCompleted = 33,
    PlayerLevelUp = 34,
    PlayerUnderwater = 35,
    CraftItemSelected = 36,
    InterfaceBuildOpened = 37,
    InterfaceHudOpen = 70,
    StatsLowEnergy = 71,
    LevelUp2 = 72,
    LevelUp3 = 73,
    LevelUp4 = 74,
    LevelUp5 = 75,
    LevelUp6 = 76,
    CraftFinished = 77,
    InventoryHasEquipableItem = 78,
    AbleToInteract = 79,
    HasAttackTarget = 80,
    WorkbenchBuilt = 81,
};

// Repeats the enumerators by name, so a new member has to be added here as well as in the enum.
ENGINE_ENUM(HelperEventType, "HelperSystem.Data.HelperEventType", Crouch, Run, FishingTap, FishingSwipe,
            WorkbenchStonePicked, WorkbenchStonePlaced, WorkbenchSmithyPicked, WorkbenchSmithyPlaced,
            WorkbenchWoodPicked, WorkbenchWoodPlaced, WorkbenchEatPlaced, BedPlaced, FastUsageOpened, OpenMap,
            InterfaceInventoryOpen, InterfaceStoreOpen, OpenGameMenu, InterfaceCraftOpen, StatsLowFood, StatsLowHealth,
            StatsLowWater, StatsLowWarm, InventoryOpenArmor, DetectWater, InteractionHasTarget, DetectAnimal,
            WeaponBowEquiped, WeaponFishingRodEquiped, WeaponBucketEquiped, EquipMeleeWeapon, TutorialPhase1,
            TutorialPhase2, TutorialPhase3, TutorialCompleted, PlayerLevelUp, PlayerUnderwater, CraftItemSelected,
            InterfaceBuildOpened, InterfaceHudOpen, StatsLowEnergy, LevelUp2, LevelUp3, LevelUp4, LevelUp5, LevelUp6,
            CraftFinished, InventoryHasEquipableItem, AbleToInteract, HasAttackTarget, WorkbenchBuilt);

}  // namespace HelperSystem::Data
