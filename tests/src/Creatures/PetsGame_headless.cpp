// Pets in the whole game: through the start-up into "GameScene", the sample donkey is hurt to its tame
// health, tamed through the item-transfer panel with the inventory's feed, and ridden by the spawned
// player (the stick, the look's vertical clamp, the ends of a ride).
#include <gtest/gtest.h>

#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Input/GameInputProcessor.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/RideInteraction.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/RideModule.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/SummonModule.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/TameInteractionState.h"
#include "Game/Creatures/SmartAI/SmartAI.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/ItemTransferUIController.h"
#include "engine/core/Runtime.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/StartUpFixture.h"

namespace {

using Game::DataBase::Classes::ItemRecord;
using Game::Environment::SmartAI::SmartAI;
using Game::Environment::SmartAI::Modules::SmartAITame;
namespace Tame = Game::Environment::SmartAI::Modules::TameInteraction;

// Plays the pet features in the started game, using the same option components and panel button
// that a player would reach. The helpers look up the donkey, the panel and the player's controller
// anew on each call, so they can be used only after IntoTheGame has succeeded. Taming goes from
// lowered health to the option, then to the panel and its fill button, and ends in the tame
// module. The ride test then follows who owns the player's transform and the stick before, during
// and after a ride.
class PetsGame : public Testing::StartUpFixture {
protected:
    // Answers the first donkey found, or null when the scene has none, so callers check before
    // using it.
    static SmartAI* Donkey() {
        for (SmartAI* ai : Engine::Runtime::Current().FindObjectsOfType<SmartAI>())
            if (ai->BalanceId() == "Donkey") return ai;
        return nullptr;
    }
    // Sums the counts of the matching rows, since a row can hold more than one feed.
    static int Feed() {
        int count = 0;
        for (const auto& r : Game::Inventory::PlayerStorageManager::InventoryStorage()->FilteredRecords(
                 [](const ItemRecord& r) { return r.Name() == "AnimalFeed"; }))
            count += r->Count();
        return count;
    }
    // Needs the whole message to match, line breaks included.
    static bool Tipped(const std::string& text) {
        for (const auto& tip : Game::Tips::TipsManager::Instance()->Queue())
            if (tip->Message == text) return true;
        return false;
    }
    // The donkey hurt to its tame health and tamed through the panel.
    SmartAI* TamedDonkey() {
        SmartAI* donkey = Donkey();
        if (!donkey) return nullptr;
        auto* tame = donkey->Get<SmartAITame>();
        // The health comes first: the tame option is inactive on an unhurt donkey.
        donkey->Get<Game::CombatSystem::DamageReceiver>()->Health().SetValue(tame->Balance()->TameHealth());
        // The feed has to be in the inventory before the click, or the panel only shows a tip and
        // the donkey stays wild.
        Game::Inventory::PlayerStorageManager::InventoryStorage()->Add(
            ItemRecord::Builder::CreateRecord("AnimalFeed", 1));
        donkey->Owner()->GetComponentInChildren<Tame::TameInteractionState>(true)->Use();
        Frame();
        auto* panel = Engine::Runtime::Current().FindObjectOfType<Game::UI::ItemTransferUIController>();
        if (panel) panel->_fillButton->Click();
        Frame();
        // Answers null for a failed taming instead of asserting here, so the calling test can stop
        // and print its log.
        return tame->IsTamed() ? donkey : nullptr;
    }
    static Game::Character::Humanoid::HumanoidController* Controller() {
        return Game::Player::PlayerObject::Instance()->HumanoidController.Get();
    }
    static bool ClampY() { return Controller()->_targetManager->_clamper->ClampY; }
    // The controller the input's move module drives at this moment. Comparing this pointer tells
    // whether the stick moves the player or the creature.
    static Game::Character::Humanoid::IMoveController* Stick() {
        return Game::Player::PlayerObject::Instance()->Input->MoveModule()->linkedController();
    }
};

TEST_F(PetsGame, TheTamePanelTakesOneFeedAndNothingOnceTamed) {
    ASSERT_TRUE(IntoTheGame()) << log.Dump();
    SmartAI* donkey = Donkey();
    ASSERT_NE(donkey, nullptr);
    auto* tame = donkey->Get<SmartAITame>();
    auto* option = donkey->Owner()->GetComponentInChildren<Tame::TameInteractionState>(true);
    ASSERT_NE(option, nullptr);
    EXPECT_FALSE(option->IsActive()) << "unhurt";
    donkey->Get<Game::CombatSystem::DamageReceiver>()->Health().SetValue(tame->Balance()->TameHealth());
    ASSERT_TRUE(option->IsActive());
    option->Use();
    Frame();
    auto* panel = Engine::Runtime::Current().FindObjectOfType<Game::UI::ItemTransferUIController>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsActive());
    // The cast yields the address of the receiver part of the tame module, which is the pointer
    // type the panel holds.
    EXPECT_EQ(panel->ActiveItemReceiver(), static_cast<Game::UI::IGameItemReceiver*>(tame));
    // The text is compared exactly, with its two spaces after "Place".
    EXPECT_EQ(panel->ReciverTipText->GetText(), "Place  Animal Feed here.");
    ASSERT_TRUE(panel->DescriptionText);
    EXPECT_EQ(panel->DescriptionText->GetText(), "Able to craft in the stove.");

