// Timed effects: a carrier's running copies and the controller's records, continuous effects ending,
// one running copy per id, restarts from the records, failing starts, the factory, the screen and
// the stored form.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../Storage/StorageFixture.h"
#include "Architecture/Common/Exceptions.h"
#include "Architecture/Providers/SerializerManager.h"
#include "CommonCode/Portable/UI/UISlot/DescriptionUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Scriptable/Powerups/ContinuousEffect.h"
#include "CommonCode/Scriptable/Powerups/EffectsController.h"
#include "CommonCode/Scriptable/Powerups/EffectsDescriptionController.h"
#include "CommonCode/Scriptable/Powerups/EffectsFactory.h"
#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"
#include "CommonCode/Scriptable/Powerups/EffectsUIController.h"
#include "SurvivalSceneContent.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Effects::PowerupEffects;

namespace {

// Tallies of the calls an effect receives, held through a shared pointer so that a test can read
// them after the effect has ended.
struct Counts {
    int applied = 0;
    int reverted = 0;
    int executed = 0;
};

// Not continuous, so no frame ends it: it runs until its carrier drops it.
class PlainEffect : public Effect {
public:
    ENGINE_SETTINGS_ASSET(PlainEffect)
    void Apply() override { ++counts->applied; }
    void Revert() override { ++counts->reverted; }
    // Copying the effect copies the pointer, not the tallies, so the asset and the copies made
    // from it count into the same object.
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
};

// Loses `step` of its progress each frame and reports it.
class TimedEffect : public ContinuousEffect {
public:
    ENGINE_SETTINGS_ASSET(TimedEffect)
    void Apply() override { ++counts->applied; }
    void Revert() override { ++counts->reverted; }
    // SetProgress alone changes only this copy; InvokeOnProgressUpdated is what carries the new
    // value on to the record and to the controller's listeners. From 0.5 with a step of 0.25 the
    // progress goes 0.25, then 0, so the effect lasts two frames.
    void Execute() override {
        ++counts->executed;
        SetProgress(Progress() - step);
        InvokeOnProgressUpdated();
    }
    float step = 0.25f;
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
};

// Fails in Apply, the moment a start reaches the effect's own code.
class BrokenEffect : public Effect {
public:
    ENGINE_SETTINGS_ASSET(BrokenEffect)
    void Apply() override {
        throw Architecture::NotImplementedException("The method or operation is not implemented.");
    }
};

// Builds an effect asset in memory under the given id; the factory and the records find effects by
// that id, not by type.
template <class T>
std::shared_ptr<T> Asset(const std::string& id) {
    auto asset = std::make_shared<T>();
    asset->_effectId = id;
    return asset;
}

class Effects : public StorageTests::StorageFixture {
protected:
    Effects() : StorageFixture(true) {
        plain = Asset<PlainEffect>("plain");
        timed = Asset<TimedEffect>("timed");
        // Starting progress for copies of this asset; the frame counts in the tests below follow
        // from it and from step.
        timed->SetProgress(0.5f);
        broken = Asset<BrokenEffect>("broken");
        {
            // The batch holds back the creation steps until the block ends, so the factory's list
            // and the helper's list of controllers are filled before anything starts.
            Engine::Runtime::Batch batch(*runtime);
            auto* host = Engine::SceneObject::Create("Effects");
            host->AddComponent<EffectsFactory>()->_possibleEffects = {plain, timed, broken};
            descriptions = host->AddComponent<EffectsDescriptionController>();
            controller = host->AddComponent<EffectsController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(controller)};
        }
        Frame();
        // Created only after the host has had its frame, so the controller is up when the carrier
        // registers. Its handler id stays at the default 0, which the records below refer to.
        carrier = Engine::SceneObject::Create("Player")->AddComponent<EffectsHandlerComponent>();
    }
    // Valid only once the controller has been initialised, as it dereferences the model.
    EffectsModel& Model() { return *controller->Model(); }
    std::size_t Records() { return Model().Data()->handlerEffects.size(); }

    std::shared_ptr<PlainEffect> plain;
    std::shared_ptr<TimedEffect> timed;
    std::shared_ptr<BrokenEffect> broken;
    EffectsDescriptionController* descriptions = nullptr;
    EffectsController* controller = nullptr;
    EffectsHandlerComponent* carrier = nullptr;
};

