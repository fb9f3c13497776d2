#pragma once
// The framework's sample of a plain persisted model: one record holding one integer, loaded by the
// state persistence driver when the model registers. It also declares a balance contract, which the
// sample does not serve: handing it rows fails as not implemented.
#include <memory>
#include <vector>

#include "Architecture/Core/Model/Model.h"
#include "Architecture/Providers/Balance/IBalanceHandler.h"
#include "Architecture/Providers/State/IDataHandler.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::Examples {

// The sample model's record; stored under its full name.
struct ModelExampleData {
    int Data = 0;
};

class ModelExample : public Core::Model::Model,
                     public State::Providers::IDataHandler<ModelExampleData>,
                     public Providers::Balance::IBalanceHandler<ModelExampleData> {
public:
    // Declared for models that announce their own writes; the sample never raises it.
    Engine::Event<> OnSerialize;

    std::shared_ptr<ModelExampleData> Data(State::Providers::DataTag<ModelExampleData> = {}) const override {
        return data_;
    }
    void InjectData(std::shared_ptr<ModelExampleData> data) override { data_ = std::move(data); }
    void StateUpdated() override {}

    // Throws NotImplementedException.
    void InjectBalance(const std::vector<std::shared_ptr<ModelExampleData>>& collection) override;

private:
    std::shared_ptr<ModelExampleData> data_ = std::make_shared<ModelExampleData>();
};

}  // namespace Architecture::Examples

ENGINE_TYPE_AS(ArchitectureExamplesModelExampleData, Architecture::Examples::ModelExampleData,
               "Architecture.Examples.ModelExampleData")
    .Field("Data", &Architecture::Examples::ModelExampleData::Data);
ENGINE_TYPE_AS(ArchitectureExamplesModelExample, Architecture::Examples::ModelExample,
               "Architecture.Examples.ModelExample")
    .Base<Architecture::Core::Model::Model>();
