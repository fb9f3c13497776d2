#pragma once
#include <string>

namespace Game::DataBase {

class DatabaseConstants {
public:
    static constexpr const char* DB_POSTFIX = "Ultimate";
    static constexpr const char* DB_EXT = ".db";
    static constexpr const char* GAME_DB_KEY = "Game";
    static constexpr const char* ANDROID_KEY = "Android";
    static constexpr const char* CONFIG_DB_KEY = "Balance";
    static constexpr const char* PLATFORM_KEY = "Android";
    // CONFIG_DB_KEY + DB_POSTFIX + DB_EXT
    static std::string BalanceName() { return std::string(CONFIG_DB_KEY) + DB_POSTFIX + DB_EXT; }
    // The slot files' stored name; kept as written, since existing save files carry it.
    static std::string GameName() { return "VirerovOvozOzorizuz.db"; }
};

}  // namespace Game::DataBase
