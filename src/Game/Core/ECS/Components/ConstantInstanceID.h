#pragma once
// The older fixed id of a placed scene object, with the name of the scene it was placed in; the
// building system still takes it as a fallback id.
//
// `Initialize()`: when the object's scene has a name and `HandlerId` is 0, `HandlerId` becomes the
// object's instance id and `Scene` the scene's name (an instance id that does not fit 32 bits is logged
// and leaves both as they are). `UniqueKey()`: `Scene` followed by `HandlerId` in decimal ("Camp0",
// "Island2-4812").
#include <cstdint>
#include <string>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "Game/Core/ECS/Components/IGameIdentifier.h"

namespace Game::Core::Development::Components {

class ConstantInstanceID : public Patterns::ECS::AbstractComponent, public IGameIdentifier {
public:
    using AbstractComponent::Initialize;

    std::int32_t HandlerId() const override { return _handlerId; }
    void SetHandlerId(std::int32_t value) override { _handlerId = value; }
    virtual const std::string& Scene() const { return _scene; }
    virtual void SetScene(std::string value) { _scene = std::move(value); }
    virtual void Initialize();

    bool IsZero() const { return HandlerId() == 0; }
    // `HandlerId` is the instance id of this component's object.
    bool IsOverwritten() const;
    std::string UniqueKey() const { return Scene() + std::to_string(HandlerId()); }

protected:
    std::int32_t _handlerId = 0;  // scene data
    std::string _scene;           // scene data
};

ENGINE_TYPE(ConstantInstanceID, "Game.Core.Development.Components.ConstantInstanceID")
    .Base<Patterns::ECS::AbstractComponent>()
    .Implements<IGameIdentifier>()
    .Property("HandlerId", &ConstantInstanceID::HandlerId, &ConstantInstanceID::SetHandlerId)
    .Property(
        "Scene", [](const ConstantInstanceID& c) { return c.Scene(); }, &ConstantInstanceID::SetScene);

}  // namespace Game::Core::Development::Components
