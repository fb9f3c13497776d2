/*
 * Gives the player, the weapons and the world what they need for attacks, all built in code. The
 * player template is decorated first, so that players spawned from it carry the animator layer,
 * the relays and the attack component. A handler on the spawn event then counts the swings of each
 * new player through its relay. Weapon, shell and cork templates are registered next and listed
 * with the prefabs manager, and world objects get colliders to be hit. The swing count and its
 * event token are shared by the whole file and renewed at each build.
 */
#include "AttackSceneContent.h"

#include <memory>

#include "Game/Character/EquipSystem/EquipVisualController.h"
#include "Game/Character/Player/Attack/AttacksManager.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "Game/Drop/DropInteraction.h"
#include "Game/Drop/DropModule.h"
#include "Game/Environment/EnvironmentObject.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"
#include "Game/Shells/CorkBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace Content::Scenes {

namespace {

using Game::Character::PlayerAttack::AttacksManager;
using Game::Player::HumanoidAttack;

// The sample weapons and tools that are held in the hand.
const char* const kWeapons[] = {"WoodenClub",   "WoodenSpear",    "WoodenBow",     "WoodenTorch",    "FishingRod",
                                "WoodenBucket", "BuildingHammer", "StoneAxe",      "StonePickaxe",   "StoneKnife",
                                "StoneSpear",   "Slingshot",      "BoneKnife",     "BoneSpear",      "BoneClub",
                                "RecurveBow",   "IronAxe",        "IronPickaxe",   "IronSword",      "IronSpear",
                                "IronCrossbow", "IronFishingRod", "IronBucket",    "SteelSword",     "SteelAxe",
                                "SteelPickaxe", "Longbow",        "SteelCrossbow", "FlintlockPistol"};
// Supplies that fly as shells, and the baits that are cast on a cork.
const char* const kShells[] = {"WoodenArrow",   "StoneArrow", "BoneArrow",  "FireArrow", "IronArrow",
                               "PoisonArrow",   "SteelArrow", "WoodenBolt", "IronBolt",  "SteelBolt",
                               "ExplosiveBolt", "SlingStone", "ClayBall",   "IronBall",  "PaperCartridge"};
const char* const kCorks[] = {"Worm", "Cricket", "MeatBait", "FeatherLure", "SpinnerLure", "GoldenLure"};

constexpr float kShellMass = 0.05f;
// Launch velocities in the shell's own frame: shots fly fast and straight ahead, a cork is cast up and out.
constexpr Engine::Vector3 kShotImpulse{0.0f, 0.0f, 25.0f};
constexpr Engine::Vector3 kCastImpulse{0.0f, 3.0f, 6.0f};
constexpr float kShellRadius = 0.05f;

// Counts opened hit windows since the last build, so a swing that ends before its window opens is
// not included.
int swings = 0;
Engine::EventToken swingCounter;

// The hit trigger along the blade: off until a hit window opens; its kinematic body lets it meet
// static colliders.
void AddWeapon(Engine::SceneObject& weapon) {
    Engine::SceneObject* trigger = Engine::CreateChild(weapon, "HitTrigger");
    auto* body = trigger->AddComponent<Engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* box = trigger->AddComponent<Engine::BoxCollider>();
    box->SetSize(Engine::Vector3(0.3f, 0.3f, 1.0f));
    // With a length of 1.0 centred at 0.6, the box reaches from z = 0.1 to z = 1.1, which is
    // wholly in front of the weapon's origin.
    box->SetCenter(Engine::Vector3(0.0f, 0.0f, 0.6f));
    box->SetIsTrigger(true);
    auto* condition = trigger->AddComponent<Patterns::Portable::GameConditions::TriggerEnterCondition>();
    condition->Reset();
    condition->SetActive(false);
}

// A shot that lands where nothing takes damage is an item to pick up once: one unit of its own item.
void AddPickup(Engine::SceneObject& shell) {
    // The object's name serves as the balance id, so a shell template must be named after the item
    // it gives back.
    shell.AddComponent<Patterns::ECS::GameEntity>()->SetBalanceId(shell.Name());
    shell.AddComponent<Game::Drop::DropModule>();
    shell.AddComponent<Game::Drop::DropInteraction>();
}

// Builds what shots and corks have in common; S selects the behaviour and the differences. A cork
// gets a line and the cast velocity, while every other shell can be picked up after landing.
template <class S>
void AddShell(Engine::SceneObject& shell) {
    auto* body = shell.AddComponent<Engine::Rigidbody>();
    body->SetMass(kShellMass);
    // A kinematic body ignores gravity and forces, so the shell stays where it is put until it is
    // made dynamic.
    body->SetIsKinematic(true);
    auto* sphere = shell.AddComponent<Engine::SphereCollider>();
    sphere->SetRadius(kShellRadius);
    sphere->SetIsTrigger(true);
    auto* condition = shell.AddComponent<Patterns::Portable::GameConditions::TriggerEnterCondition>();
    condition->Reset();
    Engine::CreateChild(shell, "Trail")->AddComponent<Engine::TrailRenderer>()->SetEmitting(false);
    auto* trajectory = shell.AddComponent<Tools::Drawing::TrajectoryDrawer>();
    trajectory->_lineRenderer = Engine::CreateChild(shell, "Trajectory")->AddComponent<Engine::LineRenderer>();
    trajectory->_rigidbody = body;
    auto* behaviour = shell.AddComponent<S>();
    behaviour->LaunchImpulse = kShotImpulse;
    // The choice is made at compile time, so _lineRenderer is named only for the cork and other
    // behaviours need no such field.
    if constexpr (std::is_same_v<S, Game::CorkBehaviour>) {
        behaviour->_lineRenderer = Engine::CreateChild(shell, "Line")->AddComponent<Engine::LineRenderer>();
        // Replaces the shot velocity set above. The cast leaves at about 6.7, the length of (0, 3,
        // 6), and some 27 degrees upwards, against 25 straight ahead for a shot.
        behaviour->LaunchImpulse = kCastImpulse;
    } else {
        AddPickup(shell);
    }
    // Reset comes last, when the body, collider, condition and renderers are all on the object.
    behaviour->Reset();
}

// A name for which the templates give no object is passed over, so the list receives no null
// entries.
void ListTemplate(Engine::Templates& templates, PrefabsManager& prefabs, const char* name) {
    if (Engine::SceneObject* built = templates.Get(name))
        prefabs.WeaponsList->AddModule(Engine::Ref<Engine::SceneObject>(built));
}

// World objects that take hits get a trunk-sized solid collider when they have none.
void GiveWorldObjectsColliders() {
    for (auto* object : Engine::Runtime::Current().FindObjectsOfType<Game::Environment::EnvironmentObject>()) {
        // A collider of any kind is kept as it is, and a second build does not add another
        // capsule.
        if (object->Owner()->GetComponent<Engine::Collider>()) continue;
        auto* capsule = object->Owner()->AddComponent<Engine::CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(3.0f);
        // Half of the height of 3 is 1.5, so the capsule stands on the object's origin and reaches
        // up to y = 3.
        capsule->SetCenter(Engine::Vector3(0.0f, 1.5f, 0.0f));
    }
}

}  // namespace

