#pragma once
// The item log on the HUD: one pooled line view (LogView, copies of `prefab` under `root`) per entry of
// LogController. New entries are appended at the bottom; a merged entry's view is filled again and
// moved to the top. Every frame the views whose entry has expired go back to the pool.
//
// InitializeView: each argument becomes text; a text of decimal digits only (an empty one too) is used
// as it is, any other goes through LocalizationHelper::GetItemName (the item name itself without a
// translation); the line is the entry's composite format over them, in the entry's colour; the image
// shows only with an icon, in white.
#include <memory>
#include <vector>

#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/Modules/Spawner.h"
#include "Game/UI/LogEntity.h"
#include "Game/UI/LogView.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

class ItemsLogUIController : public Architecture::Core::View::UIController {
public:
    using Pool_t = Patterns::Portable::UI::UISlot::Modules::Spawner<LogView>;

    // Set in the scene.
    Engine::Ref<LogView> prefab;
    Engine::Ref<Engine::Transform> root;
    std::unique_ptr<Pool_t> Pool;

    void DisplayLog(const std::shared_ptr<LogEntity>& entry);
    void UpdateLog(const std::shared_ptr<LogEntity>& entry);
    void InitializeView(LogView& view, const std::shared_ptr<LogEntity>& entry);
    // The shown lines, top first.
    std::vector<LogView*> Views() const;

    void OnFrame() override;

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Pool_t& EnsurePool();

    std::vector<LogView*> _removeCache;
    Engine::EventToken added_, updated_;
};

ENGINE_TYPE(ItemsLogUIController, "Game.UI.ItemsLogUIController").Base<Architecture::Core::View::UIController>();

}  // namespace Game::UI
