#pragma once
// The saved state of one offer. Dates are the device's local time; in the stored JSON they are in the
// round-trip form with the local offset ("2026-03-14T09:00:00.0000000+01:00"), an absent date null.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/text/DateTime.h"

namespace Scripts::Offers {
class OfferEntity;
}

namespace Scripts::Offers::MVC::Models::Data {

class OfferSaveData {
public:
    OfferSaveData() = default;
    // The first record of a newly loaded offer: its id, dates and purchases; no shows yet.
    explicit OfferSaveData(const OfferEntity& offer);

    std::int32_t OfferId = 0;
    std::optional<Engine::DateTime> AvailableUntil;
    std::optional<Engine::DateTime> NextAvailableAt;
    std::int32_t PurchaseCount = 0;
    std::int32_t ShownCount = 0;
    // Shared with the live offer once it is loaded.
    std::shared_ptr<std::vector<Engine::DateTime>> ShowHistory = std::make_shared<std::vector<Engine::DateTime>>();
    bool IsExcluded = false;
};

}  // namespace Scripts::Offers::MVC::Models::Data
