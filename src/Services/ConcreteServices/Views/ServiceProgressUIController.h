#pragma once
// The start-up progress bar: the fill follows the services manager's run (step / total; empty before
// the run and from the moment it reaches its last service).
#include "Architecture/Core/View/UIController.h"
#include "Services/Core/ServicesInitializationData.h"
#include "engine/ui/Image.h"

namespace Services::ConcreteServices::Views {

class ServiceProgressUIController : public Architecture::Core::View::UIController {
public:
    Engine::Ref<Engine::Image> _fillProcessImage;

    static float FillOf(const Core::ServicesInitializationData& data);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Handler(const Core::ServicesInitializationData& data);
    Engine::EventToken token_;
    bool subscribed_ = false;
};

}  // namespace Services::ConcreteServices::Views
