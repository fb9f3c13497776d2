#pragma once
// Item icons by item name or id, from the atlas of all item icons; also answers the engine's
// requests for atlases that are bound late.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteAtlas.h"
#include "CommonCode/Patterns/Singletons/SingletonMono.h"

namespace Packages::SQLiteDatabase {
class DataService;
}

class SpriteManager : public Patterns::Portable::Singletons::SingletonMono<SpriteManager> {
public:
    // Editor-set: all item icons.
    std::shared_ptr<Engine::SpriteAtlas> _atlas;

    // The atlas's sprites, names cut before their first "(" (the atlas hands out "(Clone)" copies);
    // filled on first read. Without an atlas: empty, with the error "[SpriteManager] Atlass == NULL".
    const std::vector<std::shared_ptr<Engine::Sprite>>& Sprites();

    // The icon whose name equals the item name without its quality word, ignoring letter case;
    // none with the warning "[SpriteManager]::ToSprite::No Sprite " + name.
    std::shared_ptr<Engine::Sprite> ToSprite(const std::string& itemName);
    std::shared_ptr<Engine::Sprite> ToSprite(std::int32_t id);

    // Empties the icon array and fills it again from the atlas.
    void Initialize();
    // Loads the atlas named `tag` from the built-in resources and hands it to the callback.
    void RequestAtlas(const std::string& tag, const Engine::Resources::AtlasCallback& callback);

    // Developer checks over the design rows (nothing in the game calls them).
    void FindMissing();
    void FindMissingLocalization();
    void FindMissingShopLocalization();
    // The design database the checks read: the database manager's, unless one is set here (tools and
    // tests; null restores the manager's).
    static void SetDesignDataBase(std::shared_ptr<Packages::SQLiteDatabase::DataService> dataBase);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::shared_ptr<Packages::SQLiteDatabase::DataService> DesignDataBase();

    std::optional<std::vector<std::shared_ptr<Engine::Sprite>>> _sprites;
    Engine::EventToken atlasRequest_;
    static inline std::shared_ptr<Packages::SQLiteDatabase::DataService> designDataBase_;
};
