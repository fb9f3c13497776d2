#pragma once
// A cloud back-end: named saved games of raw bytes. Results arrive on the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Packages/Cloud/CloudResultData.h"
#include "engine/events/Event.h"

namespace Packages::Cloud {

class ICloudBehaviour {
public:
    virtual ~ICloudBehaviour() = default;
    // Saved games can be used now.
    virtual bool IsReady() const = 0;
    // At least one load request is open.
    virtual bool IsLoading() const = 0;
    virtual Engine::Event<bool>& OnStateChanged() = 0;
    // Stores `data` as the saved game `saveKey`; no result is reported.
    virtual void SaveData(const std::string& saveKey, const std::vector<std::uint8_t>& data) = 0;
    // Reads the saved game `key`: `callback` gets the result, or is never called when the saved game
    // cannot be opened or read.
    virtual void LoadData(const std::string& key, std::function<void(CloudResultData)> callback) = 0;
};

}  // namespace Packages::Cloud
