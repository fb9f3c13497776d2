#pragma once
// The bus contract of a condition event: the kind of player state it reports and its value. The
// offers controller stores the value in every condition of that kind.
#include "Architecture/EventManager/IEventData.h"
#include "Game/Offers/Conditions/ConditionType.h"
#include "Game/Offers/Conditions/ConditionValue.h"
#include "engine/types/TypeRegistry.h"

class IConditionEventData : public virtual Architecture::EventManager::IEventData {
public:
    virtual Scripts::Offers::ConditionType Type() const = 0;
    virtual Scripts::Offers::ConditionValue ConditionData() const = 0;
};

ENGINE_INTERFACE(IConditionEventData, "IConditionEventData").Implements<Architecture::EventManager::IEventData>();