// Parameters and the layer are added before the two state scripts that refer to them. Callers must
// run this once per animator, which DecoratePlayer ensures with its early return.
void AttackSceneContent::AddAttackLayer(Engine::Animator& animator) {
    animator.AddTrigger(AttacksManager::AttackTrigger);
    animator.AddInt("Combo");
    for (const char* name : {"IsBlock", "IsAttackPaused", "HitReactionBool"}) animator.AddBool(name);
    animator.AddTrigger("HitReaction");
    // The swing takes its pace from this parameter; the default of 1 leaves its timing unchanged.
    animator.AddFloat("AttackSpeedModifier", 1.0f);
    animator.AddLayer("Attack", 1.0f, AttacksManager::DefaultState);

    Engine::AnimatorStateScript swing;
    swing.trigger = AttacksManager::AttackTrigger;
    swing.layer = AttacksManager::AttackLayer;
    swing.state = "Swing";
    swing.enterAfter = SwingEnter;
    swing.duration = SwingDuration;
    swing.speedParameter = "AttackSpeedModifier";
    // Events are sent by name to the relays on the model. OnComboActive appears twice and its
    // number tells the two apart: 1 opens the combo window and 0 closes it.
    swing.events = {{"OnAttackEnable", 0, 0.0f, {}, WindowOpen},
                    {"OnComboActive", 1, 0.0f, {}, ComboOpen},
                    {"OnAttackDisable", 0, 0.0f, {}, WindowClose},
                    {"OnComboActive", 0, 0.0f, {}, ComboClose}};
    animator.AddStateScript(swing);

    // The reaction shares the swing's layer but has no events, so it opens no hit or combo window
    // of its own.
    Engine::AnimatorStateScript reaction;
    reaction.trigger = "HitReaction";
    reaction.layer = AttacksManager::AttackLayer;
    reaction.state = "HitReaction";
    reaction.duration = HitReactionDuration;
    animator.AddStateScript(reaction);
}

// A name that is already registered keeps its template, so content registered earlier takes
// precedence and repeated calls change nothing.
void AttackSceneContent::RegisterTemplates(Engine::Templates& templates) {
    for (const char* name : kWeapons)
        if (!templates.Has(name)) templates.Register(name, AddWeapon);
    for (const char* name : kShells)
        if (!templates.Has(name)) templates.Register(name, AddShell<Game::RigidbodyShellBehaviour>);
    for (const char* name : kCorks)
        if (!templates.Has(name)) templates.Register(name, AddShell<Game::CorkBehaviour>);
}

