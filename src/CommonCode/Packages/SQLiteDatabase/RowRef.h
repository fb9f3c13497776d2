#pragma once
// A row given without its static type (the untyped data-service calls): the row's own class picks
// the table.
#include <type_traits>
#include <typeindex>

namespace Packages::SQLiteDatabase {

struct RowRef {
    std::type_index type;
    const void* object;

    // The row's dynamic class when the class is polymorphic, else T.
    template <class T>
    static RowRef Of(const T& row) {
        if constexpr (std::is_polymorphic_v<T>)
            return RowRef{std::type_index(typeid(row)), dynamic_cast<const void*>(&row)};
        else
            return RowRef{std::type_index(typeid(T)), &row};
    }
};

}  // namespace Packages::SQLiteDatabase
