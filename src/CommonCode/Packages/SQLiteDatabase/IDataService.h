/*
 * The templates turn T into its type_index and forward to the virtual overloads, so an
 * implementation overrides only the type_index forms; overriding them hides the templates unless a
 * using-declaration restores them.
 */
#pragma once
#include <typeindex>

namespace Packages::SQLiteDatabase {

class IDataService {
public:
    virtual ~IDataService() = default;
    virtual void DropTable(std::type_index type) = 0;
    virtual void CreateTable(std::type_index type, int createFlags = 0) = 0;

    template <class T>
    void DropTable() {
        DropTable(std::type_index(typeid(T)));
    }
    template <class T>
    void CreateTable() {
        CreateTable(std::type_index(typeid(T)), 0);
    }
};

}  // namespace Packages::SQLiteDatabase
