#pragma once
// The platform back-end that delivers the signed-in player's profile. The callback may be called
// from any thread; PlayerDataManager hands it to the main thread.
#include <functional>
#include <memory>

#include "Services/ConcreteServices/PlayerData/PlayerData.h"

namespace Services::ConcreteServices::PlayerData {

class PlayerDataBehaviour {
public:
    using DataCallback = std::function<void(std::shared_ptr<PlayerData>)>;
    virtual ~PlayerDataBehaviour() = default;
    virtual void Initialize(DataCallback callback) = 0;
};

// The phone back-ends: they keep the callback and answer at once when they hold a profile. Nothing
// fills `_data` yet, so no profile arrives and the local record stays.
class NativeDataBehaviour : public PlayerDataBehaviour {
public:
    void Initialize(DataCallback callback) override {
        OnDataPrepared = std::move(callback);
        if (OnDataPrepared && _data) OnDataPrepared(_data);
    }
    std::shared_ptr<PlayerData> _data;
    DataCallback OnDataPrepared;
};

class AndroidNativeDataBehaviour : public NativeDataBehaviour {};
class IOSNativeDataBehaviour : public NativeDataBehaviour {};

// Answers at once with a profile named "Admin".
class EditorDataBehaviour : public PlayerDataBehaviour {
public:
    void Initialize(DataCallback callback) override {
        if (callback) callback(std::make_shared<PlayerData>("Admin"));
    }
};

}  // namespace Services::ConcreteServices::PlayerData
