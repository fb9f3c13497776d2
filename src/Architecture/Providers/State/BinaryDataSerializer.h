#pragma once
// Records as Base64 text in the engine's preference store, keyed by the record type's full name
// (the serialization-key attribute is not consulted). Nothing in the game creates it.
//
// Byte format (our own): "ISB1", then the record's full type name and its JSON text, each as a
// 32-bit little-endian length followed by UTF-8 bytes. Reading checks the mark and the type name:
// a text that is not Base64, not in this format, or holds another type throws std::runtime_error.
#include "Architecture/Providers/State/AbstractDataSerializer.h"

namespace Architecture::State::Providers {

class BinaryDataSerializer : public AbstractDataSerializer<void> {
public:
    static constexpr const char* defaultValue = "";

    std::shared_ptr<void> Deserialize(const DataType& type) override;
    void Serialize(const std::shared_ptr<void>& data, const DataType& type) override;

    using IDataSerializer::Deserialize;
    using IDataSerializer::Serialize;

    static std::string ToBase64(const std::string& bytes);
    // Throws std::runtime_error on a character outside the alphabet or a bad length.
    static std::string FromBase64(const std::string& text);
};

}  // namespace Architecture::State::Providers
