// The equipment controller as the player's armour.
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/CombatSystem/ArmourModule.h"
#include "Game/Core/DataBase/Classes/Armour.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "engine/log/Debug.h"

namespace Game::Character::EquipSystem {

using Game::DataBase::Classes::ArmourData;

namespace {

// Held by a damage receiver: the controller may go with its scene while the receiver stays.
class EquipmentArmour : public Game::CombatSystem::IArmourModule {
public:
    // Keeps only a handle, so holding this module does not keep the controller alive. Each call
    // resolves the handle anew, which is why the work goes through the static forms that accept
    // null.
    explicit EquipmentArmour(EquipController* controller) : controller_(controller) {}

    void ProcessArmour(AttackData& data) override { EquipController::ProcessArmourOf(controller_.Get(), data); }
    AttackData CalculateDamage(const AttackData& data) const override {
        return EquipController::CalculateDamageOf(controller_.Get(), data);
    }
    bool CanBeDamaged(const std::vector<AttackData>& attacks) const override {
        return EquipController::CanBeDamagedOf(controller_.Get(), attacks);
    }

private:
    Engine::Ref<EquipController> controller_;
};

}  // namespace

void EquipController::ProcessArmourOf(EquipController* controller, AttackData& data) {
    if (controller) controller->ProcessArmour(data);
}

EquipController::AttackData EquipController::CalculateDamageOf(const EquipController* controller,
                                                               const AttackData& data) {
    return controller ? controller->CalculateDamage(data) : data;
}

// Without a controller the raw scores decide. An empty attack list gives false on both paths.
bool EquipController::CanBeDamagedOf(const EquipController* controller, const std::vector<AttackData>& attacks) {
    if (controller) return controller->CanBeDamaged(attacks);
    return std::any_of(attacks.begin(), attacks.end(), [](const AttackData& a) { return a.DamageScores > 0.0f; });
}

std::shared_ptr<Game::CombatSystem::IArmourModule> EquipController::AsArmourModule() {
    return std::make_shared<EquipmentArmour>(this);
}

// Works in two passes: first the worn pieces and their names, then the design rows whose Source is
// one of those names. Equipped weapons and supplies drop out at the cast to Armour.
std::vector<EquipController::WornPiece> EquipController::WornArmour() const {
    // Each worn armour piece with its item name (the stored row's, else its design record's).
    std::vector<std::pair<ItemRecordPtr, std::string>> worn;
    EquipModel* model = Model();
    auto equipment = model ? model->EquipStorage() : nullptr;
    if (!equipment) return {};
    for (const ItemRecordPtr& record : equipment->AllRecords())
        if (auto armour = std::dynamic_pointer_cast<Game::DataBase::Classes::Armour>(model->GetEquipBalance(record)))
            worn.emplace_back(record, record->Name().empty() ? armour->Name() : record->Name());
    if (worn.empty()) return {};
    // Finds the first match, so when two worn pieces share a name the earlier one in storage order
    // stands for both.
    auto wearing = [&worn](const std::string& name) {
        return std::find_if(worn.begin(), worn.end(), [&](const auto& piece) { return piece.second == name; });
    };

    std::vector<WornPiece> pieces;
    try {
        auto db = Game::DataBase::DataBaseManager::HasInstance() ? Game::DataBase::DataBaseManager::BalanceDataBase()
                                                                 : nullptr;
        // No database yields nullopt, which the loop below turns into an empty list: the same
        // outcome as no matching row. Two rows with the same Source give two entries holding the
        // same record.
        auto rows =
            db ? db->GetRecords<ArmourData>([&](const ArmourData& row) { return wearing(row.Source()) != worn.end(); })
               : std::nullopt;
        for (const auto& row : rows.value_or(std::vector<std::shared_ptr<ArmourData>>{}))
            pieces.push_back({wearing(row->Source())->first, row});
    } catch (const std::exception& e) {
        // An unreadable design database: the hit goes through unchanged.
        Engine::Debug::LogException(e, this);
        return {};
    }
    return pieces;
}

void EquipController::Reduce(AttackData& data, const std::vector<WornPiece>& pieces) {
    // With nothing worn the score is left exactly as it came, without the clamp at the end.
    if (pieces.empty()) return;
    // Taken before the loop so that each row's fifth is a share of the original hit, not of what
    // earlier rows left. With 50 damage, absorption 3 and penetration 0.5, a row takes 3 + 10 x
    // 0.5 = 8; two such rows leave 34.
    const float incoming = data.DamageScores;
    for (const WornPiece& piece : pieces)
        data.DamageScores -= piece.row->DamageAbsorption() +
                             incoming / 5.0f * (1.0f - Game::CombatSystem::ArmourModule::Penetration(data, *piece.row));
    // Clamped once, after all rows, because a row with penetration above 1 can add damage back. A
    // hit of 10 brought to -5 by one row and raised by 4 by the next ends at 0; clamping after
    // each row would end at 4.
    data.DamageScores = std::max(data.DamageScores, 0.0f);
}

void EquipController::ProcessArmour(AttackData& data) {
    const std::vector<WornPiece> pieces = WornArmour();
    Reduce(data, pieces);
    // Wear comes after the reduction, over the list gathered beforehand, so a piece that breaks on
    // this hit has still softened it. Pieces wear even when the damage came down to 0, and a
    // record listed for two rows wears twice.
    for (const WornPiece& piece : pieces) DiscardDurability(piece.record, nullptr, 1);
}

EquipController::AttackData EquipController::CalculateDamage(const AttackData& data) const {
    AttackData copy(data);
    Reduce(copy, WornArmour());
    return copy;
}

// Each attack is tested alone, never summed: two attacks of 5 against absorption 10 at penetration
// 1 both come to 0, so the answer is false. The worn armour is gathered again for each attack
// until one gets through.
bool EquipController::CanBeDamaged(const std::vector<AttackData>& attacks) const {
    return std::any_of(attacks.begin(), attacks.end(),
                       [this](const AttackData& a) { return CalculateDamage(a).DamageScores > 0.0f; });
}

}  // namespace Game::Character::EquipSystem
