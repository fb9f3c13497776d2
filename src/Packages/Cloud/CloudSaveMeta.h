#pragma once
// The files of a save slot as the cloud copies know them.
#include <functional>
#include <string>
#include <vector>

namespace Packages::Cloud {

// One file of a slot: its saved-game name (the file name) and its full path on the device.
struct CloudDataEntity {
    std::string Name;
    std::string Path;
};

// One slot (1 to 4) with its files (the slot database). HaveToLoad: the slot's database was missing
// on the device when the record was built, so its cloud copy is fetched. HaveToSave: asked at each
// upload, whether the slot is the current one.
struct CloudSaveMeta {
    int Id = 0;
    std::vector<CloudDataEntity> Files;
    bool HaveToLoad = false;
    std::function<bool()> HaveToSave;

    bool ShouldSave() const { return HaveToSave && HaveToSave(); }
};

}  // namespace Packages::Cloud
