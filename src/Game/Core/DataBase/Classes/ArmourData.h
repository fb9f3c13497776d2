/*
 * Stores the defence values behind IArmourBalance and ties them to their table for the type
 * registry. Each value has a getter and a setter that the registry reaches by property name, and
 * the fields start at zero or empty. Copies are independent of their origin, because the fields
 * are plain values and a string.
 */
#pragma once
// Defence values (design table "ArmourBalance") of an armour item or of a damage receiver's balance id.
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "Game/Core/DataBase/Classes/IArmourBalance.h"
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class ArmourData : public IArmourBalance {
public:
    ArmourData() = default;
    // Copies every value of `data`; nothing when it is missing.
    explicit ArmourData(const ArmourData* data) {
        // The fields already hold their defaults here, so a null pointer leaves an empty source
        // and four zeros.
        if (data) *this = *data;
    }
    // Stays declared beside the pointer constructor, so both a reference and a pointer can serve
    // as the origin of a copy.
    ArmourData(const ArmourData&) = default;
    ArmourData& operator=(const ArmourData&) = default;

    const std::string& Source() const override { return source_; }
    // Taking the string by value and moving it in spares a second copy when the caller passes a
    // temporary.
    void SetSource(std::string value) override { source_ = std::move(value); }
    float PierceDefence() const override { return pierceDefence_; }
    void SetPierceDefence(float value) override { pierceDefence_ = value; }
    float SlashDefence() const override { return slashDefence_; }
    void SetSlashDefence(float value) override { slashDefence_ = value; }
    float CrushDefence() const override { return crushDefence_; }
    void SetCrushDefence(float value) override { crushDefence_ = value; }
    float DamageAbsorption() const override { return damageAbsorption_; }
    void SetDamageAbsorption(float value) override { damageAbsorption_ = value; }

private:
    std::string source_;
    float pierceDefence_ = 0.0f;
    float slashDefence_ = 0.0f;
    float crushDefence_ = 0.0f;
    float damageAbsorption_ = 0.0f;
};

// Source is read through a lambda whose deduced return type drops the reference, so the registry's
// getter yields a copy of the string.
ENGINE_TYPE(ArmourData, "Game.DataBase.Classes.ArmourData")
    .Implements<IArmourBalance>()
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"ArmourBalance"})
    .Property(
        "Source", [](const ArmourData& r) { return r.Source(); }, &ArmourData::SetSource)
    .Property("PierceDefence", &ArmourData::PierceDefence, &ArmourData::SetPierceDefence)
    .Property("SlashDefence", &ArmourData::SlashDefence, &ArmourData::SetSlashDefence)
    .Property("CrushDefence", &ArmourData::CrushDefence, &ArmourData::SetCrushDefence)
    .Property("DamageAbsorption", &ArmourData::DamageAbsorption, &ArmourData::SetDamageAbsorption);

}  // namespace Game::DataBase::Classes
