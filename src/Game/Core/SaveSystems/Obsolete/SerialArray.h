#pragma once
// A list of placed objects (the wreck generator's store: engine JSON text in the slot's key-value
// table, {"SerialObjects":[{"_path":..,"extendedInfo":..,"position":{"X",..},"rotation":{"W",..},"objectType":..}]}).
#include <vector>

#include "Game/Core/SaveSystems/Obsolete/SerialObject.h"

namespace Patterns::SaveSystems::Obsolete {

class SerialArray {
public:
    SerialArray() = default;
    explicit SerialArray(std::vector<SerialObject> objects) : SerialObjects(std::move(objects)) {}
    std::vector<SerialObject> SerialObjects;
};

ENGINE_TYPE(SerialArray, "Patterns.SaveSystems.Obsolete.SerialArray")
    .Field("SerialObjects", &SerialArray::SerialObjects);

}  // namespace Patterns::SaveSystems::Obsolete
