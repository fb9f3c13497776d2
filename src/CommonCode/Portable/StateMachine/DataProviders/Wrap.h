#pragma once
// A data-provider asset of one value of type T; concrete providers supply `GetData()` (the game ships
// none yet). Conditions that test against a point read their provider as `IWrap<Engine::Vector3>`.
#include "CommonCode/Portable/StateMachine/DataProviders/IWrap.h"
#include "CommonCode/Portable/StateMachine/DataProviders/ScriptableData.h"

namespace Portable::StateMachine::DataProviders {

template <class T>
class Wrap : public ScriptableData, public IWrap<T> {
public:
    using ScriptableData::ScriptableData;
};

}  // namespace Portable::StateMachine::DataProviders
