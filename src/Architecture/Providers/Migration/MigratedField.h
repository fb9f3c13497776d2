#pragma once
// Marks a public field of a record for the versioned migration: `.With(MigratedField{"key", 2})` on
// the field's registration.
#include <cstdint>
#include <string>

namespace Architecture::Providers::Migration {

struct MigratedField {
    MigratedField(std::string key, std::int32_t version) : Key(std::move(key)), Version(version) {}
    std::string Key;
    std::int32_t Version = 0;
};

}  // namespace Architecture::Providers::Migration