TEST_F(Effects, AContinuousEffectEndsInTheFrameItsProgressReachesZero) {
    std::vector<float> reported;
    controller->OnEffectUpdated.Add([&](const EffectHandlerData& r) { reported.push_back(r.Progress); });
    int removed = 0;
    Model().OnEffectRemoved.Add([&](const EffectHandlerData&) { ++removed; });
    carrier->ApplyEffect(timed);
    ASSERT_EQ(carrier->Effects().size(), 1u);
    // Starting an effect writes its record at once, with the copy's starting progress, before any
    // frame has run.
    EXPECT_EQ(Model().GetEffectData(0, "timed")->Progress, 0.5f);
    // Holding the running copy keeps it readable after the carrier has let go of it.
    auto running = std::dynamic_pointer_cast<TimedEffect>(carrier->Effects().front());

    Frame();
    EXPECT_EQ(Model().GetEffectData(0, "timed")->Progress, 0.25f);
    EXPECT_EQ(running->counts->reverted, 0);
    Frame();  // Execute brings it to 0; the same frame ends it
    EXPECT_EQ(running->counts->executed, 2);
    EXPECT_EQ(running->counts->reverted, 1);
    EXPECT_TRUE(carrier->Effects().empty());
    EXPECT_EQ(Records(), 0u);
    EXPECT_EQ(removed, 1);
    // The final 0 is still reported before the record is removed, so listeners see the effect run
    // out.
    EXPECT_EQ(reported, (std::vector<float>{0.25f, 0.0f}));
    Frame();
    EXPECT_EQ(running->counts->executed, 2);  // no longer run
}

TEST_F(Effects, APlainEffectStaysUntilItsCarrierIsDisabledWhichDropsItsRecords) {
    carrier->ApplyEffect(plain);
    carrier->ApplyEffect(timed);
    // Far more than the two frames the timed effect needs, so only the plain one is left.
    Frames(60);
    ASSERT_EQ(carrier->Effects().size(), 1u);
    auto running = std::dynamic_pointer_cast<PlainEffect>(carrier->Effects().front());
    EXPECT_EQ(running->counts->applied, 1);
    EXPECT_TRUE(Model().IsExists(0, "plain"));
    EXPECT_EQ(controller->Components()->GetEffectHandler(0), carrier);
    EXPECT_EQ(controller->Components()->GetEffectHandler(7), nullptr);

    // Disabling the carrier ends its running copies through Revert and removes their records, so
    // enabling it again finds nothing to restart.
    carrier->SetEnabled(false);
    EXPECT_EQ(running->counts->reverted, 1);
    EXPECT_TRUE(carrier->Effects().empty());
    EXPECT_EQ(Records(), 0u);
    carrier->SetEnabled(true);  // nothing recorded: nothing restarts
    EXPECT_TRUE(carrier->Effects().empty());
}

TEST_F(Effects, ASecondStartReplacesTheRunningCopyAndKeepsOneRecord) {
    carrier->ApplyEffect(timed);
    Frame();
    auto first = std::dynamic_pointer_cast<TimedEffect>(carrier->Effects().front());
    // The asset still stands at 0.5 while the running copy is at 0.25, so this start begins a new
    // copy from the asset's value.
    carrier->ApplyEffect(timed);
    ASSERT_EQ(carrier->Effects().size(), 1u);
    EXPECT_NE(carrier->Effects().front(), first);
    EXPECT_EQ(first->counts->reverted, 1);  // ended
    EXPECT_EQ(Records(), 1u);
    // The old copy takes its record with it before the new one is added; in the other order the
    // add would hit the existing record and log this error.
    EXPECT_FALSE(log.Has("Trying To Add Existing Effect"));
    Frame();
    EXPECT_EQ(first->counts->executed, 2);  // one each: the replaced copy runs no more (counts are shared)
    // 0.5 - 0.25: the new copy started over. Had it gone on from the replaced copy's 0.25, it
    // would have reached 0 and ended here.
    EXPECT_EQ(Model().GetEffectData(0, "timed")->Progress, 0.25f);

    // A record with no running copy: the start logs the error, keeps the record and reports to it.
    Model().Add(0, "plain", 0.0f);
    carrier->ApplyEffect(plain);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Trying To Add Existing Effect"));
    EXPECT_EQ(Records(), 2u);
}

TEST_F(Effects, ACarrierThatRegistersRestartsItsRecordsWithTheirProgress) {
    // Registering is what triggers the restart, so the carrier must be off while the records are
    // put in place.
    carrier->SetEnabled(false);
    auto stored = std::make_shared<EffectsModelData>();
    // One record that can restart, one of this carrier whose id the factory does not know, and one
    // that belongs to handler 3.
    stored->handlerEffects = {{0, "timed", 0.75f}, {0, "unknown", 0.0f}, {3, "plain", 0.0f}};
    Model().InjectData(stored);  // as a load hands it over
    carrier->SetEnabled(true);
    ASSERT_EQ(carrier->Effects().size(), 1u);
    auto running = std::dynamic_pointer_cast<TimedEffect>(carrier->Effects().front());
    ASSERT_NE(running, nullptr);
    // The record's value wins over the 0.5 set on the asset.
    EXPECT_EQ(running->Progress(), 0.75f);
    EXPECT_FALSE(log.Has("Trying To Add Existing Effect"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "unknown"));  // the factory's line; skipped
    // Records that could not be restarted here, the unknown id and the other handler's, are kept
    // and not cleaned out.
    EXPECT_EQ(Records(), 3u);
    // The saved effects applied again after the load replace the restarted copy.
    carrier->ApplyEffect(controller->Factory()->CreateEffect("timed"));
    EXPECT_EQ(carrier->Effects().size(), 1u);
    EXPECT_EQ(running->counts->reverted, 1);
    EXPECT_EQ(Records(), 3u);
}

