#pragma once
// The rewrite of one row by one rule, through the row class's registered properties:
// 1. no public property named PropertyName: the row is left as it is;
// 2. SourceValue and TargetValue are converted to the property's type (invariant text; a text
//    that does not convert throws std::invalid_argument);
// 3. when the property holds the source value it is set to the target value and
//    "Converted: " + the row's text is logged.
// A rule whose PropertyType is not the property's type never matches.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "Game/Core/DataBase/Migration/MigrationData.h"

namespace Game::DataBase {

class MigrateRule {
public:
    using RowFunction = std::function<void*(void*)>;
    using RowText = std::function<std::string(const void*)>;

    // `rowText` gives the text of a row for the log (the class's simple name when none).
    explicit MigrateRule(MigrationData data, RowText rowText = {});
    virtual ~MigrateRule() = default;

    virtual std::type_index ClassType() const;
    virtual const RowFunction& ObjectMigrate() const { return objectMigrate_; }
    const MigrationData& Data() const { return _data; }

    // The rewrite of one row (`row` points to an object of exactly `classType`); answers the row.
    static void* Rewrite(void* row, std::type_index classType, const std::string& propertyName,
                         std::type_index propertyType, const std::string& sourceValue, const std::string& targetValue,
                         const RowText& rowText);

    // A rule over the row class T, with T's ToString() in the log when it has one.
    template <class T>
    static std::shared_ptr<MigrateRule> For(std::int32_t id, std::type_index propertyType, std::string propertyName,
                                            std::string sourceValue, std::string targetValue) {
        RowText text = [](const void* row) -> std::string {
            if constexpr (requires(const T& r) { r.ToString(); })
                return static_cast<const T*>(row)->ToString();
            else
                return Engine::TypeRegistry::Find<T>() ? Engine::TypeRegistry::Find<T>()->Name() : std::string{};
        };
        return std::make_shared<MigrateRule>(MigrationData(id, typeid(T), propertyType, std::move(propertyName),
                                                           std::move(sourceValue), std::move(targetValue)),
                                             std::move(text));
    }

private:
    MigrationData _data;
    RowFunction objectMigrate_;
};

// The typed form of a rule over the row class T. Nothing builds one.
template <class T>
class MigrateRule1 {
public:
    MigrateRule1(std::string sourceValue, std::string targetValue, std::type_index propertyType,
                 std::string propertyName)
        : PropertyName(std::move(propertyName)),
          PropertyType(propertyType),
          SourceValue(std::move(sourceValue)),
          TargetValue(std::move(targetValue)) {}

    std::type_index ClassType() const { return typeid(T); }
    std::function<void*(void*)> ObjectMigrate() const {
        return [this](void* row) { return static_cast<void*>(&Migrate(*static_cast<T*>(row))); };
    }
    T& Migrate(T& row) const {
        MigrateRule::Rewrite(&row, typeid(T), PropertyName, PropertyType, SourceValue, TargetValue, {});
        return row;
    }

    std::string PropertyName;
    std::type_index PropertyType;
    std::string SourceValue;
    std::string TargetValue;
};

}  // namespace Game::DataBase
