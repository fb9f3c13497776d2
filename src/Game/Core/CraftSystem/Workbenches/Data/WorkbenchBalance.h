/*
 * Stores the four values of a workbench row and registers the class with its table name and with a
 * named getter and setter for each value. The accessors check nothing, so what is set is what is
 * read back.
 */
#pragma once
// One row of the design table "WorkbenchBalance": an entity whose design record name equals ObjectId
// (exactly) is a workbench of that type and level.
#include <cstdint>
#include <string>
#include <utility>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "Game/Core/CraftSystem/Workbenches/Data/IWorkbenchBalance.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft::Workbenches {

class WorkbenchBalance : public IWorkbenchBalance {
public:
    const std::string& ObjectId() const override { return objectId_; }
    // Taken by value and moved, so a caller passing a temporary pays for no copy of the text.
    void SetObjectId(std::string value) override { objectId_ = std::move(value); }
    std::int32_t WorkbenchType() const override { return workbenchType_; }
    void SetWorkbenchType(std::int32_t value) override { workbenchType_ = value; }
    std::int32_t Level() const override { return level_; }
    void SetLevel(std::int32_t value) override { level_ = value; }
    const std::string& TimeDiscard() const override { return timeDiscard_; }
    void SetTimeDiscard(std::string value) override { timeDiscard_ = std::move(value); }

private:
    std::string objectId_;
    // Zero is the type of the hand recipes: an extractor whose row leaves it at zero finds no
    // recipe in GetSourcePivot.
    std::int32_t workbenchType_ = 0;
    std::int32_t level_ = 0;
    std::string timeDiscard_;
};

// The quoted property names are separate from the C++ names, so renaming a method does not rename
// its property. The two text getters are wrapped in lambdas that return a std::string by value,
// where the methods themselves return references.
ENGINE_TYPE(WorkbenchBalance, "Game.Craft.Workbenches.WorkbenchBalance")
    .Implements<IWorkbenchBalance>()
    .Attribute(Packages::SQLiteDatabase::TableAttribute{"WorkbenchBalance"})
    .Property(
        "ObjectId", [](const WorkbenchBalance& b) { return b.ObjectId(); }, &WorkbenchBalance::SetObjectId)
    .Property("WorkbenchType", &WorkbenchBalance::WorkbenchType, &WorkbenchBalance::SetWorkbenchType)
    .Property("Level", &WorkbenchBalance::Level, &WorkbenchBalance::SetLevel)
    .Property(
        "TimeDiscard", [](const WorkbenchBalance& b) { return b.TimeDiscard(); }, &WorkbenchBalance::SetTimeDiscard);

}  // namespace Game::Craft::Workbenches
