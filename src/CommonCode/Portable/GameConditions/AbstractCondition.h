#pragma once
// Base of the contact conditions: components that turn contacts on their own object into filtered
// events. The other object must be on a layer of Mask and, when Tag is set, carry that tag; then the
// code subscribers and the wired responses are called.
//
// - IsAnyEventActive(): a wired call on OnCondition or OnTransform, or a subscriber of OnCall or
//   OnHitTransform. Every contact handler returns at once without one.
// - OnCallWrap(payload): OnCall's subscribers, then OnCondition when it has wired calls.
// - OnTransform_Invoke(other): OnHitTransform's subscribers, then OnTransform(other) when it has wired
//   calls.
// - ClearEvents(): drops the code subscribers of OnHitTransform and OnCall; wired responses stay.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "CommonCode/Portable/GameConditions/IGameCondition.h"

namespace Patterns::Portable::GameConditions {

class AbstractCondition : public Engine::Component, public IGameCondition {
public:
    // Scene data.
    std::int32_t Mask = -1;  // every layer
    std::string Tag;         // empty: any tag
    Engine::ResponseList<> OnCondition;
    Engine::ResponseList<Engine::Transform*> OnTransform;

    Engine::Event<Engine::Transform*>& OnHitTransform() override { return onHitTransform_; }
    virtual void OnTransform_Invoke(Engine::Transform* other);
    virtual void ClearEvents();
    virtual bool IsAnyEventActive() const;
    Engine::Event<ConditionPayload>& OnCall() override { return onCall_; }
    virtual void OnCallWrap(ConditionPayload payload);
    virtual void SetActive(bool state) = 0;

protected:
    // The layer test, then the tag test.
    bool Passes(const Engine::SceneObject& other) const;

private:
    Engine::Event<Engine::Transform*> onHitTransform_;
    Engine::Event<ConditionPayload> onCall_;
};

}  // namespace Patterns::Portable::GameConditions