    // No feed yet: the tip, and nothing tamed.
    ASSERT_EQ(Feed(), 0);
    panel->_fillButton->Click();
    Frame();
    EXPECT_TRUE(Tipped("There is no items to put in.\nAble to craft in the stove."));
    EXPECT_FALSE(tame->IsTamed());

    // Two feeds let one number prove two things: one left after the first click means a single
    // feed was taken, and one left after the second click means a tamed donkey refused a feed that
    // was there to give.
    Game::Inventory::PlayerStorageManager::InventoryStorage()->Add(ItemRecord::Builder::CreateRecord("AnimalFeed", 2));
    panel->_fillButton->Click();
    Frame();
    EXPECT_TRUE(tame->IsTamed());
    EXPECT_EQ(Feed(), 1) << "one handed over";
    panel->_fillButton->Click();
    Frame();
    EXPECT_TRUE(Tipped("Cant put in more items"));
    EXPECT_EQ(Feed(), 1) << "a tamed creature takes nothing more";
}

TEST_F(PetsGame, RidingTakesTheStickAndEveryEndGivesItBack) {
    ASSERT_TRUE(IntoTheGame()) << log.Dump();
    SmartAI* donkey = TamedDonkey();
    ASSERT_NE(donkey, nullptr) << log.Dump();
    Frame();
    auto* player = Game::Player::PlayerObject::Instance();
    auto* ride = donkey->Owner()->GetComponent<Tame::RideModule>();
    auto* option = donkey->Owner()->GetComponentInChildren<Tame::RideInteraction>(true);
    auto* take = donkey->Owner()->GetComponentInChildren<Tame::SummonModule>(true);
    ASSERT_NE(ride, nullptr);
    ASSERT_NE(option, nullptr);
    // Remembered before the ride, so that each end can be checked to return this very controller
    // and not just some other one.
    Game::Character::Humanoid::IMoveController* own = Stick();
    ASSERT_NE(own, nullptr);
    ASSERT_FALSE(ClampY());

    struct Case {
        const char* end;
    };
    // Both passes use the same donkey, so the second also shows that a ride can start again after
    // a dismount.
    for (const Case c : {Case{"dismount"}, Case{"changed parent, then the object off"}}) {
        SCOPED_TRACE(c.end);
        const std::string end = c.end;
        // The player's capsule sits on its own object; a capsule moved elsewhere is reported.
        const Engine::Ref<Engine::CharacterController> capsule = Controller()->Cc;
        // With the capsule on another object the ride logs the changed parent once, but it still
        // seats the player and hands over the stick, as the checks below show for both cases.
        if (end != "dismount") {
            Engine::SceneObject* elsewhere = Engine::SceneObject::Create("Elsewhere");
            Controller()->Cc = elsewhere->AddComponent<Engine::CharacterController>();
        }
        log.Clear();
        EXPECT_EQ(option->MenuName(), "Saddle");
        EXPECT_TRUE(take->IsActive());
        option->Use();
        Frame();
        EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "[Ride] Parent Was Changed."), end == "dismount" ? 0 : 1)
            << log.Dump();
        EXPECT_EQ(player->GetTransform().Parent(), ride->RideRoot.Get());
        EXPECT_EQ(Stick(), static_cast<Game::Character::Humanoid::IMoveController*>(
                               donkey->Get<Game::Environment::SmartAI::Modules::SmartAIMove>()));
        EXPECT_TRUE(ClampY());
        EXPECT_EQ(option->MenuName(), "Dismount");
        EXPECT_FALSE(take->IsActive()) << "ridden";
        // Taken while the player still sits, as the place where the end of the ride has to leave
        // them.
        const Engine::Vector3 seat = ride->RideRoot->Position();
        if (end == "dismount")
            option->Use();
        else
            donkey->Owner()->SetActive(false);
        Frame();
        EXPECT_EQ(player->GetTransform().Parent(), nullptr);
        // A squared distance below 1e-4 means the player is within 0.01 of the seat.
        EXPECT_LT((player->GetTransform().Position() - seat).SqrMagnitude(), 1e-4f);
        EXPECT_EQ(Stick(), own) << "the stick is the player's again";
        EXPECT_FALSE(ClampY());
        if (end != "dismount") {
            // The temporary object is reached through the controller's capsule, so it must be
            // destroyed before the saved capsule is put back. In the other order this line would
            // destroy the object that holds the player's own capsule.
            Engine::Runtime::Current().Destroy(Controller()->Cc->Owner());
            Controller()->Cc = capsule;
            // The second end switched the donkey off, so it is switched on again to leave the
            // scene as it was found.
            donkey->Owner()->SetActive(true);
            Frame();
        }
    }
}

}  // namespace
