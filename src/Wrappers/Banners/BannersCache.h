#pragma once
// The promo banners' images on disk, under the persistent data folder + FolderName, and the ones
// already in memory.
//
// Each image has its own file: Name + "Banner" + Format and Name + "Icon" + Format. A single older
// file Name + Format is still read as both images. A banner counts as cached when the file of each of
// its addresses exists. A name that is no safe file name (BannerInfo::IsSafeName) is refused with an
// error: never read, written or deleted.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Wrappers/Banners/BannerData.h"
#include "Wrappers/Banners/BannerInfo.h"
#include "engine/resources/Texture.h"

namespace Wrappers::Banners {

class BannersCache {
public:
    static constexpr const char* BANNERS_CACHE_DATA_SAVE_KEY = "BannersCacheData";  // declared, not used

    explicit BannersCache(std::string folderName = "/Promo/", std::string format = ".png");

    const std::string& FolderName() const { return _folderName; }
    const std::string& Format() const { return _format; }
    // The persistent data folder + FolderName, without the trailing "/".
    std::string Folder() const;
    std::string BannerFile(const std::string& name) const;  // Name + "Banner" + Format
    std::string IconFile(const std::string& name) const;    // Name + "Icon" + Format
    std::string SingleFile(const std::string& name) const;  // Name + Format (older caches)

    // In memory, else read from its files (not kept in memory); null when neither.
    std::shared_ptr<BannerData> GetData(const std::string& name);
    std::shared_ptr<BannerData> ReadData(const std::string& name) const;
    // Any file of the banner exists.
    bool IsCached(const std::string& name) const;
    // The file of each of the banner's addresses exists (or the older single file).
    bool IsCached(const BannerInfo& info) const;
    // Deletes the banner's files and forgets its images.
    void Remove(const std::string& name);
    // The older single file as a sprite; null when missing or unreadable.
    std::shared_ptr<Engine::Sprite> ReadSprite(const std::string& name) const;
    // Keeps the images in memory (filling in what the kept data lacks) and writes each to its file.
    void Add(const BannerData& data);
    // Writes a texture as PNG to the banner's older single file.
    void Add(const std::string& name, const Engine::Texture& texture);
    // Writes each image whose own file does not exist yet.
    void WriteData(const BannerData& data);
    // Names (without extension) of the files "*" + Format in the folder.
    std::vector<std::string> CachedFilesNames() const;

private:
    bool Refused(const std::string& name) const;
    std::string PathOf(const std::string& file) const;
    std::shared_ptr<Engine::Sprite> ReadFile(const std::string& file) const;
    void WriteFile(const std::string& file, const Engine::Sprite& sprite) const;

    std::string _folderName;
    std::string _format;
    std::vector<std::shared_ptr<BannerData>> _cacheList;
};

}  // namespace Wrappers::Banners
