/*
 * Resolves item ids and names to sprites from one atlas, and answers the engine's atlas requests
 * while enabled. The sprite list is built once from the atlas with trimmed names, then searched
 * linearly on each lookup. The Find methods walk design tables, taken from a database set by the
 * caller or else from the database manager, to exercise sprite and text lookups.
 */
#include "Game/Core/DataBase/SpriteManager.h"

#include <cctype>

#include "engine/log/Debug.h"
#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/UltimateData.h"
#include "Game/Shop/ShopPivot.h"
#include "Systems/Localization/LocalizationController.h"

namespace {

// Sprites() returns a reference, so the empty result needs an object that outlives the call.
const std::vector<std::shared_ptr<Engine::Sprite>> kNoSprites;
const char* const kNoSprite = "[SpriteManager]::ToSprite::No Sprite ";

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    // Comparing sizes first keeps the index into b within range.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

const std::vector<std::shared_ptr<Engine::Sprite>>& SpriteManager::Sprites() {
    if (_sprites) return *_sprites;
    // The failure is not cached: once an atlas is set, the next call builds the list.
    if (!_atlas) {
        Engine::Debug::LogError("[SpriteManager] Atlass == NULL", this);
        return kNoSprites;
    }
    std::vector<std::shared_ptr<Engine::Sprite>> sprites = _atlas->GetSprites();
    for (auto& s : sprites) {
        if (!s) continue;
        // Everything from the first bracket on is cut, so "Axe(Clone)" becomes "Axe" and matches a
        // plain item name. A space before the bracket would stay in the name.
        const std::size_t cut = s->Name().find('(');
        if (cut != std::string::npos) s->SetName(s->Name().substr(0, cut));
    }
    _sprites = std::move(sprites);
    return *_sprites;
}

void SpriteManager::Initialize() {
    // Dropping the cached list first forces a rebuild, which is needed after the atlas changes.
    _sprites.reset();
    Sprites();
}

void SpriteManager::OnCreate() {
    SingletonMono<SpriteManager>::OnCreate();
    Initialize();
}

void SpriteManager::OnEnable() {
    // The token guards against a second subscription, which would answer each request twice.
    if (!atlasRequest_)
        atlasRequest_ = Engine::Resources::Current().AtlasRequested.Add(
            this,
            [this](const std::string& tag, const Engine::Resources::AtlasCallback& cb) { RequestAtlas(tag, cb); });
}

void SpriteManager::OnDisable() {
    Engine::Resources::Current().AtlasRequested.Remove(atlasRequest_);
    // Clearing the token lets the next OnEnable subscribe again.
    atlasRequest_ = {};
}

void SpriteManager::RequestAtlas(const std::string& tag, const Engine::Resources::AtlasCallback& callback) {
    auto atlas = Engine::Resources::Current().Load<Engine::SpriteAtlas>(tag);
    if (!atlas) Engine::Debug::LogWarning("[SpriteManager] No atlas " + tag, this);
    // The callback also runs after a failed load, so it must accept a null atlas.
    if (callback) callback(std::move(atlas));
}

std::shared_ptr<Engine::Sprite> SpriteManager::ToSprite(std::int32_t id) {
    // An id without a name becomes an empty string, which the overload below answers with a
    // warning and null.
    return ToSprite(Game::Constants::BalanceConverter::ToName(id).value_or(std::string{}));
}

std::shared_ptr<Engine::Sprite> SpriteManager::ToSprite(const std::string& itemName) {
    if (itemName.empty()) {
        Engine::Debug::LogWarning(kNoSprite + itemName, this);
        return nullptr;
    }
    const std::string name = Game::Constants::BalanceConverter::ClearName(itemName);
    // The first match wins, so among sprites whose names differ only in letter case the earlier
    // one in the atlas is returned.
    for (const auto& s : Sprites())
        if (s && EqualsIgnoreCase(s->Name(), name)) return s;
    Engine::Debug::LogWarning(kNoSprite + name, this);
    return nullptr;
}

void SpriteManager::SetDesignDataBase(std::shared_ptr<Packages::SQLiteDatabase::DataService> dataBase) {
    designDataBase_ = std::move(dataBase);
}

std::shared_ptr<Packages::SQLiteDatabase::DataService> SpriteManager::DesignDataBase() {
    // A database set by the caller takes precedence; otherwise this call may open the design
    // database.
    return designDataBase_ ? designDataBase_ : Game::DataBase::DataBaseManager::BalanceDataBase();
}

void SpriteManager::FindMissing() {
    auto db = DesignDataBase();
    if (!db) return;
    std::string report;
    // Each miss adds a separator and the name, so missing "Axe" and "Bow" give ", Axe, Bow".
    // ToSprite also logs its own warning for each one.
    for (const auto& row : *db->Table<Patterns::Portable::SQLiteDatabase::UltimateData>())
        if (row && row->PropertyName == "Name" && !ToSprite(row->Value)) report += ", " + row->Value;
    Engine::Debug::Log(report, this);
}

void SpriteManager::FindMissingLocalization() {
    auto db = DesignDataBase();
    if (!db) return;
    for (const auto& row : *db->Table<Patterns::Portable::SQLiteDatabase::UltimateData>()) {
        // Only "Name" rows carry an item name; a value of "Axe" is looked up as "Item.Axe" and
        // "Description.Axe", and the returned texts are discarded.
        if (!row || row->PropertyName != "Name") continue;
        Systems::Localization::LocalizationController::GetValue("Item." + row->Value);
        Systems::Localization::LocalizationController::GetValue("Description." + row->Value);
    }
    Engine::Debug::Log("", this);
}

void SpriteManager::FindMissingShopLocalization() {
    auto db = DesignDataBase();
    if (!db) return;
    for (const auto& row : *db->Table<ShopPivot>()) {
        if (!row) continue;
        Systems::Localization::LocalizationController::GetValue("Shop." + row->ShopName);
        // The description is used as a complete key, while the shop name gets the "Shop." prefix.
        Systems::Localization::LocalizationController::GetValue(row->Description);
    }
    Engine::Debug::Log("", this);
}
