#pragma once
// The model of the slot's ads switch: the driver injects the slot's record and writes it back with
// every save. A missing record becomes a new one (ads on).
#include <memory>

#include "Architecture/Core/Model/Model.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "Packages/Ads/AdsData.h"

namespace Packages::Ads {

class AdsModel : public Architecture::Core::Model::Model, public Architecture::State::Providers::IDataHandler<AdsData> {
public:
    std::shared_ptr<AdsData> Data(Architecture::State::Providers::DataTag<AdsData> = {}) const override {
        return data_;
    }
    void InjectData(std::shared_ptr<AdsData> data) override {
        data_ = data ? std::move(data) : std::make_shared<AdsData>();
    }
    void StateUpdated() override {}

private:
    std::shared_ptr<AdsData> data_ = std::make_shared<AdsData>();
};

}  // namespace Packages::Ads

ENGINE_TYPE_AS(PackagesAdsAdsModel, Packages::Ads::AdsModel, "Packages.Ads.AdsModel")
    .Base<Architecture::Core::Model::Model>();