void AttackSceneContent::DecoratePlayer(Engine::SceneObject& player) {
    Engine::Transform* modelTransform = player.GetTransform().Find("Model");
    // A player without a "Model" child carries the animator and relays itself.
    Engine::SceneObject* model = modelTransform ? modelTransform->Owner() : &player;
    // The listener doubles as the mark of a decorated player; without this return, a second call
    // would add the layer, relays and spawn point again.
    if (model->GetComponent<Game::Attack::AttackAnimatorListener>()) return;
    auto* animator = model->GetComponent<Engine::Animator>();
    // Without an animator the relays and the attack component are still added, and _animator is
    // left null.
    if (animator) AddAttackLayer(*animator);
    auto* attackRelay = model->AddComponent<Game::Attack::AttackAnimatorListener>();
    auto* comboRelay = model->AddComponent<Game::Attack::ComboAnimatorListener>();

    auto* attack = player.GetComponent<HumanoidAttack>();
    if (!attack) attack = player.AddComponent<HumanoidAttack>();
    attack->_animator = animator;
    attack->_attackAnimatorListener = attackRelay;
    attack->_comboAnimatorListener = comboRelay;
    attack->_visualController = model->GetComponent<Game::Character::EquipSystem::EquipVisualController>();
    // The path depends on the player's name: for "Player" it is
    // "PlayerLookRig/FirstPersonView/Camera". If the name and the rig do not match, aiming falls
    // back to a new "Aim" child.
    Engine::Transform* camera = player.GetTransform().Find(player.Name() + "LookRig/FirstPersonView/Camera");
    attack->aim = camera ? camera : &Engine::CreateChild(player, "Aim")->GetTransform();

    // The template manager: only its settings count (the shells' spawn point in the right hand).
    auto manager = std::make_shared<AttacksManager>(Engine::Ref<HumanoidAttack>());
    Engine::Transform* hand = model->GetTransform().Find("Spine/Chest/RightShoulder/RightElbow/RightHand");
    // When the hand bone is not found, the spawn point hangs on the model, so the ranged states
    // still receive a valid transform.
    Engine::SceneObject* spawnDot = Engine::CreateChild(hand ? *hand->Owner() : *model, "ShellSpawnDot");
    spawnDot->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.3f));
    using Game::Character::PlayerAttack::RangeAttackState;
    // Casting to the common base lets the four states share one list; all of them launch from the
    // same point.
    for (RangeAttackState* ranged :
         {static_cast<RangeAttackState*>(manager->_bow.get()), static_cast<RangeAttackState*>(manager->_crossbow.get()),
          static_cast<RangeAttackState*>(manager->_shoot.get()),
          static_cast<RangeAttackState*>(manager->_attackFishing.get())})
        ranged->_shellSpawnDot = &spawnDot->GetTransform();
    attack->AttacksManager = manager;
}

void AttackSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject* playerTemplate = scene.PlayerTemplate();
    if (playerTemplate) DecoratePlayer(*playerTemplate);
    // Swings of each player the spawn makes.
    swings = 0;
    // The handler of an earlier build is removed first; otherwise each spawned player would be
    // subscribed twice and every swing counted double.
    Game::PlayerSpawn::PlayerSpawnController::OnPlayerSpawned().Remove(swingCounter);
    swingCounter =
        Game::PlayerSpawn::PlayerSpawnController::OnPlayerSpawned().Add([](Patterns::ECS::GameEntity* player) {
            // A null player, or one without the attack component or its relay, is skipped.
            auto* attack = player ? player->GetComponent<HumanoidAttack>() : nullptr;
            // The flag converts to a number, so opening a window adds 1 and closing it adds 0:
            // three full swings give 3, not 6.
            if (auto* relay = attack ? attack->AttackAnimatorListener() : nullptr)
                relay->OnAttackChangeActive.Add(relay, [](bool open, int) { swings += open; });
        });
    if (Engine::Templates::HasCurrent()) {
        Engine::Templates& templates = Engine::Templates::Current();
        // Registration must precede the listing, which fetches each template by name.
        RegisterTemplates(templates);
        auto* prefabs = Engine::Runtime::Current().FindObjectOfType<PrefabsManager>();
        if (prefabs && prefabs->WeaponsList) {
            for (const char* name : kWeapons) ListTemplate(templates, *prefabs, name);
            for (const char* name : kShells) ListTemplate(templates, *prefabs, name);
            for (const char* name : kCorks) ListTemplate(templates, *prefabs, name);
        }
    }
    // This reaches only the objects that exist now; environment objects created later get no
    // collider from it. It runs even when there are no templates.
    GiveWorldObjectsColliders();
}

// The text is empty without a runtime, a player or an attack component, whereas a player with
// empty hands is reported as "none".
std::string AttackSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto* player = Engine::Runtime::Current().FindObjectOfType<Game::Player::PlayerObject>();
    auto* attack = player ? player->GetComponent<HumanoidAttack>() : nullptr;
    if (!attack) return {};
    const auto& weapon = attack->EquippedWeapon();
    return "  attacks: weapon " + (weapon ? weapon->Name() : std::string("none")) + ", swings " +
           std::to_string(swings) + "\n";
}

}  // namespace Content::Scenes
