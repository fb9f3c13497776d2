#pragma once
// Service records as compact JSON in the engine's preference store, one text per record type under
// its full name. A record never written (no or empty text) reads as a new default one; a stored
// "null" reads as none; a text that does not fit the record is logged and read as a default record
// (the stored text stays until the next write).
#include "Services/Core/IServicesDataSerializer.h"

namespace Services::Core {

class PrefsServicesDataSerializer : public IServicesDataSerializer {
public:
    std::shared_ptr<void> Deserialize(const Engine::TypeInfo& type) override;
    void Serialize(const void* data, const Engine::TypeInfo& type) override;
};

}  // namespace Services::Core
