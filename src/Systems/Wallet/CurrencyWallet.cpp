/*
 * Does the checked arithmetic on one currency amount without storing it. Each read goes through
 * the getter and each change through the setter, so the owner of the functions decides where the
 * amount lives and what a change sets off. Without a getter the amount reads as 0.
 */
#include "Systems/Wallet/CurrencyWallet.h"

#include <limits>

#include "engine/log/Debug.h"

namespace Systems::Wallet {

CurrencyWallet::CurrencyWallet(std::string currencyKey, std::function<std::int32_t()> getFunction,
                               std::function<void(std::int32_t)> setValue)
    : _getFunction(std::move(getFunction)), _setValue(std::move(setValue)), _currencyKey(std::move(currencyKey)) {}

std::int32_t CurrencyWallet::Currency() const { return _getFunction ? _getFunction() : 0; }

void CurrencyWallet::SetCurrency(std::int32_t value) {
    if (_setValue) _setValue(value);
}

bool CurrencyWallet::CanSpend(std::int32_t value) const { return value >= 1 && Currency() >= value; }

bool CurrencyWallet::Spend(std::int32_t value) {
    if (value < 1) {
        Engine::Debug::Log("Wallet Spend <= 0 " + std::to_string(value));
        return false;
    }
    // Read once, so the check and the subtraction use the same amount.
    const std::int32_t current = Currency();
    if (current < value) return false;
    SetCurrency(current - value);
    return true;
}

void CurrencyWallet::AddCurrency(std::int32_t value) {
    if (value < 1) return;
    Engine::Debug::LogWarning("[Wallet] -> Add: " + _currencyKey + " " + std::to_string(value));
    const std::int32_t current = Currency();
    // A sum past the largest count stays at the largest count.
    const std::int32_t room = std::numeric_limits<std::int32_t>::max() - current;
    // Comparing with the room left avoids overflowing the sum: at 2147483600 the room is 47, so
    // adding 100 stores 2147483647.
    SetCurrency(value > room ? std::numeric_limits<std::int32_t>::max() : current + value);
}

}  // namespace Systems::Wallet
