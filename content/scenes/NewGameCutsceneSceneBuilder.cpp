/*
 * Assembles the intro scene in two phases. Build() creates the character, the chest, the marker
 * points and the canvas, and then the cutscene component, which receives references to them.
 * Binding the chest and the interaction input waits for the SceneLoaded event, through a handler
 * that removes itself after its one use. Summary() needs none of these objects: it reads the
 * intro's done flag and the recorded analytics events.
 */
#include "NewGameCutsceneSceneBuilder.h"

#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "DropSceneContent.h"
#include "InteractionSceneContent.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Input/GameInputMap.h"
#include "Game/Character/Input/GameInputProcessor.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/Interaction/InteractionTriggerModule.h"
#include "Game/Cutscene/NewGameCutscene.h"
#include "Game/Drop/DropInteraction.h"
#include "PlayerSceneContent.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/Analytics/AnalyticsRecorder.h"

namespace Content::Scenes {

using Game::Cutscene::Cutscene::Custom::NewGameCutscene;

int NewGameCutsceneSceneBuilder::Register(Engine::SceneManager& scenes) {
    return scenes.AddScene(Packages::SceneLoader::Scenes::CUTSCENE, [](Engine::Scene& scene) { Build(scene); });
}

namespace {

// The intro's own copy of the game's input definition (the same devices): the look step enables and
// then disables the whole asset of its look action, which must not be the player's, or the walk that
// follows would get no input.
class IntroLookInput : public Engine::Component {
public:
    // Owned by a component on the cutscene's own object, so the map behind the look action lives
    // at least as long as that object does.
    std::shared_ptr<Game::Character::Input::GameInputMap> map =
        std::make_shared<Game::Character::Input::GameInputMap>();
};

Engine::SceneObject* Point(const char* name, const Engine::Vector3& position) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    return object;
}

// The intro character: the player's rig, or a bare body when there is no player template.
Engine::SceneObject* Character(const Engine::Transform& root) {
    // Without a template the scene is still built around an empty object at the same pose. That
    // object has no animator and no humanoid controller, so the cutscene's fields for them stay
    // null.
    Engine::SceneObject* rig = PlayerSceneContent::Template();
    if (!rig) {
        Engine::Debug::LogError("[NewGameCutscene] No player template: the intro character has no rig");
        Engine::SceneObject* bare = Engine::SceneObject::Create("IntroCharacter");
        bare->GetTransform().SetPositionAndRotation(root.Position(), root.Rotation());
        return bare;
    }
    // The template is copied, so the new name, the extra animator layer and the parameter below
    // belong to the intro character alone and do not reach the player spawned later.
    Engine::SceneObject* character = Engine::Runtime::Current().Instantiate(*rig, root.Position(), root.Rotation());
    character->SetName("IntroCharacter");
    // The player's design rows (its armour among them) go by the player's balance id, not the name.
    if (auto* player = character->GetComponent<Game::Player::PlayerObject>()) player->SetBalanceId("Player");
    // The search includes inactive children. The loop tops the animator up to two layers: with one
    // layer it adds one "Hands", with two or more it adds nothing.
    if (auto* animator = character->GetComponentInChildren<Engine::Animator>(true)) {
        while (animator->LayerCount() < 2) animator->AddLayer("Hands");
        animator->AddInt("WeaponArmed");
    }
    return character;
}

}  // namespace

