/*
 * Turns a rule's data into a function that rewrites one untyped row through the type registry. The
 * constructor binds the data to Rewrite, which checks the class and property, converts both texts
 * and replaces the value on a match. A row that does not fit comes back unchanged, while a text
 * that cannot be converted throws.
 */
#include "Game/Core/DataBase/Migration/MigrateRule.h"

#include <stdexcept>

#include "engine/log/Debug.h"

namespace Game::DataBase {

MigrateRule::MigrateRule(MigrationData data, RowText rowText) : _data(std::move(data)) {
    std::type_index classType = ClassType();
    // The lambda captures copies rather than this, so it stays valid when the rule is copied or
    // destroyed.
    objectMigrate_ = [classType, d = _data, text = std::move(rowText)](void* row) {
        return Rewrite(row, classType, d.PropertyName, d.PropertyType.value_or(std::type_index(typeid(void))),
                       d.SourceValue, d.TargetValue, text);
    };
}

std::type_index MigrateRule::ClassType() const { return _data.ClassType.value_or(std::type_index(typeid(void))); }

void* MigrateRule::Rewrite(void* row, std::type_index classType, const std::string& propertyName,
                           std::type_index propertyType, const std::string& sourceValue, const std::string& targetValue,
                           const RowText& rowText) {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(classType);
    if (!row || !type) return row;
    const Engine::FieldInfo* property = type->FindField(propertyName);
    if (!property || !property->IsPublic() || !property->CanRead()) return row;
    if (property->Type().type != propertyType) return row;

    // Convert both texts through a scratch row of the class, so they take the property's own form.
    std::shared_ptr<void> scratch = type->Create();
    if (!scratch) return row;
    // The property may be declared in a base class whose part of the object lies at another
    // address, so the pointer is adjusted before use.
    void* scratchOwner = type->Upcast(scratch.get(), property->Owner());
    std::string error;
    if (!property->SetText(scratchOwner, targetValue, &error))
        throw std::invalid_argument("Cannot convert \"" + targetValue + "\" for " + propertyName + ": " + error);
    // The source is set last because the scratch row must hold it when it is read back below. Both
    // conversions run before the row is compared, so a bad text throws even for a row that would
    // not match.
    if (!property->SetText(scratchOwner, sourceValue, &error))
        throw std::invalid_argument("Cannot convert \"" + sourceValue + "\" for " + propertyName + ": " + error);
    auto source = property->GetText(scratchOwner);

    void* owner = type->Upcast(row, property->Owner());
    // Without the check on source, two unreadable values would compare equal and count as a match.
    // With source "11000017", a row holding 11000017 is rewritten and one holding 11000018 is left
    // alone.
    if (source && property->GetText(owner) == source) {
        if (!property->SetText(owner, targetValue, &error))
            throw std::invalid_argument("Cannot set " + propertyName + ": " + error);
        Engine::Debug::Log("Converted: " + (rowText ? rowText(row) : type->Name()));
    }
    return row;
}

}  // namespace Game::DataBase
