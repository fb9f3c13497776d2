/*
 * Mirrors the entries of LogController as pooled text lines. While subscribed, added entries go to
 * DisplayLog and updated ones to UpdateLog; both fill the line through InitializeView, and OnFrame
 * returns expired lines to the pool. LogView::Data ties a line to its entry: UpdateLog finds the
 * line by it, and OnFrame reads the expiry time from it.
 */
#include "Game/UI/ItemsLogUIController.h"

#include <algorithm>

#include "CommonCode/Portable/UI/UISlot/Modules/DataHandlerUIModule.h"
#include "Game/UI/LogController.h"
#include "Systems/Localization/LocalizationHelper.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Game::UI {

using Patterns::Portable::UI::UISlot::Modules::DataHandlerUIModule;

// Lets DisplayLog and UpdateLog work even when they are called before Initialize has made the
// pool.
ItemsLogUIController::Pool_t& ItemsLogUIController::EnsurePool() {
    if (!Pool) Pool = std::make_unique<Pool_t>();
    return *Pool;
}

void ItemsLogUIController::Initialize() {
    UIController::Initialize();
    Pool = std::make_unique<Pool_t>();
}

void ItemsLogUIController::Subscribe() {
    UIController::Subscribe();
    auto* log = LogController::Instance();
    if (!log) return;
    added_ = log->OnLogAdded.Add(this, [this](const std::shared_ptr<LogEntity>& e) { DisplayLog(e); });
    updated_ = log->OnLogUpdated.Add(this, [this](const std::shared_ptr<LogEntity>& e) { UpdateLog(e); });
}

void ItemsLogUIController::Unsubscribe() {
    // The instance is fetched again because the log may be gone by now; the base Unsubscribe runs
    // either way.
    if (auto* log = LogController::Instance()) {
        log->OnLogAdded.Remove(added_);
        log->OnLogUpdated.Remove(updated_);
    }
    UIController::Unsubscribe();
}

void ItemsLogUIController::DisplayLog(const std::shared_ptr<LogEntity>& entry) {
    if (!entry) return;
    LogView* view = EnsurePool().Spawn(prefab.Get());
    if (!view) return;
    InitializeView(*view, entry);
    view->GetTransform().SetAsLastSibling();  // a recycled view may still sit where it was
}

void ItemsLogUIController::UpdateLog(const std::shared_ptr<LogEntity>& entry) {
    for (const auto& spawned : EnsurePool().Spawned()) {
        LogView* view = spawned.Get();
        // The match is by shared pointer identity, not by content: two entries with equal text are
        // different lines. An update whose line has already gone back to the pool changes nothing.
        if (!view || view->Data != entry) continue;
        InitializeView(*view, entry);
        view->GetTransform().SetAsFirstSibling();
        return;
    }
}

void ItemsLogUIController::InitializeView(LogView& view, const std::shared_ptr<LogEntity>& entry) {
    view.Data = entry;
    auto& transform = view.GetTransform();
    // Reparenting is skipped for a recycled line already under the root; the scale is reset in
    // both cases.
    if (auto* parent = root.Get(); parent && transform.Parent() != parent) transform.SetParent(parent, false);
    transform.SetLocalScale(Engine::Vector3(1, 1, 1));
    view.FirstOrCreate<DataHandlerUIModule>()->Data = entry;

    std::vector<Engine::FormatArg> arguments;
    for (const auto& element : entry->Data) {
        const std::string text = LogEntity::Text(element);
        // "25" is all digits and stays as it is, while "Wood", and also "-5" or "1.5", goes
        // through the item name lookup.
        const bool digits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        arguments.emplace_back(digits ? text : Systems::Localization::LocalizationHelper::GetItemName(text));
    }
    if (auto* module = view.TextModule(); module && module->TextComponent()) {
        module->TextComponent()->SetColor(entry->TextColor);
        module->TextComponent()->SetText(Engine::FormatList(entry->Format, arguments));
    }
    if (auto* image = view.ImageModule(); image && image->Image()) {
        // The image's own object is switched, so a line without an icon hides it and a recycled
        // line gets it back when its new entry has one.
        image->Image()->Owner()->SetActive(entry->Icon != nullptr);
        image->SetSprite(entry->Icon);
        image->SetColor(Engine::Color(1, 1, 1, 1));
    }
}

std::vector<LogView*> ItemsLogUIController::Views() const {
    std::vector<LogView*> out;
    if (!Pool) return out;
    for (const auto& spawned : Pool->Spawned())
        if (LogView* view = spawned.Get(); view && view->Owner()->ActiveSelf()) out.push_back(view);
    // Sorted by sibling index because the pool's order need not match the screen once UpdateLog
    // has moved a line to the front.
    std::sort(out.begin(), out.end(), [](LogView* a, LogView* b) {
        return a->GetTransform().GetSiblingIndex() < b->GetTransform().GetSiblingIndex();
    });
    return out;
}

void ItemsLogUIController::OnFrame() {
    if (!Pool) return;
    const float now = Engine::Time::GameTime();
    _removeCache.clear();
    // Lines are collected first and despawned afterwards, so the spawned list is not changed while
    // it is being walked. The comparison is strict: with DestroyTime 12.0 a line is still kept at
    // 12.0 and goes on the first frame past it. A line without an entry goes at once.
    for (const auto& spawned : Pool->Spawned())
        if (LogView* view = spawned.Get(); view && (!view->Data || view->Data->DestroyTime < now))
            _removeCache.push_back(view);
    for (LogView* view : _removeCache) Pool->Despawn(view);
    // Emptied again so that no raw view pointers are held between frames.
    _removeCache.clear();
}

}  // namespace Game::UI
