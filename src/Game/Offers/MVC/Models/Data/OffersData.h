#pragma once
// The offers model's saved record: one OfferSaveData per offer ever loaded (also for offers later
// switched off). Stored as JSON under "Scripts.Offers.MVC.Models.Data.OffersData":
// {"Offers":[{"OfferId":..,"AvailableUntil":..,"NextAvailableAt":..,"PurchaseCount":..,"ShownCount":..,
//   "ShowHistory":[..],"IsExcluded":..}]}
// A stored date that does not read makes the record not read (the model then sets it aside).
#include <memory>
#include <vector>

#include "Game/Offers/MVC/Models/Data/OfferSaveData.h"

namespace Scripts::Offers::MVC::Models::Data {

struct OffersData {
    std::vector<std::shared_ptr<OfferSaveData>> Offers;
};

}  // namespace Scripts::Offers::MVC::Models::Data