TEST_F(Effects, AStartThatFailsIsDroppedAndTheOthersGoOn) {
    carrier->ApplyEffect(plain);
    carrier->ApplyEffect(broken);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "\"broken\" failed to start"));
    ASSERT_EQ(carrier->Effects().size(), 1u);
    EXPECT_EQ(carrier->Effects().front()->EffectId(), "plain");
    // A failed start leaves neither a running copy nor a record, so a later registration has
    // nothing broken to restart.
    EXPECT_FALSE(Model().IsExists(0, "broken"));
    carrier->ApplyEffect(timed);
    Frame();
    // One frame takes the timed effect to 0.25, so it still runs beside the plain one.
    EXPECT_EQ(carrier->Effects().size(), 2u);
}

TEST_F(Effects, TheFactoryCopiesKnownIdsAndAControllerWithoutOneSaysSo) {
    auto copy = controller->Factory()->CreateEffect("timed");
    ASSERT_NE(copy, nullptr);
    // A copy and not the asset itself, so that running it does not change the progress the next
    // start begins with.
    EXPECT_NE(copy, timed);
    EXPECT_EQ(controller->Factory()->CreateEffect("nope"), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "nope"));

    // This object has no factory beside the controller and no init helper, hence the direct
    // Initialize call; the missing factory is logged and does not throw.
    auto* bare = Engine::SceneObject::Create("Bare")->AddComponent<EffectsController>();
    bare->Initialize();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Effects Factory Not Found"));
}

TEST_F(Effects, TheScreenListsOneHandlerAndFollowsItsRecords) {
    auto description = std::make_shared<Olm::Reusable::Scriptable::Powerups::EffectDescription>();
    description->effectId = "plain";
    description->name = "Strength";
    description->descriptionFormat = "Hits harder";
    descriptions->descriptions = {description};
    // These records are added straight to the model, without running copies, since the screen
    // works from records alone. Two belong to handler 0 and one to handler 1, which gives two
    // slots.
    Model().Add(0, "plain", 0.0f);
    Model().Add(1, "plain", 0.0f);
    Model().Add(0, "timed", 0.5f);

    Engine::SceneObject* object = Engine::SceneObject::Create("EffectsScreen");
    auto* screen = object->AddComponent<EffectsUIController>();
    auto* spawner =
        Engine::CreateChild(*object, "List")->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
    spawner->Reset();
    spawner->_prefab = Content::Scenes::SurvivalSceneContent::EffectSlotTemplate(*object);
    screen->_spawner = spawner;
    // The order matters: the screen needs its spawner and controller before Initialize, and
    // follows later changes only after Subscribe.
    screen->SetController(controller);
    screen->Initialize();
    screen->Subscribe();

    ASSERT_EQ(screen->SlotCount(), 2u);
    auto* described = screen->FindSlot({0, "plain", 0});
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->TextModule()->TextComponent()->GetText(), "Strength");
    EXPECT_EQ(described->ImageModule()->Image()->GetColor(), Engine::Color(1, 1, 1, 1));
    // The record stands at 0.5 yet is found with 0 as progress, so a slot is matched by handler
    // and effect id alone.
    auto* bare = screen->FindSlot({0, "timed", 0});
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->TextModule()->TextComponent()->GetText(), "");  // only the fill
    EXPECT_EQ(bare->Get<Patterns::Portable::UI::UISlot::ImageFillUIModule>()->FillImage->FillAmount(), 0.5f);

    // Goes through the controller as a running effect's report would; the slot found earlier is
    // updated in place, not spawned again.
    controller->UpdateEffectProgress(0, "timed", 0.2f);
    EXPECT_EQ(bare->Get<Patterns::Portable::UI::UISlot::ImageFillUIModule>()->FillImage->FillAmount(), 0.2f);
    Model().Remove(0, "timed");
    // The count falls from 2 to 1 by the removal, and this add must not bring it back up.
    Model().Add(1, "timed", 1.0f);  // another carrier's record
    EXPECT_EQ(screen->SlotCount(), 1u);
    EXPECT_EQ(screen->FindSlot({0, "timed", 0}), nullptr);
    screen->Unsubscribe();
}

TEST_F(Effects, TheRecordsAreStoredUnderTheirFullName) {
    carrier->ApplyEffect(timed);
    ASSERT_NE(root->SerializerManager(), nullptr);
    root->SerializerManager()->SerializeAll();
    const auto text = Game::DataBase::DataBaseManager::DataBasePrefs()->GetKey<std::string>(
        "Effects.PowerupEffects.EffectsModelData");
    // No frame runs between the start and the save, so the stored progress is still 0.5. The key
    // and the field names are the stored form that existing data relies on, and renaming the C++
    // members must not change them.
    EXPECT_EQ(text, R"({"HandlerEffects":[{"HandlerId":0,"EffectId":"timed","Progress":0.5}]})");
}

}  // namespace
