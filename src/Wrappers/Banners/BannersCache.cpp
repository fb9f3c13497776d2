/*
 * Keeps banner sprites in two layers, a list in memory and image files in one folder. Add with a
 * BannerData fills both; GetData looks in memory first and falls back to the files, without adding
 * what it read to the list. Methods that read, write or delete by banner name ask Refused first,
 * because the name becomes part of a file path. The list has no lock, so calls must not overlap
 * across threads.
 */
#include "Wrappers/Banners/BannersCache.h"

#include <utility>

#include "CommonCode/Tools/Extensions/FilesIOExtensions.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"

namespace Wrappers::Banners {

using CommonCode::Tools::Extensions::FilesIOExtensions;

BannersCache::BannersCache(std::string folderName, std::string format)
    : _folderName(std::move(folderName)), _format(std::move(format)) {
    // Folder and PathOf rely on both slashes, since they join the parts without adding any:
    // "Promo" becomes "/Promo/".
    if (_folderName.empty() || _folderName.front() != '/') _folderName.insert(_folderName.begin(), '/');
    if (_folderName.back() != '/') _folderName.push_back('/');
}

std::string BannersCache::Folder() const {
    return Engine::Paths::PersistentFolder() + _folderName.substr(0, _folderName.size() - 1);
}

std::string BannersCache::BannerFile(const std::string& name) const { return name + "Banner" + _format; }
std::string BannersCache::IconFile(const std::string& name) const { return name + "Icon" + _format; }
std::string BannersCache::SingleFile(const std::string& name) const { return name + _format; }

std::string BannersCache::PathOf(const std::string& file) const {
    return Engine::Paths::PersistentFolder() + _folderName + file;
}

bool BannersCache::Refused(const std::string& name) const {
    std::string why;
    if (BannerInfo::IsSafeName(name, &why)) return false;
    Engine::Debug::LogError("[BannersCache] Refused banner name \"" + name + "\": " + why);
    return true;
}

std::shared_ptr<Engine::Sprite> BannersCache::ReadFile(const std::string& file) const {
    const std::string path = PathOf(file);
    // A missing file is normal and gives null quietly; a file that exists but does not load is
    // logged.
    if (!Engine::Files::Exists(path)) return nullptr;
    std::string error;
    auto sprite = FilesIOExtensions::ReadSprite(path, &error);
    if (!sprite) Engine::Debug::LogError("Failed to load sprite : " + error);
    return sprite;
}

std::shared_ptr<BannerData> BannersCache::GetData(const std::string& name) {
    if (Refused(name)) return nullptr;
    // The pointer from the list is shared, so images added later show up in data handed out
    // earlier.
    for (auto& data : _cacheList)
        if (data->Name == name) return data;
    return ReadData(name);
}

std::shared_ptr<BannerData> BannersCache::ReadData(const std::string& name) const {
    if (Refused(name) || !IsCached(name)) return nullptr;
    auto data = std::make_shared<BannerData>();
    data->Name = name;
    data->BannerSprite = ReadFile(BannerFile(name));
    data->IconSprite = ReadFile(IconFile(name));
    // The older file is tried only when neither own file gave a sprite; both fields then point to
    // the same sprite. If nothing loads, the result is non-null but not initialized, which callers
    // must test.
    if (!data->BannerSprite && !data->IconSprite) {
        auto single = ReadFile(SingleFile(name));
        data->BannerSprite = single;
        data->IconSprite = single;
    }
    return data;
}

bool BannersCache::IsCached(const std::string& name) const {
    if (Refused(name)) return false;
    return Engine::Files::Exists(PathOf(BannerFile(name))) || Engine::Files::Exists(PathOf(IconFile(name))) ||
           Engine::Files::Exists(PathOf(SingleFile(name)));
}

bool BannersCache::IsCached(const BannerInfo& info) const {
    if (Refused(info.Name)) return false;
    if (Engine::Files::Exists(PathOf(SingleFile(info.Name)))) return true;
    if (info.BannerURL.empty() && info.IconURL.empty()) return false;
    // An empty address asks for no file. With both addresses set, a banner file alone gives true
    // && false, so the banner does not count as cached; with only BannerURL set, that file is
    // enough.
    const bool banner = info.BannerURL.empty() || Engine::Files::Exists(PathOf(BannerFile(info.Name)));
    const bool icon = info.IconURL.empty() || Engine::Files::Exists(PathOf(IconFile(info.Name)));
    return banner && icon;
}

void BannersCache::Remove(const std::string& name) {
    if (Refused(name)) return;
    for (const std::string& file : {BannerFile(name), IconFile(name), SingleFile(name)}) {
        std::string error;
        // A failed deletion is logged and the remaining files are still tried; the memory entry
        // goes in either case.
        if (!Engine::Files::Delete(PathOf(file), &error))
            Engine::Debug::LogError("[BannersCache] Cannot delete " + file + ": " + error);
    }
    std::erase_if(_cacheList, [&name](const std::shared_ptr<BannerData>& d) { return d->Name == name; });
}

std::shared_ptr<Engine::Sprite> BannersCache::ReadSprite(const std::string& name) const {
    if (Refused(name)) return nullptr;
    return ReadFile(SingleFile(name));
}

void BannersCache::WriteFile(const std::string& file, const Engine::Sprite& sprite) const {
    std::string error;
    if (!FilesIOExtensions::WriteSprite(PathOf(file), sprite, &error))
        Engine::Debug::LogError("[BannersCache] Cannot write " + file + ": " + error);
}

void BannersCache::Add(const BannerData& data) {
    Engine::Debug::Log("[BannersCache] imageId " + data.Name);
    if (Refused(data.Name)) return;
    bool kept = false;
    for (auto& cached : _cacheList) {
        if (cached->Name != data.Name) continue;
        // Fills gaps only: after a banner image, an icon of the same name joins the same entry,
        // while an image already held stays. The files below are written regardless.
        if (!cached->BannerSprite) cached->BannerSprite = data.BannerSprite;
        if (!cached->IconSprite) cached->IconSprite = data.IconSprite;
        kept = true;
        break;
    }
    if (!kept) _cacheList.push_back(std::make_shared<BannerData>(data));
    // Memory is filled first, so without a folder the banner can still be shown for as long as
    // this cache lives.
    if (!FilesIOExtensions::CreateFolderIfMissing(Folder())) {
        Engine::Debug::LogError("[BannersCache] Cannot create " + Folder());
        return;
    }
    if (data.BannerSprite) WriteFile(BannerFile(data.Name), *data.BannerSprite);
    if (data.IconSprite) WriteFile(IconFile(data.Name), *data.IconSprite);
}

// The memory list is left alone, so an entry already there still wins in GetData.
void BannersCache::Add(const std::string& name, const Engine::Texture& texture) {
    if (Refused(name)) return;
    if (!FilesIOExtensions::CreateFolderIfMissing(Folder())) return;
    std::string error;
    if (!FilesIOExtensions::WriteTexture(PathOf(SingleFile(name)), texture, &error))
        Engine::Debug::LogError("[BannersCache] Cannot write " + SingleFile(name) + ": " + error);
}

void BannersCache::WriteData(const BannerData& data) {
    if (Refused(data.Name)) return;
    if (!FilesIOExtensions::CreateFolderIfMissing(Folder())) return;
    if (data.BannerSprite && !Engine::Files::Exists(PathOf(BannerFile(data.Name))))
        WriteFile(BannerFile(data.Name), *data.BannerSprite);
    if (data.IconSprite && !Engine::Files::Exists(PathOf(IconFile(data.Name))))
        WriteFile(IconFile(data.Name), *data.IconSprite);
}

// The format at the end of the pattern leaves out other files in the folder, such as the
// Config.json that BannerController writes there.
std::vector<std::string> BannersCache::CachedFilesNames() const {
    return FilesIOExtensions::FileNames(Folder(), std::string(1, FilesIOExtensions::Star) + _format);
}

}  // namespace Wrappers::Banners
