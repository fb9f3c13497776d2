#include "Game/Creatures/SmartAI/Behaviour/ScriptableStates/Combat/WeakerCondition.h"
