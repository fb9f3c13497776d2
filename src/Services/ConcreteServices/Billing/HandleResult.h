/*
 * Pairs a three-way outcome, unknown until set, with an optional revertible command.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "Services/ConcreteServices/Billing/Command.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Billing {

enum class Result : std::int32_t { Unknown = 0, Success = 1, Failed = 2 };
ENGINE_ENUM(Result, "Services.ConcreteServices.Billing.Result", Unknown, Success, Failed);

struct HandleResult {
    Billing::Result IsSuccess = Billing::Result::Unknown;
    // The type is written qualified because the member has the same name.
    std::shared_ptr<Billing::Command> Command;
};

}  // namespace Services::ConcreteServices::Billing
