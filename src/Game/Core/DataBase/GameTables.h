#pragma once
// The tables of every slot's game database, in creation order. Each row class's owner registers its
// table (GameTables::Register<T>(name)) beside the class; a registered table is created when a slot
// is set up and checked when a slot is opened (against its row class; in a slot that was played, a
// missing one makes the slot damaged: docs/save-road.md). The nine first tables keep their places in
// the order; any other joins at the end when it registers. A name of the nine without a class yet is
// skipped.
//
// A table that comes with a later version of the game than slots already played registers with
// `requiredInPlayedSlots` false, so that those slots, which never had it, are not taken for damaged.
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
        bool requiredInPlayedSlots = true;
    };

    // The entries in creation order.
    static const std::vector<Entry>& Entries();
    // Attaches a row class to the named entry, adding the entry when the name is new.
    static bool Register(const std::string& name, std::type_index rowClass, bool requiredInPlayedSlots = true);
    template <class T>
    static bool Register(const std::string& name, bool requiredInPlayedSlots = true) {
        return Register(name, std::type_index(typeid(T)), requiredInPlayedSlots);
    }
    // A table named by its row class's mapping (for classes whose registered names are not known
    // before the type registry is filled, such as components); the entry's name stays empty.
    static bool Register(std::type_index rowClass, bool requiredInPlayedSlots = true);
    // Detaches the class again, and forgets a name that is not one of the nine (tests).
    static void Unregister(const std::string& name);
};

}  // namespace Game::DataBase
