#pragma once
// The block step of a damage receiver: works on the attack in place, given where the sender stands.
//
// `ProcessBlock` is the hit itself, with its side effects (stamina drawn, `OnBlock` raised).
// `PreviewBlock` gives the same verdict with them held back: what the hit would do, for callers that
// must not pay a second time for one hit.
#include "Game/Core/DataBase/Classes/AttackData.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment {

class IBlockModule {
public:
    using AttackData = Game::DataBase::Classes::AttackData;

    virtual ~IBlockModule() = default;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual Engine::Event<const AttackData&>& OnBlock() = 0;
    virtual void ProcessBlock(AttackData& balance, const Engine::Vector3& senderPosition) = 0;
    virtual void PreviewBlock(AttackData& balance, const Engine::Vector3& senderPosition) const = 0;
};

ENGINE_INTERFACE(IBlockModule, "Game.Environment.IBlockModule");

}  // namespace Game::Environment
