#pragma once
// The kinds of goal a task definition names, and the colours of a goal.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Game::NewScripts::CoreLogic::Tasks::Data {

// No member has a value from 21 to 30. The second capital C of ComeForСoordinates is the Cyrillic
// letter U+0421 (as stored in the design data).
enum class TaskType : std::int32_t {
    Undefined = 0,
    CompleteNpcQuest = 1,
    ClearLocation = 2,
    TradeWithNPC = 3,
    ExploreObjectInLocation = 4,
    RecieveItem = 5,
    RecieveItemInLocation = 6,
    VisitLocation = 7,
    BuildHouseElement = 8,
    RepairObject = 9,
    GiveItemToNPC = 10,
    CheckEmail = 11,
    InteractionWithResourceObject = 12,
    CraftItemInDevice = 13,
    CraftItemByBlueprint = 14,
    KillEnemy = 15,
    InstallDevice = 16,
    FindBunkerPassword = 17,
    ShareWithRaiders = 18,
    ComeForСoordinates = 19,
    GiveTheShare = 20,
    Interaction = 31,
    ItemInInventory = 32,
    CraftUpgrade = 33,
    StartCraftItemInDevice = 34,
    EnterInGame = 35,
    SpendTimeInGame = 36,
    ViewAds = 37,
    ArriveToLocation = 38,
};

enum class GoalColour : std::int32_t { Undefined = 0, Yellow = 1, Red = 2, Blue = 3, Green = 4 };

ENGINE_ENUM(TaskType, "_Game.NewScripts.CoreLogic.Tasks.Data.TaskType", Undefined, CompleteNpcQuest, ClearLocation,
            TradeWithNPC, ExploreObjectInLocation, RecieveItem, RecieveItemInLocation, VisitLocation, BuildHouseElement,
            RepairObject, GiveItemToNPC, CheckEmail, InteractionWithResourceObject, CraftItemInDevice,
            CraftItemByBlueprint, KillEnemy, InstallDevice, FindBunkerPassword, ShareWithRaiders, ComeForСoordinates,
            GiveTheShare, Interaction, ItemInInventory, CraftUpgrade, StartCraftItemInDevice, EnterInGame,
            SpendTimeInGame, ViewAds, ArriveToLocation);
ENGINE_ENUM(GoalColour, "_Game.NewScripts.CoreLogic.Tasks.Data.GoalColour", Undefined, Yellow, Red, Blue, Green);

}  // namespace Game::NewScripts::CoreLogic::Tasks::Data
