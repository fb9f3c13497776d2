/*
 * Converts between typed records and rows that each carry one property of one id, driven by the
 * registered fields and not by code per record class. GroupById prepares the groups from which the
 * header's ToClass builds records through Fill, and ToUltimate goes the other way. Both directions
 * walk the public fields, base class first.
 */
#include "Game/Core/DataBase/BalanceBuilderExtensions.h"

#include <algorithm>

namespace Patterns::Portable::SQLiteDatabase {

std::vector<UltimateDataGroup> BalanceBuilderExtensions::GroupById(
    const std::vector<std::shared_ptr<UltimateData>>& rows) {
    std::vector<std::shared_ptr<UltimateData>> sorted;
    sorted.reserve(rows.size());
    for (const auto& r : rows)
        if (r) sorted.push_back(r);
    // Stability matters because Fill takes the first row of a name: ids 7, 3, 7 become 3, 7, 7
    // with the two 7s in their given order. Null rows are gone by now, as the comparison
    // dereferences both sides.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });
    std::vector<UltimateDataGroup> groups;
    for (auto& r : sorted) {
        // Equal ids are adjacent after the sort, so comparing with the last group is enough: 2, 2,
        // 5 opens a group at the first 2 and at 5.
        if (groups.empty() || groups.back().Key != r->Id) groups.push_back({r->Id, {}});
        groups.back().Rows.push_back(std::move(r));
    }
    return groups;
}

const Engine::TypeInfo& BalanceBuilderExtensions::RecordType(std::type_index type) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
    if (!info) throw BalanceBuildError(std::string("Design record class is not registered: ") + type.name());
    return *info;
}

void BalanceBuilderExtensions::Fill(const Engine::TypeInfo& type, void* record, const UltimateDataGroup& group) {
    for (const Engine::FieldInfo* field : type.Fields(Engine::FieldOrder::BaseFirst)) {
        if (!field->IsPublic()) continue;
        // A field may be declared in a base class, so the record pointer is adjusted to that part
        // of the object first.
        void* owner = type.Upcast(record, field->Owner());
        std::string error;
        if (field->Name() == "Id") {
            if (!field->SetText(owner, std::to_string(group.Key), &error))
                throw BalanceBuildError("Design record " + type.FullName() + " id " + std::to_string(group.Key) + ": " +
                                        error);
            continue;
        }
        const UltimateData* row = nullptr;
        for (const auto& r : group.Rows)
            if (r && r->PropertyName == field->Name()) {
                row = r.get();
                break;
            }
        // A field without a row keeps its default, and a row that names no public field is ignored
        // without an error.
        if (!row) continue;
        // Enums are always parsed (an empty text names no member); other kinds skip an empty text.
        if (field->Kind() != Engine::ValueKind::Enum && row->Value.empty()) continue;
        if (!field->SetText(owner, row->Value, &error))
            throw BalanceBuildError("Design record " + type.FullName() + " id " + std::to_string(group.Key) +
                                    " property " + field->Name() + " value '" + row->Value + "': " + error);
    }
}

std::vector<std::shared_ptr<UltimateData>> BalanceBuilderExtensions::ToUltimate(const Engine::TypeInfo& type,
                                                                                const void* record, std::int32_t id) {
    std::vector<std::shared_ptr<UltimateData>> rows;
    for (const Engine::FieldInfo* field : type.Fields(Engine::FieldOrder::BaseFirst)) {
        if (!field->IsPublic()) continue;
        auto text = field->GetText(type.Upcast(record, field->Owner()));
        // A field without a text form yields an empty value, which Fill later skips, except for an
        // enum, where it throws.
        rows.push_back(std::make_shared<UltimateData>(id, field->Name(), text.value_or(std::string())));
    }
    return rows;
}

}  // namespace Patterns::Portable::SQLiteDatabase
