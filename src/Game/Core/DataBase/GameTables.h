#pragma once
// The tables every slot's game database is created with, in creation order. The list is filled in
// advance with the names; each row class's owner attaches its class (GameTables::Register<T>), and
// a name without a class yet is skipped when a database is set up.
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Game::DataBase {

class GameTables {
public:
    struct Entry {
        std::string name;
        std::optional<std::type_index> rowClass;
    };

    // The entries in creation order.
    static const std::vector<Entry>& Entries();
    // Attaches a row class to the named entry; false (with an error log) for an unknown name.
    static bool Register(const std::string& name, std::type_index rowClass);
    template <class T>
    static bool Register(const std::string& name) {
        return Register(name, std::type_index(typeid(T)));
    }
    // Detaches the class again (tests).
    static void Unregister(const std::string& name);
};

}  // namespace Game::DataBase
