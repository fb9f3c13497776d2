#pragma once
// The wallets' values in memory.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Systems::Wallet {

struct WalledData {
    std::int32_t _softCurrency = 0;  // legacy; 0 on load, read by nothing
    std::int32_t _hardCurrency = 0;  // coins
    std::int32_t _slotsCount = 0;    // bought inventory slots

    std::int32_t HardCurrency() const { return _hardCurrency; }
    std::int32_t SlotsCount() const { return _slotsCount; }
};

ENGINE_TYPE(WalledData, "Systems.Wallet.WalledData")
    .Field("_softCurrency", &WalledData::_softCurrency)
    .Field("_hardCurrency", &WalledData::_hardCurrency)
    .Field("_slotsCount", &WalledData::_slotsCount);

}  // namespace Systems::Wallet
