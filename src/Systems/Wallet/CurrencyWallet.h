#pragma once
// One counter of the wallets ("HARD" coins, "SLOT" bought inventory slots), read and written through
// the functions its manager gives it.
#include <cstdint>
#include <functional>
#include <string>

namespace Systems::Wallet {

class CurrencyWallet {
public:
    CurrencyWallet(std::string currencyKey, std::function<std::int32_t()> getFunction,
                   std::function<void(std::int32_t)> setValue);

    const std::string& CurrencyKey() const { return _currencyKey; }
    std::int32_t Currency() const;
    // Sets the value as given, unchecked.
    void SetCurrency(std::int32_t value);
    // value >= 1 and the amount is at least value.
    bool CanSpend(std::int32_t value) const;
    // A value below 1 logs "Wallet Spend <= 0 " + value and spends nothing; otherwise takes it when
    // the amount allows and answers whether it did.
    bool Spend(std::int32_t value);
    // A value below 1 does nothing.
    void AddCurrency(std::int32_t value);

private:
    std::function<std::int32_t()> _getFunction;
    std::function<void(std::int32_t)> _setValue;
    std::string _currencyKey;
};

}  // namespace Systems::Wallet
