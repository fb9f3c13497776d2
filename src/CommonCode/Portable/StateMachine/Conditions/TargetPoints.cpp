#include "CommonCode/Portable/StateMachine/Conditions/TargetPoints.h"

#include "engine/core/Transform.h"

namespace Portable::StateMachine::Conditions {

DataProviders::IWrap<Engine::Vector3>* WrappedPoint(const std::shared_ptr<DataProviders::ScriptableData>& provider) {
    return dynamic_cast<DataProviders::IWrap<Engine::Vector3>*>(provider.get());
}

bool TargetPoints(const Engine::Component* own, const std::shared_ptr<DataProviders::ScriptableData>& provider,
                  Engine::Vector3& position, Engine::Vector3& target) {
    DataProviders::IWrap<Engine::Vector3>* wrapped = WrappedPoint(provider);
    if (!Engine::Exists(own) || !wrapped) return false;
    position = own->GetTransform().Position();
    target = wrapped->GetData();
    return true;
}

}  // namespace Portable::StateMachine::Conditions
