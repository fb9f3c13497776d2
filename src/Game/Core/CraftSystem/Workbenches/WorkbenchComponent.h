/*
 * Each accessor forwards to one shared balance object, so the component holds no values of its
 * own. WorkbenchController::InitEntity binds the same row object that the model keeps, which means
 * a write here reaches that shared row and is not private to one bench.
 */
#pragma once
// A workbench entity's data component: its design values (Balance), read and written through.
// Without a balance the reads give empty text and 0, and the writes do nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "Game/Core/CraftSystem/Workbenches/Data/IWorkbenchBalance.h"
#include "Game/Core/ECS/Components/GameComponent.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft::Workbenches {

class WorkbenchComponent : public Game::Core::Development::Components::GameComponent {
public:
    void SetBalance(std::shared_ptr<IWorkbenchBalance> balance) { Balance = std::move(balance); }
    bool HasBalance() const { return static_cast<bool>(Balance); }

    // Returns a reference, so the case without a balance needs a string that outlives the call;
    // the static empty_ serves that purpose.
    virtual const std::string& ObjectId() const { return Balance ? Balance->ObjectId() : empty_; }
    virtual void SetObjectId(std::string value) {
        if (Balance) Balance->SetObjectId(std::move(value));
    }
    // The fallback 0 equals Workbench::Null, so ask HasBalance() to tell an unbound component from
    // a row whose type is 0.
    virtual std::int32_t WorkbenchType() const { return Balance ? Balance->WorkbenchType() : 0; }
    virtual void SetWorkbenchType(std::int32_t value) {
        if (Balance) Balance->SetWorkbenchType(value);
    }
    virtual std::int32_t Level() const { return Balance ? Balance->Level() : 0; }
    virtual void SetLevel(std::int32_t value) {
        if (Balance) Balance->SetLevel(value);
    }
    virtual const std::string& TimeDiscard() const { return Balance ? Balance->TimeDiscard() : empty_; }
    virtual void SetTimeDiscard(std::string value) {
        if (Balance) Balance->SetTimeDiscard(std::move(value));
    }

private:
    std::shared_ptr<IWorkbenchBalance> Balance;
    static inline const std::string empty_;
};

ENGINE_TYPE(WorkbenchComponent, "Game.Craft.Workbenches.WorkbenchComponent")
    .Base<Game::Core::Development::Components::GameComponent>();

}  // namespace Game::Craft::Workbenches
