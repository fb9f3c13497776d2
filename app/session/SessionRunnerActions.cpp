// The playing verbs of the session runner: gathering, workbenches, crafting, equipping, building and
// the dump. Each waits and steps frames here and works the game through its entry in PlayActions.h,
// failing with the reason when the game refuses or nothing happens.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/HudMenuUIController.h"
#include "Game/UI/IGameItemReceiver.h"
#include "Game/UI/ItemTransferUIController.h"
#include "HelperSceneContent.h"
#include "PlayActions.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/text/Invariant.h"

namespace AppHost {

namespace {

// Closer than this the player stops walking and waits for the interaction target.
constexpr float kStopDistance = 0.4f;

// Runs its function when the scope ends, including when a StepFailed unwinds it, so a held stick
// or button is let go on failure too. The call happens in a destructor, which is noexcept by
// default: a function that throws, or an empty one, would end the program.
struct OnExit {
    std::function<void()> run;
    ~OnExit() { run(); }
};

}  // namespace

// Walks the player to the nearest object of the name that accepts lets through, and returns it
// once the interaction has selected it. HoldTarget acts on that selection, so the verbs here call
// the two in this order.
Engine::SceneObject* SessionRunner::Approach(const std::string& name, const char* what,
                                             const std::function<bool(Engine::SceneObject&)>& accepts) {
    auto* body = PlayerController() ? &PlayerController()->Owner()->GetTransform() : nullptr;
    if (!Game::Interaction::InteractionController::Instance() || !body)
        throw StepFailed{std::string("there is no player to ") + what + " with"};
    // Another root screen (the inventory, a workbench) hides the HUD and its interaction button: back to
    // it first, as a player closes the screen before walking off.
    if (auto* hud = runtime_.FindObjectOfType<Game::UI::GameCanvasUIController>(); !hud || !hud->IsActive())
        if (auto* screens = Game::UI::GameUIManager::Instance())
            screens->SetActiveController<Game::UI::GameCanvasUIController>();
    // NearestOption fills this in by reference. It separates the two failures below: an object of
    // the name exists but offers nothing now, or there is none at all.
    bool named = false;
    Engine::SceneObject* best = PlayActions::NearestOption(name, *body, accepts, named);
    if (!best)
        throw StepFailed{named ? name + " cannot be used now (it grows back or is switched off)"
                               : std::string("there is no ") + name + " to " + what};
    // Walking steps frames, and the object may be destroyed in one of them. The Ref then tests as
    // empty, where the plain pointer would dangle.
    const Engine::Ref<Engine::SceneObject> target(best);
    // The stick in the body's own frame, pointing at the object, until the interaction selects it.
    bool ok = false;
    {
        // The inner block ends the guard before the checks below, so the stick is back at rest
        // whether the wait succeeds, times out or throws.
        OnExit release{[] { SendStick(Engine::Vector2()); }};
        ok = WaitFor([&] {
            // A vanished target ends the wait as well, since there is nothing left to steer
            // towards; the check after the block turns that case into its own message.
            if (PlayActions::IsTarget(target.Get()) || !target) return true;
            Engine::Vector3 way = target->GetTransform().Position() - body->Position();
            // Distance is measured over the ground, so an object standing higher or lower than the
            // player does not seem further away.
            way.y = 0.0f;
            const float length = way.Magnitude();
            Engine::Vector2 stick;
            // Within the stop distance the stick keeps its default value, the same one that
            // releases it. The test also keeps the division below away from a zero length.
            if (length > kStopDistance) {
                way = way / length;
                // Example for a level body: an object 3 to the right and 4 ahead gives length 5,
                // direction 0.6 and 0.8, and so a stick of (0.6, 0.8). It is worked out anew on
                // each pass because the body moves and may turn.
                stick = Engine::Vector2(Engine::Vector3::Dot(way, body->Right()),
                                        Engine::Vector3::Dot(way, body->Forward()));
            }
            SendStick(stick);
            return false;
        });
    }
    if (!target) throw StepFailed{name + " went away while the player walked to it"};
    if (!ok || !PlayActions::IsTarget(target.Get())) throw StepFailed{"could not reach " + name + TimedOut()};
    return target.Get();
}

// Presses the interaction button on the selected target, picks the option if a menu opens, lets
// the button go and waits for the use to end. Approach must have selected the target first. An
// empty option means whatever single action is offered.
void SessionRunner::HoldTarget(const std::string& name, const std::string& option) {
    // Made before the press so that the watch covers the use from its start. The frame helper
    // below looks again after each frame it steps.
    PlayActions::TargetUse use(name);
    auto frame = [&] {
        Frame();
        use.Watch();
    };
    // The button shows once the HUD has seen the target.
    if (!WaitFor([] { return PlayActions::PressInteractionButton(true).empty(); }))
        throw StepFailed{PlayActions::PressInteractionButton(true) + TimedOut()};
    frame();
    bool released = false;
    // From here the button is down, and the checks below can throw. The guard centres the stick
    // and lets the button go, unless the normal release has already been tried.
    OnExit release{[&] {
        PlayActions::HoldInteractionStick(-1);
        if (!released) PlayActions::PressInteractionButton(false);
    }};
    // A composite opened the menu: the stick towards the named segment, held through the release.
    if (const std::vector<std::string> offered = PlayActions::MenuOptions(); !offered.empty()) {
        int index = -1;
        for (std::size_t i = 0; i < offered.size(); ++i)
            if (offered[i] == option) index = static_cast<int>(i);
        // An empty option passes only when the menu has a single entry. With "Use, Destroy" on
        // offer, "Destroy" gives index 1, while an empty or unknown option fails and the message
        // lists both labels.
        if (index < 0 && !(option.empty() && offered.size() == 1)) {
            std::string list;
            for (const std::string& label : offered) list += (list.empty() ? "" : ", ") + label;
            throw StepFailed{"the menu offers " + list};
        }
        // With one entry the index is 0, or -1 for an empty option, and the button is let go
        // without steering. With more, a frame runs so that the game sees the stick before the
        // release.
        if (offered.size() > 1 || index > 0) {
            PlayActions::HoldInteractionStick(index);
            frame();
        }
    } else if (const std::string label = PlayActions::TargetLabel(); !option.empty() && option != label) {
        throw StepFailed{name + " offers " + label};
    }
    // Set before the release is tried, so that a refusal thrown on the next line does not make the
    // guard release a second time.
    released = true;
    if (std::string problem = PlayActions::PressInteractionButton(false); !problem.empty()) throw StepFailed{problem};
    frame();
    PlayActions::HoldInteractionStick(-1);
    // WaitFor steps the frames here, so the condition does the watching itself. The result of the
    // wait is not used: the use's own problem text decides between success and failure.
    WaitFor([&] {
        use.Watch();
        return use.Ended();
    });
    if (std::string problem = use.Problem(); !problem.empty()) throw StepFailed{problem};
}

// The empty option suits objects with a single action; a menu with several entries makes
// HoldTarget fail and list them.
void SessionRunner::Gather(const SessionStep& step) {
    Approach(step.argument, "gather", PlayActions::IsGatherable);
    HoldTarget(step.argument, {});
}

void SessionRunner::UseBench(const SessionStep& step) {
    // Kept as a Ref because HoldTarget runs frames. The hold can end without a problem and still
    // leave the screen closed, so the bench itself is asked afterwards.
    const Engine::Ref<Engine::SceneObject> bench(Approach(step.argument, "use", PlayActions::IsWorkbench));
    HoldTarget(step.argument, "Use");
    if (!PlayActions::IsOpenBench(bench.Get())) throw StepFailed{step.argument + " did not open"};
}

void SessionRunner::Interact(const SessionStep& step) {
    const auto [name, option] = SplitScriptWord(step.argument);
    // An option switched off for now (the intro's chest before its hint) is waited for, within the
    // step's time.
    WaitFor([&, name = name] {
        auto* body = PlayerController() ? &PlayerController()->Owner()->GetTransform() : nullptr;
        bool named = false;
        // The wait goes on only while an object of the name exists but has nothing usable. With no
        // player or no such object it ends at once, and after a time-out it simply falls through;
        // in these cases Approach gives the reason.
        return !body ||
               PlayActions::NearestOption(
                   name, *body, [](Engine::SceneObject&) { return true; }, named) ||
               !named;
    });
    Approach(name, "interact with", [](Engine::SceneObject&) { return true; });
    HoldTarget(name, option);
}

// Opens the plot's transfer panel through the "Plant" option, checks that the plot asks for the
// item, presses the fill button and confirms that the plot took it.
void SessionRunner::Plant(const SessionStep& step) {
    const std::string& name = step.argument;
    Approach(name, "plant in", [](Engine::SceneObject&) { return true; });
    HoldTarget(name, "Plant");
    Frame();
    auto* transfer = runtime_.FindObjectOfType<Game::UI::ItemTransferUIController>();
    Game::UI::IGameItemReceiver* receiver = transfer ? transfer->ActiveItemReceiver() : nullptr;
    if (!transfer || !transfer->IsActive() || !receiver) throw StepFailed{"the item-transfer panel did not open"};
    const auto required = receiver->RequiredItems();
    // The fill click names no item, so the step's item has to be checked against the plot's list
    // before it.
    if (std::find(required.begin(), required.end(), step.item) == required.end())
        throw StepFailed{name + " does not take " + step.item};
    // The receiver must be active before the click and inactive after it. That change is the proof
    // of planting, so a plot that is inactive from the start is refused here.
    if (!receiver->IsReceiverActive()) throw StepFailed{name + " is growing"};
    if (!transfer->_fillButton) throw StepFailed{"the item-transfer panel has no fill button"};
    // The interface pointer cannot tell whether its object still lives after the next frame. The
    // Ref can: if the plot is gone, the cast below gives null and the step fails.
    const Engine::Ref<Engine::Component> plot(dynamic_cast<Engine::Component*>(receiver));
    transfer->_fillButton->Click();
    Frame();
    auto* planted = dynamic_cast<Game::UI::IGameItemReceiver*>(plot.Get());
    if (!planted || planted->IsReceiverActive()) throw StepFailed{name + " took no " + step.item};
}

// Only starts the craft; WaitUntilCrafted waits for it and TakeCrafted collects the result.
void SessionRunner::Craft(const SessionStep& step) {
    if (std::string problem = PlayActions::StartCraft(step.argument, step.count); !problem.empty())
        throw StepFailed{problem};
}

void SessionRunner::WaitUntilCrafted() {
    // Yields a condition to poll, or an empty value when nothing is being crafted. It is taken
    // once, before the wait, and then asked on each pass.
    const auto finished = PlayActions::CraftFinished();
    if (!finished) throw StepFailed{"nothing is being crafted"};
    inWait_ = true;
    const bool done = WaitFor(finished);
    // Cleared before the time-out is thrown, so that a craft that runs too long does not leave the
    // runner marked as waiting.
    inWait_ = false;
    if (!done) throw StepFailed{"the craft did not finish" + TimedOut()};
}

void SessionRunner::TakeCrafted(const SessionStep& /*step*/) {
    // A take button on screen is preferred, as a player would press it. Returning here keeps the
    // direct take below from running after a successful press.
    if (PressTakeIfShown()) return;
    if (std::string problem = PlayActions::TakeCrafted(); !problem.empty()) throw StepFailed{problem};
}

void SessionRunner::Equip(const SessionStep& step) {
    if (std::string problem = PlayActions::Equip(step.argument); !problem.empty()) throw StepFailed{problem};
}

void SessionRunner::Build(const SessionStep& step) {
    PlayActions::Placement placement(step.argument, step.x, step.y, step.count);
    // A constructor cannot return its problem text, so it is read from the object before frames
    // are spent on the placement.
    if (!placement.Problem().empty()) throw StepFailed{placement.Problem()};
    // Let the placement test the spot a few times.
    const double until = GameSeconds() + 4 * Game::BuildSystem::ConstructController::CheckPeriod;
    while (GameSeconds() < until) Frame();
    if (std::string problem = placement.Accept(); !problem.empty()) throw StepFailed{problem};
}

void SessionRunner::Eat(const SessionStep& step) {
    if (std::string problem = PlayActions::Eat(step.argument); !problem.empty()) throw StepFailed{problem};
}

void SessionRunner::Destroy(const SessionStep& step) {
    // DestroyPart fills this with the part it hit. The Ref empties once the part is destroyed,
    // which is what the wait below looks for; a part that withstands the hit leads to the
    // time-out.
    Engine::Ref<Game::BuildSystem::BuildObjectComponent> part;
    if (std::string problem = PlayActions::DestroyPart(step.argument, step.x, step.y, part); !problem.empty())
        throw StepFailed{problem};
    if (!WaitFor([&] { return !part; }))
        throw StepFailed{"the hit did not remove the " + step.argument + " nearest at " +
                         Engine::Invariant::FormatFixed(step.x, 2) + " " + Engine::Invariant::FormatFixed(step.y, 2) +
                         TimedOut()};
}

void SessionRunner::OpenMenu(const SessionStep& step) {
    // Looked up anew on each call because switching screens can show or hide the menu. A button
    // that exists but is inactive in the hierarchy counts as missing.
    auto button = [&]() -> Engine::SceneObject* {
        auto* menu = runtime_.FindObjectOfType<Game::UI::HudMenuUIController>();
        Engine::Transform* found = menu ? menu->GetTransform().Find(step.argument) : nullptr;
        return found && found->Owner()->ActiveInHierarchy() ? found->Owner() : nullptr;
    };
    // Another root screen (a workbench, the inventory) hides the HUD: back to it first, as a player
    // closes the screen before reaching for the menu.
    if (!button())
        if (auto* screens = Game::UI::GameUIManager::Instance())
            screens->SetActiveController<Game::UI::GameCanvasUIController>();
    if (!WaitFor([&] { return button() != nullptr; }))
        throw StepFailed{"the HUD menu has no button " + step.argument + TimedOut()};
    // Builds the path the driver clicks by, from the button up to its root. A button Map under
    // Menu under Canvas gives "Map", then "Menu/Map", then "Canvas/Menu/Map".
    std::string path;
    for (Engine::Transform* t = &button()->GetTransform(); t; t = t->Parent())
        path = path.empty() ? t->Owner()->Name() : t->Owner()->Name() + "/" + path;
    if (!driver_.Click(path)) throw StepFailed{"could not click " + path};
}

// Writes the lines of DumpLines to the file named by the step. Without a save controller there is
// no slot to wait for, and the dump is taken at once.
void SessionRunner::Dump(const SessionStep& step) {
    // What a slot played before holds is there once the player has started (the slot is loaded then).
    if (Patterns::SaveSystems::SaveController::Instance() &&
        !WaitFor([] { return Patterns::SaveSystems::SaveController::Instance()->IsPlaying(); }))
        throw StepFailed{"no slot is being played" + TimedOut()};
    const std::vector<std::string> lines = PlayActions::DumpLines();
    // Binary mode keeps line ends as a single newline on Windows too, and truncation replaces an
    // earlier dump of the same name.
    std::ofstream file(step.argument, std::ios::binary | std::ios::trunc);
    for (const auto& line : lines) file << line << '\n';
    // Closed before the check because buffered text may fail only when it is flushed; close then
    // sets the fail state that the test reads.
    file.close();
    if (!file) throw StepFailed{"cannot write " + step.argument};
    Engine::Debug::Log("[Session] dumped " + std::to_string(lines.size()) + " lines to " + step.argument);
}

// Fails at once when no hint is up rather than waiting for one.
void SessionRunner::CloseHint(const SessionStep& /*step*/) {
    Engine::SceneObject* button = Content::Scenes::HelperSceneContent::HintCloseButton();
    if (!button) throw StepFailed{"close hint: no hint is showing"};
    Click(button, "the hint's close button");
}

void SessionRunner::Capture(const SessionStep& step) {
    // The frame of this step has run: the picture is what the cameras and canvases hold now.
    Engine::FrameBuffer frame = Engine::FrameDrawing::Draw(Engine::Screen::Width(), Engine::Screen::Height());
    if (!Engine::ScreenCapture::WritePng(step.argument, frame)) throw StepFailed{"cannot write " + step.argument};
    // These figures belong to the latest Draw, so no other draw may come between the one above and
    // this read. A picture that could not be written is not counted.
    const Engine::FrameStats& drawn = Engine::FrameDrawing::LastStats();
    ++stats_.captures;
    stats_.frameWidth = drawn.width;
    stats_.frameHeight = drawn.height;
    stats_.cameras = drawn.cameras;
    stats_.canvases = drawn.canvases;
    stats_.graphics = drawn.graphics;
    Engine::Debug::Log("[Session] captured " + std::to_string(drawn.width) + "x" + std::to_string(drawn.height) +
                       " to " + step.argument);
}

void SessionRunner::DumpAny(const SessionStep& step) {
    if (step.kind == SessionStep::Kind::DumpScreens)
        DumpScreens(step);
    else
        Dump(step);
}

namespace {
// Names from the root down to the object, joined by slashes, in the same form OpenMenu builds.
std::string ObjectPath(const Engine::Transform& t) {
    std::string path = t.Owner()->Name();
    for (const Engine::Transform* p = t.Parent(); p; p = p->Parent()) path = p->Owner()->Name() + "/" + path;
    return path;
}
// Keeps a text of several lines on one line of the dump by writing each newline as a backslash and
// an n.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}
}  // namespace

void SessionRunner::DumpScreens(const SessionStep& step) {
    using Engine::Invariant::FormatFixed;
    std::vector<Engine::CanvasRasterizer::Drawn> drawn;
    // Called for the list it fills; the picture it returns is dropped.
    Engine::FrameDrawing::Draw(Engine::Screen::Width(), Engine::Screen::Height(), &drawn);
    std::vector<std::string> lines;
    for (const auto& d : drawn) {
        const Engine::Rect& r = d.screenRect;
        const Engine::Color c = d.graphic->ShownColor();
        std::string line = ObjectPath(d.graphic->GetTransform());
        const auto* image = dynamic_cast<const Engine::Image*>(d.graphic);
        line += image ? " | image | " : " | text | ";
        // Rounds to whole pixels, halves away from zero: 10.5 becomes 11 and -10.5 becomes -11.
        line += std::to_string(static_cast<int>(std::lround(r.x))) + " " +
                std::to_string(static_cast<int>(std::lround(r.y))) + " " +
                std::to_string(static_cast<int>(std::lround(r.width))) + " " +
                std::to_string(static_cast<int>(std::lround(r.height))) + " | " + FormatFixed(c.r, 2) + " " +
                FormatFixed(c.g, 2) + " " + FormatFixed(c.b, 2) + " " + FormatFixed(c.a, 2) + " | ";
        if (image) {
            const auto& sprite = image->ActiveSprite();
            // A sprite without a texture is marked as a placeholder, which tells it apart from an
            // image that has no sprite at all.
            line += !sprite ? std::string("no sprite")
                            : (sprite->GetTexture() ? "sprite " : "placeholder ") + sprite->Name();
            if (image->Type() == Engine::ImageType::Filled) line += " | fill " + FormatFixed(image->FillAmount(), 2);
        } else if (const auto* text = dynamic_cast<const Engine::Text*>(d.graphic)) {
            line += Escaped(text->GetText());
        }
        lines.push_back(line);
    }
    for (Engine::Canvas* canvas : Engine::CanvasRasterizer::ScreenCanvases()) {
        // The search below goes down through the children, so starting from nested canvases as
        // well would list their buttons twice.
        if (!canvas->IsRootCanvas()) continue;
        for (Engine::Button* b : canvas->Owner()->GetComponentsInChildren<Engine::Button>())
            lines.push_back(ObjectPath(b->GetTransform()) + " | button | " +
                            (b->IsInteractable() ? "interactable" : "not interactable"));
    }
    std::ofstream file(step.argument, std::ios::binary | std::ios::trunc);
    for (const auto& line : lines) file << line << '\n';
    file.close();
    if (!file) throw StepFailed{"cannot write " + step.argument};
    Engine::Debug::Log("[Session] dumped " + std::to_string(lines.size()) + " screen lines to " + step.argument);
}

}  // namespace AppHost
