#pragma once
// Builds typed design records from the entity-attribute-value rows of `UltimateData`, grouped by item
// id, by matching row property names against the registered fields of the record class.
//
//   auto groups = BalanceBuilderExtensions::GroupById(rows);        // stable, ascending ids
//   std::vector<std::shared_ptr<Food>> foods = BalanceBuilderExtensions::ToClass<Food>(groups);
//
// Per record and field: "Id" takes the group key (rows named "Id" are never read); any other field
// takes the first row of the group with its exact name; enums take the member named by the value (an
// empty value is an error); other kinds take non-empty invariant text and keep their default on an
// empty one. Any failed conversion throws `BalanceBuildError` and no record is returned.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Game/Core/DataBase/UltimateData.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::SQLiteDatabase {

// The rows of one item id, in the order they were given.
struct UltimateDataGroup {
    std::int32_t Key = 0;
    std::vector<std::shared_ptr<UltimateData>> Rows;
};

class BalanceBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BalanceBuilderExtensions {
public:
    // Sorts by id (stable: rows of one id keep their order) and groups; groups in ascending id order.
    static std::vector<UltimateDataGroup> GroupById(const std::vector<std::shared_ptr<UltimateData>>& rows);

    // One record per group, in group order.
    template <class T>
    static std::vector<std::shared_ptr<T>> ToClass(const std::vector<UltimateDataGroup>& groupedItems) {
        const Engine::TypeInfo& type = RecordType(typeid(T));
        std::vector<std::shared_ptr<T>> result;
        result.reserve(groupedItems.size());
        for (const UltimateDataGroup& group : groupedItems) {
            auto record = std::make_shared<T>();
            Fill(type, record.get(), group);
            result.push_back(std::move(record));
        }
        return result;
    }

    // The reverse direction: one row per field of T with the field's text (empty for values that have
    // no text form).
    template <class T>
    static std::vector<std::shared_ptr<UltimateData>> ToUltimate(const T& data, std::int32_t id) {
        return ToUltimate(RecordType(typeid(T)), &data, id);
    }

    // Untyped forms: `record` points to an object of exactly `type`.
    static void Fill(const Engine::TypeInfo& type, void* record, const UltimateDataGroup& group);
    static std::vector<std::shared_ptr<UltimateData>> ToUltimate(const Engine::TypeInfo& type, const void* record,
                                                                 std::int32_t id);

private:
    static const Engine::TypeInfo& RecordType(std::type_index type);
};

}  // namespace Patterns::Portable::SQLiteDatabase
