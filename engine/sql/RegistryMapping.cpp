// Mappings built from the type registry: the table is the class's simple name unless a
// TableAttribute names it; the columns are the public members that can be read and written, the
// class's own first, then its base's (only its own with DeclaredOnlyAttribute), without those
// marked IgnoreAttribute. Data members stand for the row's properties, so public fields count too.
// A component class's rows are free-standing components of that class, never added to an object.
#include <memory>
#include <optional>
#include <typeindex>

#include "engine/log/Debug.h"
#include "engine/sql/TableMapping.h"
#include "engine/types/TypeRegistry.h"

namespace Engine::Sql {
namespace {

// Typed access through the registry's field descriptor: member pointers or accessors, no boxing.
template <class V>
class RegistryColumn final : public ColumnAccess {
public:
    RegistryColumn(const TypedField<V>& field, const TypeInfo& row)
        : field_(field), row_(row), own_(field.Owner() == row.Type()), direct_(field.IsField()) {}
    void Bind(Statement& s, int index, const void* row) const override {
        const void* p = own_ ? row : row_.Upcast(row, field_.Owner());
        if (direct_)
            ColumnTraits<V>::Bind(s, index, *static_cast<const V*>(field_.Address(p)));
        else
            ColumnTraits<V>::Bind(s, index, field_.Get(p));
    }
    void Read(const Statement& s, int col, void* row) const override {
        void* p = own_ ? row : row_.Upcast(row, field_.Owner());
        field_.Set(p, ColumnTraits<V>::Read(s, col));
    }
    std::string Unfit(const Statement& s, int col) const override { return ColumnTraits<V>::Unfit(s, col); }

private:
    const TypedField<V>& field_;
    const TypeInfo& row_;
    bool own_;
    bool direct_;
};

// Enums go through their underlying number.
class EnumColumn final : public ColumnAccess {
public:
    EnumColumn(const FieldInfo& field, const TypeInfo& row) : field_(field), row_(row) {}
    void Bind(Statement& s, int index, const void* row) const override {
        std::int64_t n = 0;
        field_.Read(row_.Upcast(row, field_.Owner()), [&](const void* v) { n = field_.Type().enumGet(v); });
        s.Bind(index, n);
    }
    void Read(const Statement& s, int col, void* row) const override {
        const std::int64_t n = s.Int64(col);
        field_.Write(row_.Upcast(row, field_.Owner()), [&](void* v) { field_.Type().enumSet(v, n); });
    }
    std::string Unfit(const Statement& s, int col) const override {
        return detail::UnfitInteger(s, col, INT64_MIN, INT64_MAX, "an integer");
    }

private:
    const FieldInfo& field_;
    const TypeInfo& row_;
};

template <class V>
bool Add(const FieldInfo& f, const TypeInfo& row, ColumnInfo& c) {
    const auto* typed = f.Typed<V>();
    if (!typed) return false;
    c.type = ColumnTraits<V>::Type;
    c.nullable = IsNullableColumn<V>;
    c.access = std::make_shared<RegistryColumn<V>>(*typed, row);
    return true;
}

template <class V>
bool AddPlainOrOptional(const FieldInfo& f, const TypeInfo& row, ColumnInfo& c) {
    return Add<V>(f, row, c) || Add<std::optional<V>>(f, row, c);
}

bool MakeAccess(const FieldInfo& f, const TypeInfo& row, ColumnInfo& c) {
    if (f.Kind() == ValueKind::Enum) {
        c.type = ColumnType::Integer;
        c.access = std::make_shared<EnumColumn>(f, row);
        return true;
    }
    return AddPlainOrOptional<bool>(f, row, c) || AddPlainOrOptional<std::int32_t>(f, row, c) ||
           AddPlainOrOptional<std::int64_t>(f, row, c) || AddPlainOrOptional<float>(f, row, c) ||
           AddPlainOrOptional<double>(f, row, c) || AddPlainOrOptional<std::string>(f, row, c) ||
           AddPlainOrOptional<DateTime>(f, row, c);
}

}  // namespace

std::shared_ptr<const TableMapping> BuildMappingFromTypeRegistry(std::type_index type) {
    const TypeInfo* info = TypeRegistry::Find(type);
    if (!info || info->Category() != TypeCategory::Class) return nullptr;
    const auto* table = info->GetAttribute<TableAttribute>();
    std::function<std::shared_ptr<void>()> create;
    if (info->CanCreate()) {
        create = [info] { return info->Create(); };
    } else if (const ComponentTypeInfo* component = info->Component(); component && component->create) {
        create = [component] {
            std::shared_ptr<Component> row(component->create());
            // The class is the row's most derived one: its address is the row's.
            return std::shared_ptr<void>(row, dynamic_cast<void*>(row.get()));
        };
    }
    auto m = std::make_shared<TableMapping>(type, info->Name(), table ? table->name : info->Name(), std::move(create));

    std::vector<const FieldInfo*> fields;
    if (info->HasAttribute<DeclaredOnlyAttribute>())
        for (auto& f : info->OwnFields()) fields.push_back(f.get());
    else
        fields = info->Fields(FieldOrder::OwnFirst);

    for (const FieldInfo* f : fields) {
        if (!f->IsPublic() || !f->CanRead() || !f->CanWrite()) continue;
        const auto& a = f->Attributes();
        if (a.Has<IgnoreAttribute>()) continue;
        ColumnInfo c;
        c.name = f->Name();
        c.primaryKey = a.Has<PrimaryKeyAttribute>();
        c.notNull = a.Has<NotNullAttribute>();
        if (!MakeAccess(*f, *info, c)) {
            Debug::LogError("[SQLite] " + info->FullName() + "." + f->Name() + ": no column type for a " +
                            ValueKindName(f->Kind()) + " member; mark it IgnoreAttribute");
            continue;
        }
        m->AddColumn(std::move(c));
    }
    return m;
}

}  // namespace Engine::Sql
