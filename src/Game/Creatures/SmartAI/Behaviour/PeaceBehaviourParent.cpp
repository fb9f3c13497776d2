#include "Game/Creatures/SmartAI/Behaviour/PeaceBehaviourParent.h"
