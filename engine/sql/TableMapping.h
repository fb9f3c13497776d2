#pragma once
// The description of a row class as a table: table name, ordered columns with their SQL type and
// flags, the primary key, typed access to each column's member, and a factory for new rows.
//
// Mappings are kept by the row class's type. A mapping is either registered by hand
// (MappingBuilder<T>(...).Register()) or built on first use from the type registry's field list.
// Table and column names come only from mappings, never from text given at run time.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/sql/ColumnTraits.h"
#include "engine/sql/SqlException.h"

namespace Engine::Sql {

// Attributes read from the type registry.
struct TableAttribute {  // on a class: the table's name when it differs from the class name
    std::string name;
};
struct DeclaredOnlyAttribute {};  // on a class: only the class's own members are columns
struct PrimaryKeyAttribute {};    // on a member: the table's primary key
struct IgnoreAttribute {};        // on a member: not a column
struct NotNullAttribute {};       // on a member: declared "not null"

// Typed access to one column's value inside a row object (a pointer to the row class).
class ColumnAccess {
public:
    virtual ~ColumnAccess() = default;
    virtual void Bind(Statement& s, int index, const void* row) const = 0;
    virtual void Read(const Statement& s, int col, void* row) const = 0;
    // Why the stored value does not fit the member (ColumnTraits<V>::Unfit); empty when it fits.
    virtual std::string Unfit(const Statement& s, int col) const = 0;
};

struct ColumnInfo {
    std::string name;
    ColumnType type = ColumnType::Integer;
    bool primaryKey = false;
    bool notNull = false;
    bool nullable = false;  // the member can hold no value (std::optional)
    std::shared_ptr<const ColumnAccess> access;

    // `"Name" type [primary key not null | not null]`
    std::string Declaration() const;
};

class TableMapping {
public:
    TableMapping(std::type_index type, std::string className, std::string tableName,
                 std::function<std::shared_ptr<void>()> create);

    std::type_index Type() const { return type_; }
    const std::string& ClassName() const { return className_; }
    const std::string& TableName() const { return tableName_; }
    const std::vector<ColumnInfo>& Columns() const { return columns_; }
    const ColumnInfo* PrimaryKey() const { return pk_ < 0 ? nullptr : &columns_[static_cast<std::size_t>(pk_)]; }
    const ColumnInfo* FindColumn(std::string_view name) const;
    std::shared_ptr<void> CreateRow() const { return create_ ? create_() : nullptr; }

    // Adds a column (a second primary key is refused with an error).
    void AddColumn(ColumnInfo column);

    // Statement texts, built from the mapping's own names.
    std::string CreateTableSql() const;
    std::string AddColumnSql(const ColumnInfo& c) const;
    std::string InsertSql(bool orReplace) const;
    std::string UpdateSql() const;  // needs a primary key
    std::string DeleteSql() const;  // needs a primary key
    std::string FindSql() const;    // needs a primary key
    std::string SelectAllSql() const;
    std::string DeleteAllSql() const;
    std::string DropSql() const;

    // A double-quoted SQL name.
    static std::string Quote(std::string_view name);

    // The mapping of a row class: registered by hand, else built from the type registry. Null when
    // the class has neither.
    static const TableMapping* Find(std::type_index type);
    // As Find, but a missing mapping throws SqlException naming the class.
    static const TableMapping& Get(std::type_index type);
    template <class T>
    static const TableMapping& Get() {
        return Get(std::type_index(typeid(T)));
    }
    // Makes `mapping` the one of its type, replacing an earlier one.
    static const TableMapping& Register(std::shared_ptr<const TableMapping> mapping);
    static void Unregister(std::type_index type);

private:
    std::type_index type_;
    std::string className_;
    std::string tableName_;
    std::function<std::shared_ptr<void>()> create_;
    std::vector<ColumnInfo> columns_;
    int pk_ = -1;
};

namespace detail {

template <class T, class C, class V>
class MemberColumn final : public ColumnAccess {
public:
    explicit MemberColumn(V C::*m) : m_(m) {}
    void Bind(Statement& s, int index, const void* row) const override {
        ColumnTraits<V>::Bind(s, index, static_cast<const T*>(row)->*m_);
    }
    void Read(const Statement& s, int col, void* row) const override {
        static_cast<T*>(row)->*m_ = ColumnTraits<V>::Read(s, col);
    }
    std::string Unfit(const Statement& s, int col) const override { return ColumnTraits<V>::Unfit(s, col); }

private:
    V C::*m_;
};

template <class T, class V, class G, class S>
class AccessorColumn final : public ColumnAccess {
public:
    AccessorColumn(G g, S s) : g_(std::move(g)), s_(std::move(s)) {}
    void Bind(Statement& s, int index, const void* row) const override {
        ColumnTraits<V>::Bind(s, index, std::invoke(g_, *static_cast<const T*>(row)));
    }
    void Read(const Statement& s, int col, void* row) const override {
        std::invoke(s_, *static_cast<T*>(row), ColumnTraits<V>::Read(s, col));
    }
    std::string Unfit(const Statement& s, int col) const override { return ColumnTraits<V>::Unfit(s, col); }

private:
    G g_;
    S s_;
};

std::string SimpleTypeName(const std::type_info& t);
std::string DemangledName(const char* mangled);

}  // namespace detail

// Hand-filled mapping of row class T:
//   MappingBuilder<ItemRow>("ItemRow").Column("Key", &ItemRow::Key).PrimaryKey()
//       .Column("Slot", &ItemRow::Slot).Register();
template <class T>
class MappingBuilder {
public:
    explicit MappingBuilder(std::string tableName, std::string className = {}) {
        std::function<std::shared_ptr<void>()> create;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            create = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
        mapping_ =
            std::make_shared<TableMapping>(typeid(T), className.empty() ? detail::SimpleTypeName(typeid(T)) : className,
                                           std::move(tableName), std::move(create));
    }

    template <class C, class V>
    MappingBuilder& Column(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the row class or a base");
        static_assert(ColumnTraits<V>::Supported, "no column type for this member type");
        return Add(std::move(name), ColumnTraits<V>::Type, IsNullableColumn<V>,
                   std::make_shared<detail::MemberColumn<T, C, V>>(member));
    }
    // A property: getter(const T&) -> V, setter(T&, V).
    template <class G, class S>
    MappingBuilder& Column(std::string name, G getter, S setter) {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        static_assert(ColumnTraits<V>::Supported, "no column type for this property type");
        return Add(std::move(name), ColumnTraits<V>::Type, IsNullableColumn<V>,
                   std::make_shared<detail::AccessorColumn<T, V, G, S>>(std::move(getter), std::move(setter)));
    }
    // Flags for the column added last.
    MappingBuilder& PrimaryKey() {
        pending_.primaryKey = true;
        return *this;
    }
    MappingBuilder& NotNull() {
        pending_.notNull = true;
        return *this;
    }

    std::shared_ptr<TableMapping> Build() {
        Flush();
        return mapping_;
    }
    const TableMapping& Register() { return TableMapping::Register(Build()); }

private:
    MappingBuilder& Add(std::string name, ColumnType type, bool nullable, std::shared_ptr<const ColumnAccess> a) {
        Flush();
        pending_ = ColumnInfo{std::move(name), type, false, false, nullable, std::move(a)};
        hasPending_ = true;
        return *this;
    }
    void Flush() {
        if (hasPending_) mapping_->AddColumn(std::move(pending_));
        hasPending_ = false;
        pending_ = {};
    }

    std::shared_ptr<TableMapping> mapping_;
    ColumnInfo pending_;
    bool hasPending_ = false;
};

}  // namespace Engine::Sql
