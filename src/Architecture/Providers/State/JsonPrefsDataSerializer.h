#pragma once
// Records as JSON in the engine's preference store, one text per storage key.
// - Deserialize: an absent or empty text reads as "[]" for a collection and "{}" otherwise, so a
//   record never written comes back as a new default one; only a stored null gives none.
// - Serialize: a written text that is empty or "{}" is logged as an exception with that text as its
//   message and still stored.
#include "Architecture/Providers/State/AbstractDataSerializer.h"

namespace Architecture::State::Providers {

class JsonPrefsDataSerializer : public AbstractDataSerializer<void> {
public:
    static constexpr const char* jsonClassValue = "{}";
    static constexpr const char* jsonArrayValue = "[]";

    std::shared_ptr<void> Deserialize(const DataType& type) override;
    void Serialize(const std::shared_ptr<void>& data, const DataType& type) override;

    using IDataSerializer::Deserialize;
    using IDataSerializer::Serialize;
};

}  // namespace Architecture::State::Providers
