#pragma once
// The command types of the handler layer; the chain works on the handlers' boolean answers and never
// reads these.
namespace Services::ConcreteServices::Billing {

class Command {
public:
    virtual ~Command() = default;
    virtual void Revert() = 0;
};

class EmptyCommand : public Command {
public:
    void Revert() override {}
};

}  // namespace Services::ConcreteServices::Billing