void NewGameCutsceneSceneBuilder::Build(Engine::Scene& /*scene*/) {
    Engine::SceneObject* root = Point("CharacterRoot", CharacterPosition);
    root->GetTransform().SetEulerAngles(CharacterRotation);
    // Read only after the rotation is set, since the chest and the stand point are both placed
    // along this direction.
    const Engine::Vector3 ahead = root->GetTransform().Forward();
    Engine::SceneObject* character = Character(root->GetTransform());

    Engine::SceneObject* chest =
        DropSceneContent::AddSource("IntroChest", CharacterPosition + ahead * ChestDistance, ChestId);
    // On the same line as the chest but 4 units out against its 5, so the character stops 1 unit
    // short of it.
    Engine::SceneObject* stand = Point("ChestStandPoint", CharacterPosition + ahead * StandDistance);
    // Half a unit above the chest's position, so the look is aimed above the chest's base point.
    Engine::SceneObject* look =
        Point("LookTarget", chest->GetTransform().Position() + Engine::Vector3(0.0f, 0.5f, 0.0f));

    Engine::SceneObject* canvas = Engine::SceneObject::Create("FakeCanvas");
    canvas->AddComponent<Engine::Canvas>();
    auto* background = Engine::CreateChild(*canvas, "Background")->AddComponent<Engine::Image>();
    background->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    // Hidden once it is complete. Nothing in this builder shows it again; the cutscene gets both
    // the canvas and its black image.
    canvas->SetActive(false);

    // Created after the objects it refers to, as its fields are filled straight from them.
    auto* cutscene = Engine::SceneObject::Create("Cutscene")->AddComponent<NewGameCutscene>();
    cutscene->character = character;
    cutscene->characterRoot = &root->GetTransform();
    cutscene->Animator = character->GetComponentInChildren<Engine::Animator>(true);
    cutscene->HumanoidController =
        character->GetComponentInChildren<Game::Character::Humanoid::HumanoidController>(true);
    cutscene->_chestPlayerPos = &stand->GetTransform();
    cutscene->_lookTarget = &look->GetTransform();
    cutscene->_fakeChestWithLoot = chest->GetComponent<Game::Drop::DropInteraction>();
    cutscene->_fakeCanvas = canvas;
    cutscene->_background = background;
    auto* lookInput = cutscene->Owner()->AddComponent<IntroLookInput>();
    cutscene->lookAction = {lookInput->map->asset(), "Player/Look"};

    // The chest's design record and the interaction input, once the scene's hooks have run.
    Engine::Ref<Engine::SceneObject> chestRef(chest);
    // The handler runs after Build() has returned, so it captures references, which can be tested
    // then, and not raw pointers.
    Engine::Ref<Engine::SceneObject> characterRef(character);
    auto& scenes = Engine::SceneManager::Current();
    // The handler needs its own token to unsubscribe, but the token exists only once Add()
    // returns. The lambda therefore captures a shared holder that is filled in by the assignment
    // below.
    auto token = std::make_shared<Engine::EventToken>();
    *token =
        scenes.SceneLoaded.Add(cutscene, [chestRef, characterRef, token](Engine::Scene& loaded, Engine::LoadSceneMode) {
            // The event also reports other scenes. Those are ignored and leave the subscription in
            // place until the cutscene scene itself has loaded.
            if (loaded.Name() != Packages::SceneLoader::Scenes::CUTSCENE) return;
            // One use is enough, because each later Build() subscribes a handler for its own chest
            // and character.
            if (Engine::SceneManager::HasCurrent()) Engine::SceneManager::Current().SceneLoaded.Remove(*token);
            DropSceneContent::BindSourceObjects({chestRef.Get()});
            // The interaction button acts through the intro character's input until the real player spawns.
            auto* input = characterRef
                              ? characterRef->GetComponentInChildren<Game::Character::Input::GameInputProcessor>(true)
                              : nullptr;
            if (input && input->InputAsset()) InteractionSceneContent::BindInput(input->InputAsset()->asset());
        });

    // The interaction point follows the intro character until the real player spawns.
    if (auto* trigger = Game::Interaction::InteractionTriggerModule::Instance())
        if (auto* follower = trigger->_syncerBehaviour.Get()) follower->SetTargetTransform(&character->GetTransform());
}

std::string NewGameCutsceneSceneBuilder::Summary() {
    // Without the slot's store there is no progress to describe, so the result is empty and not
    // "not done".
    if (!Game::DataBase::DataBaseManager::DataBasePrefs()) return {};
    std::string steps;
    // Collects the "Tutorial" values of the "Game" events in recorded order. Each value brings its
    // own leading space, so 1 and 2 give " 1 2" and the line reads "(Tutorial 1 2)"; with no
    // values the brackets are dropped.
    if (auto recorder = Platform::AnalyticsRecorder::Current())
        for (const auto& event : recorder->Events())
            if (event.name == "Game")
                for (const auto& [key, value] : event.parameters)
                    if (key == "Tutorial") steps += " " + value;
    return std::string("  intro: ") + (NewGameCutscene::IsDone() ? "done" : "not done") +
           (steps.empty() ? std::string() : " (Tutorial" + steps + ")") + "\n";
}

}  // namespace Content::Scenes
