#pragma once
// A scene model over the settings record. The settings do not go through it: handing it a record or
// a state update is not supported.
#include <memory>

#include "Architecture/Core/Model/ModelMono.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "CodeLinked/Settings/SettingsData.h"

namespace CodeLinked::Settings {

class SettingsModel : public Architecture::Core::Model::ModelMono,
                      public Architecture::State::Providers::IDataHandler<SettingsData> {
public:
    std::shared_ptr<SettingsData> Data(Architecture::State::Providers::DataTag<SettingsData> = {}) const override {
        return _data;
    }
    // Both throw Architecture::NotImplementedException.
    void InjectData(std::shared_ptr<SettingsData> data) override;
    void StateUpdated() override;

private:
    std::shared_ptr<SettingsData> _data;
};

}  // namespace CodeLinked::Settings
