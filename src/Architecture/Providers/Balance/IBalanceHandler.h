#pragma once
// What a model declares to receive balance rows when it registers:
//
//   class OffersModel : public Model, public IBalanceHandler<OffersConfig>, public IBalanceHandler<PlacementsConfig> {
//       void InjectBalance(const std::vector<std::shared_ptr<OffersConfig>>& rows) override;
//       void InjectBalance(const std::vector<std::shared_ptr<PlacementsConfig>>& rows) override;
//       InjectBalanceAttribute<OffersGroupConfig> _offerGroup{this};   // a marked field
//   };
//
// Contracts and marked fields list themselves on the model in the order the class declares them.
#include <memory>
#include <typeindex>
#include <vector>

#include "Architecture/Providers/Balance/IBalanceProvider.h"

namespace Architecture::Providers::Balance {

class BalanceContract;
class BalanceField;

// The balance side of a model: its contracts and marked fields.
class IBalanceTarget {
public:
    virtual ~IBalanceTarget() = default;
    const std::vector<BalanceContract*>& BalanceContracts() const { return contracts_; }
    const std::vector<BalanceField*>& BalanceFields() const { return fields_; }

protected:
    IBalanceTarget() = default;
    IBalanceTarget(const IBalanceTarget&) {}
    IBalanceTarget& operator=(const IBalanceTarget&) { return *this; }

private:
    friend class BalanceContract;
    friend class BalanceField;
    std::vector<BalanceContract*> contracts_;
    std::vector<BalanceField*> fields_;
};

class BalanceContract {
public:
    virtual std::type_index BalanceType() const = 0;
    virtual void InjectRows(const BalanceRows& rows) = 0;

protected:
    explicit BalanceContract(IBalanceTarget& target) { target.contracts_.push_back(this); }
    virtual ~BalanceContract() = default;
};

template <class T>
class IBalanceHandler : public virtual IBalanceTarget, public BalanceContract {
public:
    virtual void InjectBalance(const std::vector<std::shared_ptr<T>>& collection) = 0;

    std::type_index BalanceType() const final { return typeid(T); }
    void InjectRows(const BalanceRows& rows) final {
        std::vector<std::shared_ptr<T>> typed;
        typed.reserve(rows.size());
        for (auto& r : rows) typed.push_back(std::static_pointer_cast<T>(r));
        InjectBalance(typed);
    }

protected:
    IBalanceHandler() : BalanceContract(static_cast<IBalanceTarget&>(*this)) {}
    IBalanceHandler(const IBalanceHandler&) : IBalanceTarget(), BalanceContract(static_cast<IBalanceTarget&>(*this)) {}
    IBalanceHandler& operator=(const IBalanceHandler&) { return *this; }
};

class BalanceField {
public:
    // The list type of the field, and its row type.
    virtual std::type_index FieldType() const = 0;
    virtual std::type_index ElementType() const = 0;
    // Replaces the field's rows, in order.
    virtual void Store(const BalanceRows& rows) = 0;

protected:
    explicit BalanceField(IBalanceTarget& target) { target.fields_.push_back(this); }
    BalanceField(const BalanceField&) = delete;
    BalanceField& operator=(const BalanceField&) = delete;
    virtual ~BalanceField() = default;
};

// A model field marked for injection: a list of rows of T, one slot per row.
template <class T>
class InjectBalanceAttribute : public BalanceField {
public:
    explicit InjectBalanceAttribute(IBalanceTarget* owner) : BalanceField(*owner) {}

    std::type_index FieldType() const override { return typeid(std::vector<std::shared_ptr<T>>); }
    std::type_index ElementType() const override { return typeid(T); }
    void Store(const BalanceRows& rows) override {
        value.clear();
        value.reserve(rows.size());
        for (auto& r : rows) value.push_back(std::static_pointer_cast<T>(r));
    }

    std::vector<std::shared_ptr<T>> value;
};

}  // namespace Architecture::Providers::Balance
