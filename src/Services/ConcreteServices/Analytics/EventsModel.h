#pragma once
// The aggregation configuration: rows arrive only through InjectBalance (nothing in the game hands it
// any, so the list stays empty); Initialize builds one EventAggregateModel per row. A piece of
// TriggerIds or DataIds that names no registered type ends Initialize at that row (logged as an
// exception): the later rows are not built. Models of outside names are cached (GetEventModel).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Core/Model/Model.h"
#include "Architecture/Providers/Balance/IBalanceHandler.h"
#include "Services/ConcreteServices/Analytics/EventAggregateConfig.h"
#include "Services/ConcreteServices/Analytics/EventAggregateModel.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Analytics {

class EventsModel : public Architecture::Core::Model::Model,
                    public Architecture::Providers::Balance::IBalanceHandler<EventAggregateConfig> {
public:
    void InjectBalance(const std::vector<std::shared_ptr<EventAggregateConfig>>& collection) override;
    void Initialize() override;

    // Built on first use; throws std::out_of_range for a name no registered type carries.
    std::shared_ptr<const EventModel> GetEventModel(const std::string& outsideName);

    const std::map<std::string, std::shared_ptr<const EventModel>>& EventModels() const { return eventModels_; }
    // In configuration order (a later row of one name replaces the earlier in place).
    const std::vector<EventAggregateModel>& EventAggregateModels() const { return aggregateModels_; }

private:
    std::vector<std::shared_ptr<EventAggregateConfig>> collection_;
    std::map<std::string, std::shared_ptr<const EventModel>> eventModels_;
    std::vector<EventAggregateModel> aggregateModels_;
};

ENGINE_TYPE(EventsModel, "Services.ConcreteServices.Analytics.EventsModel").Base<Architecture::Core::Model::Model>();

}  // namespace Services::ConcreteServices::Analytics
