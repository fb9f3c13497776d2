#pragma once
// Typed design records over the design database's DataService, whose per-class table cache is the
// only cache: every list built here is stored there, one list per record class.
//
// The second type argument picks the kind of record: T itself for a plain design table, UltimateData
// (the default) for item records assembled from the property rows of one id each.
//
//   auto food = service.GetUltimateRecord<Food>(10000001, [](const Food& f) { return f.Id() == 10000001; });
//   auto pivots = service.GetRecords<CraftPivot, CraftPivot>([](const CraftPivot& p) { return p.ResultId == 13010001;
//   });
//
// Cache behaviour callers rely on: the first lookup of an assembled class caches every item of the
// table as that class; a lookup that finds nothing assembles the id's group (id / 1000000) alone and
// that group then replaces the class's cached list. Build errors of the records reach the caller.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "Game/Core/DataBase/BalanceBuilderExtensions.h"
#include "Game/Core/DataBase/UltimateData.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Constants {

class BalanceDataService {
public:
    using UltimateData = Patterns::Portable::SQLiteDatabase::UltimateData;
    template <class T>
    using List = Packages::SQLiteDatabase::TableList<T>;

    static constexpr std::int32_t ID_TO_GROUP_DIVIDER = 1000000;

    explicit BalanceDataService(Packages::SQLiteDatabase::DataService& dataService) : dataService_(&dataService) {}

    Packages::SQLiteDatabase::DataService& DataService() const { return *dataService_; }

    // The cached list of T when it has records; else the plain table of T; else, for a class with
    // an "Id" property, every item assembled from UltimateData; else none.
    template <class T, class TName = UltimateData>
    std::shared_ptr<List<T>> ConvertTable() {
        if (auto cached = dataService_->GetCache<T>(); cached && !cached->empty()) return cached;
        if constexpr (std::is_same_v<T, TName>) {
            return dataService_->Table<T>();
        } else {
            if (HasIdProperty(typeid(T))) return UltimateDataToCache<T>();
            return nullptr;
        }
    }

    template <class T, class TName = UltimateData, class P>
    std::shared_ptr<T> GetRecord(P&& predicate) {
        auto list = ConvertTable<T, TName>();
        if (!list) return nullptr;
        return FirstMatch(*list, predicate);
    }

    // Every accepted record; with an id, an assembled class whose cache is empty falls back to the
    // id's group.
    template <class T, class TSource = UltimateData, class P>
    std::optional<std::vector<std::shared_ptr<T>>> GetRecords(P&& predicate,
                                                              std::optional<std::int32_t> id = std::nullopt) {
        auto list = ConvertTable<T, TSource>();
        if (list && !list->empty()) return Matches(*list, predicate);
        if constexpr (std::is_same_v<T, TSource>) {
            Engine::Debug::Log("Table [" + TypeName(typeid(T)) + "] Didnt exist on Path: " + dataService_->FilePath() +
                               " ");
            return std::nullopt;
        } else {
            Engine::Debug::LogWarning("Cached table [" + TypeName(typeid(T)) +
                                      "] not found. Try to UltimateDataToCache() First");
            if (id) list = UltimateDataToCache<T, TSource>(*id);
            if (!list) return std::nullopt;
            return Matches(*list, predicate);
        }
    }

    // GetRecord, falling back to assembling the group of `id` (which replaces the cached list of T).
    template <class T, class TName = UltimateData, class P>
    std::shared_ptr<T> GetUltimateRecord(std::int32_t id, P&& predicate) {
        if (auto record = GetRecord<T, TName>(predicate)) return record;
        auto list = UltimateDataToCache<T, TName>(id);
        return list ? FirstMatch(*list, predicate) : nullptr;
    }

    // Assembles the group of the item owning the first row whose value is `name` (any property).
    template <class T, class TName = UltimateData>
    std::shared_ptr<List<T>> UltimateDataToCache(const std::string& name) {
        for (const auto& row : *dataService_->Table<UltimateData>())
            if (row && row->Value == name) return UltimateDataToCache<T, TName>(row->Id);
        return nullptr;
    }

private:
    static std::int32_t IdToGroup(std::int32_t id) { return id / ID_TO_GROUP_DIVIDER; }
    static bool HasIdProperty(const std::type_info& type);
    static std::string TypeName(const std::type_info& type);

    // One group: the items whose id shares the group of `id`; replaces the cached list of T.
    template <class T, class TName>
    std::shared_ptr<List<T>> UltimateDataToCache(std::int32_t id) {
        using namespace Patterns::Portable::SQLiteDatabase;
        const std::int32_t group = IdToGroup(id);
        auto rows =
            GetRecords<UltimateData, UltimateData>([group](const UltimateData& r) { return IdToGroup(r.Id) == group; });
        auto records = BalanceBuilderExtensions::ToClass<T>(
            BalanceBuilderExtensions::GroupById(rows.value_or(List<UltimateData>{})));
        auto list = std::make_shared<List<T>>();
        for (auto& r : records)
            if (r) list->push_back(std::move(r));
        dataService_->InsertOrReplaceCacheTable<T>(list);
        return list;
    }

    // Every item of the table; replaces the cached list of T.
    template <class T>
    std::shared_ptr<List<T>> UltimateDataToCache() {
        using namespace Patterns::Portable::SQLiteDatabase;
        auto rows = dataService_->Table<UltimateData>();
        auto list =
            std::make_shared<List<T>>(BalanceBuilderExtensions::ToClass<T>(BalanceBuilderExtensions::GroupById(*rows)));
        dataService_->InsertOrReplaceCacheTable<T>(list);
        return list;
    }

    template <class T, class P>
    static std::shared_ptr<T> FirstMatch(const List<T>& list, P& predicate) {
        for (const auto& r : list)
            if (r && predicate(*r)) return r;
        return nullptr;
    }
    template <class T, class P>
    static std::vector<std::shared_ptr<T>> Matches(const List<T>& list, P& predicate) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& r : list)
            if (r && predicate(*r)) out.push_back(r);
        return out;
    }

    Packages::SQLiteDatabase::DataService* dataService_;
};

}  // namespace Game::Constants
