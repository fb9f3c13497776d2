#pragma once
// Base records with a text id (Entity) and a 64-bit id (LongEntity, the base of quest and task data).
#include <cstdint>
#include <string>

#include "CommonCode/Portable/CoreLogic/Common/Data/IEntity.h"
#include "engine/types/TypeRegistry.h"

namespace Olm::Brennick::CoreLogic::Common::Data {

class Entity : public IEntity<std::string> {
public:
    Entity() = default;
    explicit Entity(std::string id) : _id(std::move(id)) {}
    std::string Id() const override { return _id; }

protected:
    std::string _id;
};

class LongEntity : public IEntity<std::int64_t> {
public:
    LongEntity() = default;
    std::int64_t Id() const override { return _id; }

    std::int64_t _id = 0;
};

ENGINE_TYPE(Entity, "Olm.Brennick.CoreLogic.Common.Data.Entity");
ENGINE_TYPE(LongEntity, "Olm.Brennick.CoreLogic.Common.Data.LongEntity")
    .NonPublicField("_id", &LongEntity::_id)
    .With(Engine::SerializeFieldAttribute{});

}  // namespace Olm::Brennick::CoreLogic::Common::Data
