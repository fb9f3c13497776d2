#pragma once
// A saved-state record with a member of every kind the serializers write: numbers, truth values,
// texts, engine vectors, an enum, an optional, lists and a nested record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Fuzz {

enum class Kind : std::int32_t { None = 0, Tool = 1, Food = 7 };
ENGINE_ENUM(Kind, "Fuzz.Kind", None, Tool, Food);

struct Part {
    std::string Name;
    std::int64_t Count = 0;
};
ENGINE_TYPE(Part, "Fuzz.Part").Field("Name", &Part::Name).Field("Count", &Part::Count);

struct Record {
    std::int32_t Id = 0;
    float Speed = 0.0f;
    double Hours = 0.0;
    bool Done = false;
    std::string Name;
    Engine::Vector3 Position;
    Engine::Quaternion Rotation;
    Kind Type = Kind::None;
    std::optional<std::int32_t> Slot;
    std::vector<std::string> Tags;
    std::vector<Part> Parts;
    Part Main;
};
ENGINE_TYPE(Record, "Fuzz.Record")
    .Field("Id", &Record::Id)
    .Field("Speed", &Record::Speed)
    .Field("Hours", &Record::Hours)
    .Field("Done", &Record::Done)
    .Field("Name", &Record::Name)
    .Field("Position", &Record::Position)
    .Field("Rotation", &Record::Rotation)
    .Field("Type", &Record::Type)
    .Field("Slot", &Record::Slot)
    .Field("Tags", &Record::Tags)
    .Field("Parts", &Record::Parts)
    .Field("Main", &Record::Main);

}  // namespace Fuzz
