/*
 * Shows, places and closes a small item popup driven by its controller's events. A request
 * activates the body, fills in name and stats, and starts a routine that positions the popup at
 * the end of the frame; OnFrame later closes it on timeout, mouse release or ended touch. A
 * nonzero _showCall makes OnFrame spend one pass restarting the timer instead of closing, and a
 * _timeClose of 0 means there is nothing to close.
 */
#include "Game/UI/ItemDescriptionMiniUIController.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "engine/ui/RectUtility.h"

namespace Game::UI {
namespace {

// The pivot of the rect, in world units (screen pixels on a screen-space canvas).
Engine::Vector3 PivotWorldPosition(const Engine::Transform& t) {
    // The pivot is a fraction of the rect: x 100, width 200 and pivot 0.5 give canvas x 200.
    const Engine::Rect r = Engine::RectUtility::CanvasRect(t);
    const Engine::Vector2 pivot = t.Pivot();
    return Engine::RectUtility::CanvasToWorldPoint(t, {r.x + r.width * pivot.x, r.y + r.height * pivot.y});
}

// World units per canvas unit at the rect's canvas.
float CanvasUnitToWorld(const Engine::Transform& t) {
    // Measured by mapping two canvas points one unit apart, so whatever scale the mapping applies
    // is included.
    const Engine::Vector3 a = Engine::RectUtility::CanvasToWorldPoint(t, {0.0f, 0.0f});
    const Engine::Vector3 b = Engine::RectUtility::CanvasToWorldPoint(t, {1.0f, 0.0f});
    return (b - a).Magnitude();
}

// Moves the rect so that its pivot lands on the world point: the step in world units becomes a
// step of the anchored position in the parent's units.
void SetPivotWorldPosition(Engine::Transform& t, const Engine::Vector3& world) {
    const Engine::Vector3 step = world - PivotWorldPosition(t);
    const float perCanvasUnit = CanvasUnitToWorld(t);
    // Both guards protect the divisions below. With 1.5 world units per canvas unit and a parent
    // scale of 2, a step of 30 becomes 30 / 1.5 / 2 = 10 anchored units.
    if (perCanvasUnit <= 0.0f) return;
    Engine::Vector2 parentScale{1.0f, 1.0f};
    if (const Engine::Transform* parent = t.Parent()) parentScale = Engine::RectUtility::CanvasScale(*parent);
    if (parentScale.x == 0.0f || parentScale.y == 0.0f) return;
    Engine::Vector2 position = t.AnchoredPosition();
    position.x += step.x / perCanvasUnit / parentScale.x;
    position.y += step.y / perCanvasUnit / parentScale.y;
    t.SetAnchoredPosition(position);
}

}  // namespace

// Copies settings and scene references only. Tokens, followed_ and clickButton_ are left out, so
// the copy never removes listeners that belong to the source.
ItemDescriptionMiniUIController::ItemDescriptionMiniUIController(const ItemDescriptionMiniUIController& other)
    : Architecture::Core::View::ControllerHandlers(),
      UIControllerParent(other),
      Handler(other),
      canvasSize(other.canvasSize),
      timeShow(other.timeShow),
      nameItem(other.nameItem),
      descriptionItem(other.descriptionItem),
      descriptionStatsView(other.descriptionStatsView),
      openBigDescriptionButton(other.openBigDescriptionButton),
      contentDescription(other.contentDescription),
      canvasContent(other.canvasContent) {}

void ItemDescriptionMiniUIController::SetController(ItemDescriptionController* controller) {
    // While active, the old controller is let go before the swap and the new one followed after
    // it, because Subscribe() reads Controller(). While inactive, the controller is just stored.
    const bool following = IsActiveAndEnabled();
    if (following) Unsubscribe();
    Handler::SetController(controller);
    if (following) Subscribe();
}

void ItemDescriptionMiniUIController::Subscribe() {
    UIControllerParent::Subscribe();
    DropSubscriptions();  // never twice
    if (auto* controller = Controller()) {
        // Remembered so that DropSubscriptions() uses these tokens on the object that issued them,
        // even if Controller() returns another by then.
        followed_ = controller;
        stateToken_ = controller->OnStateChanged.Add(this, &ItemDescriptionMiniUIController::ChangeState);
        itemToken_ = controller->OnItemChanged.Add(
            this, [this](Engine::Transform* target, const ItemBase& item) { ShowDescription(target, item); });
    }
    if (auto* button = openBigDescriptionButton.Get()) {
        clickButton_ = button;
        clickToken_ = button->OnClick().AddListener(this, [this] { ClickOpenBigDescription(); });
    }
}

void ItemDescriptionMiniUIController::Unsubscribe() {
    DropSubscriptions();
    UIControllerParent::Unsubscribe();
}

void ItemDescriptionMiniUIController::DropSubscriptions() {
    // A controller or button that is already gone reads as null and is skipped. The handles and
    // tokens are cleared afterwards, so a repeated call has nothing to remove.
    if (auto* controller = followed_.Get()) {
        controller->OnStateChanged.Remove(stateToken_);
        controller->OnItemChanged.Remove(itemToken_);
    }
    if (auto* button = clickButton_.Get()) button->OnClick().RemoveListener(clickToken_);
    followed_ = nullptr;
    clickButton_ = nullptr;
    stateToken_ = itemToken_ = clickToken_ = {};
}

bool ItemDescriptionMiniUIController::IsShown() const {
    const Engine::Transform* body = contentDescription.Get();
    return body && body->Owner()->ActiveSelf();
}

void ItemDescriptionMiniUIController::ChangeState(bool state) {
    if (state)
        ShowDescription();
    else
        HideDescription();
}

void ItemDescriptionMiniUIController::ShowDescription() {
    // One request through the controller raises both events and brings this to 2; OnFrame tests
    // for at least 1 and resets to 0, so they count as one.
    ++_showCall;
    if (auto* body = contentDescription.Get()) body->Owner()->SetActive(true);
    _timeClose = Engine::Time::GameTime() + timeShow;
}

void ItemDescriptionMiniUIController::ShowDescription(Engine::Transform* target, const ItemBase& item) {
    ++_showCall;
    if (auto* body = contentDescription.Get()) body->Owner()->SetActive(true);
    if (auto* name = nameItem.Get()) name->SetText(item.Name());
    if (auto* stats = descriptionStatsView.Get()) stats->RepaintStats(item);
    // Placement waits for the end of the frame, so ChangePos reads the body's size after the name
    // and stats were set.
    Engine::StartRoutine(this, PlaceAfterFrame(Engine::Ref<Engine::Transform>(target)));
    _timeClose = Engine::Time::GameTime() + timeShow;
}

Engine::Routine ItemDescriptionMiniUIController::PlaceAfterFrame(Engine::Ref<Engine::Transform> target) {
    co_await Engine::EndOfFrame{};
    // a tile destroyed meanwhile leaves the popup where it is
    if (Engine::Transform* t = target.Get()) ChangePos(t);
}

void ItemDescriptionMiniUIController::HideDescription() {
    if (auto* body = contentDescription.Get()) body->Owner()->SetActive(false);
    // Zero makes OnFrame return at once until the next request.
    _timeClose = 0.0f;
    _clickCount = 0;
}

void ItemDescriptionMiniUIController::ChangePos(Engine::Transform* target) {
    Engine::Transform* body = contentDescription.Get();
    Engine::Transform* canvas = canvasContent.Get();
    if (!target || !body || !canvas) return;
    // Converts canvas units to world units, since the pivots compared below are world positions.
    const float k = Engine::RectUtility::CanvasScale(*canvas).x * CanvasUnitToWorld(*canvas);
    const Engine::Vector3 p = PivotWorldPosition(*target);
    const float targetWidth = target->RectWidth(), targetHeight = target->RectHeight();
    const float width = body->RectWidth(), height = body->RectHeight();
    // Puts the popup beside the target, towards the canvas middle. With k 1, canvas width 1920,
    // target width 100 and body width 400, a target at 300 gives 300 + 50 + 200 = 550; one at 1500
    // gives 1250. With centred pivots the two edges just touch.
    const float x = p.x < k * canvasSize.x * 0.5f ? p.x + k * targetWidth * 0.5f + k * width * 0.5f
                                                  : p.x - k * targetWidth * 0.5f - k * width * 0.5f;
    // Vertically the edges line up instead: for canvas height 1080, target height 100 and body
    // height 300, a target at 200 gives 200 - 50 + 150 = 300, both lower edges at 150.
    const float y = p.y < k * canvasSize.y * 0.5f ? p.y - k * targetHeight * 0.5f + k * height * 0.5f
                                                  : p.y + k * targetHeight * 0.5f - k * height * 0.5f;
    SetPivotWorldPosition(*body, {x, y, p.z});
}

void ItemDescriptionMiniUIController::OnFrame() {
    if (_timeClose <= 0.0f) return;
    if (_showCall >= 1) {
        // the frame after a request: its tap is over, the time runs from here
        _clickCount = 0;
        _showCall = 0;
        // With timeShow 3, a request at 10.0 first seen here at 10.02 closes at 13.02.
        _timeClose = Engine::Time::GameTime() + timeShow;
        return;
    }
    // The input checks still run after a timeout; hiding again just sets the same values.
    if (Engine::Time::GameTime() >= _timeClose) HideDescription();
    if (Engine::Input::GetMouseButtonUp(0)) {
        ++_clickCount;
        // The count starts from 0, so the first release closes the popup. Its position is not
        // tested, so a release over the popup counts too.
        if (_clickCount >= 1) HideDescription();
    }
    if (Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Ended) {
        ++_clickCount;
        if (_clickCount >= 1) HideDescription();
    }
}

}  // namespace Game::UI
