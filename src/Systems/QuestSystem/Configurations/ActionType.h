#pragma once
// What a quest condition watches; documents give the member name or the number.

namespace Systems::QuestSystem::Configurations {

enum class ActionType {
    Place = 0,
    Craft = 1,
    Sleep = 2,
    GetItem = 3,
    Attack = 4,
    Tame = 5,
    OpenMenu = 6,
    HasItem = 7,
    Equip = 8,
    Eat = 9,
    HasWorkbench = 10,
    Feed = 11,
    Level = 12,
    Unlock = 13,
    Harvest = 14,
    Parameter = 15,
    Use = 16,
    Timer = 17,
};

// A quest's state; Unknown and Failed are never set.
enum class QuestState { Unknown = 0, New = 1, InProgress = 2, Complete = 3, RewardApplied = 4, Failed = 5 };

}  // namespace Systems::QuestSystem::Configurations
