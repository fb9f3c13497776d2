/*
 * Grants requests and cancels without any waiting, by wrapping a ready result in a task, so
 * callers await it just as they would a real ad network.
 */
#include "Services/ConcreteServices/Advertisement/DummyAdvertiseBehaviour.h"

#include <utility>

namespace Services::ConcreteServices::Advertisement {

bool DummyAdvertiseBehaviour::IsEnoughSettings(const Core::ServiceSettings*,
                                               std::vector<std::exception_ptr>* exceptions) {
    // The list is optional; when given, entries from an earlier check are dropped to match the
    // true answer.
    if (exceptions) exceptions->clear();
    return true;
}

Engine::Task<Core::Callback<AdsData>> DummyAdvertiseBehaviour::Request(std::string placementId) {
    return Engine::FromResult(
        Core::Callback<AdsData>(true, AdsData{AdsResult::Finished, std::move(placementId)}, std::string()));
}

Engine::Task<Core::Callback<>> DummyAdvertiseBehaviour::Cancel(std::string) {
    return Engine::FromResult(Core::Callback<>::Success());
}

}  // namespace Services::ConcreteServices::Advertisement
