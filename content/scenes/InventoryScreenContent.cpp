/*
 * Builds the inventory grid, chest panel, item-transfer panel and two HUD pieces as object trees
 * under the given menu and HUD, and wires their controllers by assigning fields. Small helpers
 * place rectangles in design units times the scale, and the larger builders put the panels
 * together from them. One tally, shared by the builders, an activation handler and Summary, keeps
 * references to the grid and the chest and the last text describing each. Build has to run first:
 * it fills the tally and subscribes the handler, and until then Summary returns an empty string.
 */
#include "InventoryScreenContent.h"

#include <memory>
#include <optional>
#include <vector>

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonGroup.h"
#include "CommonCode/Portable/UI/Buttons/GameButtonSpriteSwap.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "Game/UI/ChestUIController.h"
#include "Game/UI/CraftMiniViewUIController.h"
#include "Game/UI/InventoryInfoUIController.h"
#include "Game/UI/InventoryItemButtonsUIController.h"
#include "Game/UI/InventoryUIController.h"
#include "Game/UI/ItemInfoController.h"
#include "Game/UI/ItemTransferUIController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using Game::UI::InventoryUIController;
using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;

// Cell and gap in design units, before scaling. Panel widths are computed from them: five columns
// take 5 x 112 + 4 x 8 = 592 and three take 3 x 112 + 2 x 8 = 352, so a change here resizes the
// panels and their button rows together.
constexpr float kCell = 112.0f;
constexpr float kGap = 8.0f;

// What the summary reports: the last state each screen was shown in.
struct InventoryTally {
    bool built = false;
    std::string inventory;
    std::string chest;
    // Both panels are held through Ref and tested with Get() before use, since the tally is a
    // static that can outlast the objects of one build.
    Engine::Ref<InventoryUIController> grid;
    Engine::Ref<Game::UI::ChestUIController> chestPanel;
    // Kept so that Watch can remove the earlier subscription before adding a new one.
    Engine::EventToken token;
};
// A function-local static, created on the first call, so a rebuilt screen writes over the same
// state.
InventoryTally& Tally() {
    static InventoryTally tally;
    return tally;
}

// The count view sits among the item views in the slot list, so it is told apart by comparison
// with CountSlot() and left out of the number. Twenty item views and a count view reading 3/20
// give "20 views + count 3/20". Without a count view the count reads "none"; one that has no text
// component gives an empty count.
std::string DescribeInventory(const InventoryUIController& grid) {
    int views = 0;
    std::string count = "none";
    for (std::size_t i = 0; i < grid.SlotCount(); ++i) {
        SimpleUISlot* view = grid.GetSlot(static_cast<std::int32_t>(i));
        if (!view) continue;
        if (view == grid.CountSlot()) {
            auto* text = view->TextModule() ? view->TextModule()->TextComponent() : nullptr;
            count = text ? text->GetText() : "";
            continue;
        }
        ++views;
    }
    std::string selected = "none";
    // ActiveSlot() is static, so the selection does not depend on the grid passed in. A slot
    // without a record leaves "none".
    if (auto record = InventoryUIController::RecordOf(InventoryUIController::ActiveSlot())) selected = record->Name();
    std::string row = "closed";
    if (auto* info = grid._inventoryInfo.Get(); info && info->InfoCellSlot()) {
        // The info cell is a sibling of the slot views, InfoCell places after the first index of
        // its row, so the subtraction gives the start of the row. With a start of 5 and a
        // RowLength of 5 the text would be "5-9".
        const int at =
            info->InfoCellSlot()->GetTransform().GetSiblingIndex() - Game::UI::InventoryInfoUIController::InfoCell;
        row = std::to_string(at) + "-" + std::to_string(at + Game::UI::InventoryInfoUIController::RowLength - 1);
    }
    return "inventory screen: " + std::to_string(views) + " views + count " + count + ", selected " + selected +
           ", info row at " + row;
}

// Null views are skipped, and a view counts as filled when it has a record. Four views, one of
// them with a record, give "4 views, 1 filled"; the name in brackets is that of the object owning
// the active chest, or "none".
std::string DescribeChest(const Game::UI::ChestUIController& panel) {
    int views = 0, filled = 0;
    for (const auto& [key, view] : panel._chestSlots) {
        if (!view) continue;
        ++views;
        if (InventoryUIController::RecordOf(view.Get())) ++filled;
    }
    std::string name = "none";
    if (auto* chest = panel._activeChest.Get()) name = chest->Owner()->Name();
    return "chest screen: " + std::to_string(views) + " views, " + std::to_string(filled) + " filled (" + name + ")";
}

// Keeps the state of each screen as it is hidden, and while shown.
void Watch() {
    InventoryTally& tally = Tally();
    // Removing the old token first keeps a single handler however often the screens are built;
    // otherwise each build would add another.
    Architecture::Core::View::UIController::OnActivateHandler.Remove(tally.token);
    tally.token = Architecture::Core::View::UIController::OnActivateHandler.Add(
        [](Architecture::Core::View::UIController* view, bool) {
            // The event belongs to the UIController base, not to one panel, so the pointer is
            // compared with the two tracked panels. The flag is ignored: either value rewrites the
            // text, which is how the last state stays readable once a panel is hidden.
            InventoryTally& t = Tally();
            if (auto* grid = t.grid.Get(); grid && view == grid) t.inventory = DescribeInventory(*grid);
            if (auto* chest = t.chestPanel.Get(); chest && view == chest) t.chest = DescribeChest(*chest);
        });
}

// Puts both anchors on one point, which makes the size delta the actual size of the rectangle.
// Offset and size are scaled; anchor and pivot are fractions and are not. At scale 0.5 a 112 x 112
// cell becomes 56 x 56 and an offset of 48 becomes 24.
void Place(Engine::SceneObject& object, float scale, Engine::Vector2 anchor, Engine::Vector2 pivot,
           Engine::Vector2 offset, Engine::Vector2 size) {
    auto& t = object.GetTransform();
    t.SetAnchorMin(anchor);
    t.SetAnchorMax(anchor);
    t.SetPivot(pivot);
    t.SetAnchoredPosition({offset.x * scale, offset.y * scale});
    t.SetSizeDelta({size.x * scale, size.y * scale});
}

// The text stretches over its whole parent, so a caller positions it through the alignment alone.
Engine::Text* Label(Engine::SceneObject& parent, const char* name, const std::string& text, int size, float scale,
                    Engine::TextAnchor anchor) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    auto& t = object->GetTransform();
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({1, 1});
    t.SetSizeDelta({0, 0});
    auto* label = object->AddComponent<Engine::Text>();
    label->SetText(text);
    // The font size never drops below 8: 24 at scale 0.3 is 7.2, cut to 7 and then raised to 8.
    label->SetFontSize(std::max(8, static_cast<int>(size * scale)));
    label->SetAlignment(anchor);
    label->SetColor(Engine::Color(1, 1, 1, 1));
    return label;
}

// The pivot is fixed at the middle, so the offset leads to the button's centre. The name serves
// both as object name and as caption.
Engine::Button* Button(Engine::SceneObject& parent, const char* name, float scale, Engine::Vector2 anchor,
                       Engine::Vector2 offset, Engine::Vector2 size) {
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    Place(*object, scale, anchor, {0.5f, 0.5f}, offset, size);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor(Engine::Color(0.1f, 0.1f, 0.1f, 0.8f));
    Label(*object, "Text", name, 24, scale, Engine::TextAnchor::MiddleCenter);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    return button;
}

// A yellow frame, 3 texels wide on a 16x16 texture.
std::shared_ptr<Engine::Sprite> FrameSprite() {
    auto texture = std::make_shared<Engine::Texture>(16, 16, "SelectedFrame");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Indices 0, 1, 14 and 15 count as edge on each axis, so the frame is two texels wide
            // and the 12 x 12 middle is fully transparent, which leaves the icon visible.
            const bool edge = x < 2 || y < 2 || x > 13 || y > 13;
            texture->SetPixel(x, y,
                              edge ? Engine::Texture::Pixel{255, 220, 0, 255} : Engine::Texture::Pixel{0, 0, 0, 0});
        }
    return Engine::Sprite::FromTexture(texture);
}

// The slot template: the icon fills the view but a margin, the count sits bottom right, the fill is
// a thin bar along the bottom, the frame covers the view while selected.
void LayOutSlot(Engine::SceneObject& slot, float scale, bool frame) {
    // Anchors are fractions of the view and need no scale; the parts follow whatever cell size the
    // grid gives. On a 112 cell the fill bar is about 94 wide and 5.6 high.
    auto stretch = [](Engine::Transform& t, Engine::Vector2 min, Engine::Vector2 max) {
        t.SetAnchorMin(min);
        t.SetAnchorMax(max);
        t.SetSizeDelta({0, 0});
        t.SetAnchoredPosition({0, 0});
    };
    // Parts are looked up by child name and a missing one is skipped, but a found "ImageFill" must
    // carry an Image and a found "Count" a Text, as both are dereferenced directly.
    if (auto* fill = slot.GetTransform().Find("ImageFill")) {
        stretch(*fill, {0.08f, 0.04f}, {0.92f, 0.09f});
        fill->Owner()->GetComponent<Engine::Image>()->SetType(Engine::ImageType::Filled);
    }
    if (auto* count = slot.GetTransform().Find("Count")) {
        stretch(*count, {0.05f, 0.08f}, {0.95f, 0.45f});
        auto* text = count->Owner()->GetComponent<Engine::Text>();
        text->SetFontSize(std::max(8, static_cast<int>(26 * scale)));
        text->SetAlignment(Engine::TextAnchor::LowerRight);
        text->SetColor(Engine::Color(1, 1, 1, 1));
    }
    if (auto* border = slot.GetTransform().Find("Frame")) {
        stretch(*border, {0, 0}, {1, 1});
        // BuildGrid passes true and BuildChest false. With true, the active slot swaps to the
        // yellow frame and an inactive one has no sprite; with false, the template's own swap
        // sprites stay as they are.
        if (frame)
            if (auto* swap = slot.GetComponent<Patterns::Portable::UI::Buttons::GameButtonSpriteSwap>()) {
                swap->ActiveSprite = FrameSprite();
                swap->InactiveSprite = nullptr;
            }
    }
    slot.GetComponent<Engine::Image>()->SetColor(Engine::Color(1, 1, 1, 1));
}

// The column count has to agree with the panel width its caller gives to Place, which is worked
// out for the same number.
Engine::GridLayoutGroup* Grid(Engine::SceneObject& root, float scale, int columns) {
    auto* grid = root.AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({kCell * scale, kCell * scale});
    grid->SetSpacing({kGap * scale, kGap * scale});
    grid->SetConstraint(Engine::GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    return grid;
}

void BuildGrid(Engine::SceneObject& menu, float scale) {
    Engine::SceneObject* object = Engine::CreateChild(menu, "InventoryGrid");
    auto* grid = object->AddComponent<InventoryUIController>();
    // Reset comes before the assignments, so they have the last word over anything it sets.
    grid->Reset();
    Place(*object, scale, {0, 1}, {0, 1}, {48, -120}, {5 * kCell + 4 * kGap, 760});
    Engine::SceneObject* root = Engine::CreateChild(*object, "SlotViews");
    root->GetTransform().SetAnchorMin({0, 0});
    root->GetTransform().SetAnchorMax({1, 1});
    root->GetTransform().SetSizeDelta({0, 0});
    Grid(*root, scale, 5);
    grid->_rootTransform = root;
    // The template is created from the panel object and not from "SlotViews", whose layout group
    // arranges its children into cells.
    grid->_slotPrefab = InventoryUIController::CreateSlotTemplate(*object);
    LayOutSlot(*grid->_slotPrefab, scale, true);
    grid->_buttonGroup = object->AddComponent<Patterns::Portable::UI::Buttons::GameButtonGroup>();
    grid->_buttonGroup->InitOnAwake = false;
    grid->plusSprite = std::make_shared<Engine::Sprite>("Plus", nullptr, Engine::TextureRect{0, 0, 64, 64});

    // The info controller works on the same root as the slot views, which is why its row can be
    // located by sibling index. The two controllers refer to each other, and DescribeInventory
    // reaches the open row through the grid's side of that link.
    auto* info = object->AddComponent<Game::UI::InventoryInfoUIController>();
    info->_inventoryUIController = grid;
    info->_rootTransform = root;
    info->infoSlot = Game::UI::InventoryInfoUIController::CreateInfoTemplate(*object);
    info->emptySlot = Game::UI::InventoryInfoUIController::CreateEmptyTemplate(*object);
    grid->_inventoryInfo = info;
    // The cell is divided by height: the name takes the top 30 percent, the description the next
    // 40 and the actions 28 near the bottom. The bands meet at 0.7 and 0.3, so moving one bound
    // means moving its neighbour's too.
    Engine::SceneObject& cell = *info->infoSlot;
    if (auto* name = cell.GetTransform().Find("Name")) {
        name->SetAnchorMin({0.02f, 0.7f});
        name->SetAnchorMax({0.98f, 1.0f});
        name->SetSizeDelta({0, 0});
        name->Owner()->GetComponent<Engine::Text>()->SetFontSize(std::max(8, static_cast<int>(22 * scale)));
    }
    if (auto* description = cell.GetTransform().Find("Description")) {
        description->SetAnchorMin({0.02f, 0.3f});
        description->SetAnchorMax({0.98f, 0.7f});
        description->SetSizeDelta({0, 0});
        description->Owner()->GetComponent<Engine::Text>()->SetFontSize(std::max(8, static_cast<int>(14 * scale)));
    }
    for (const char* part : {"Actions", "Action"})
        if (auto* actions = cell.GetTransform().Find(part)) {
            actions->SetAnchorMin({0.1f, 0.02f});
            actions->SetAnchorMax({0.9f, 0.3f});
            actions->SetSizeDelta({0, 0});
        }

    // The three item buttons under the grid.
    Engine::SceneObject* row = Engine::CreateChild(menu, "ItemButtons");
    auto* buttons = row->AddComponent<Game::UI::InventoryItemButtonsUIController>();
    buttons->Reset();
    Place(*row, scale, {0, 0}, {0, 0}, {48, 48}, {5 * kCell + 4 * kGap, 96});
    buttons->_inventoryUIController = grid;
    // One third of the 592 wide row is about 197.3. The centres lie at 0.5, 1.5 and 2.5 shares
    // (98.7, 296 and 493.3), and each button is 8 narrower than its share, which leaves the gap
    // between them.
    const float w = (5 * kCell + 4 * kGap) / 3.0f;
    buttons->_destroyButton = Button(*row, "Destroy", scale, {0, 0.5f}, {w * 0.5f, 0}, {w - kGap, 88});
    buttons->_splitButton = Button(*row, "Split", scale, {0, 0.5f}, {w * 1.5f, 0}, {w - kGap, 88});
    buttons->_useButton = Button(*row, "Use", scale, {0, 0.5f}, {w * 2.5f, 0}, {w - kGap, 88});
    Tally().grid = grid;
}

Game::UI::ChestUIController* BuildChest(Engine::SceneObject& menu, float scale) {
    Engine::SceneObject* object = Engine::CreateChild(menu, "Chest");
    auto* chest = object->AddComponent<Game::UI::ChestUIController>();
    chest->Reset();
    Place(*object, scale, {1, 1}, {1, 1}, {-48, -120}, {3 * kCell + 2 * kGap, 760});
    Engine::SceneObject* root = Engine::CreateChild(*object, "SlotViews");
    root->GetTransform().SetAnchorMin({0, 0});
    root->GetTransform().SetAnchorMax({1, 1});
    root->GetTransform().SetSizeDelta({0, 0});
    Grid(*root, scale, 3);
    chest->_rootTransform = root;
    chest->_slotPrefab = Game::UI::ChestUIController::CreateSlotTemplate(*object);
    LayOutSlot(*chest->_slotPrefab, scale, false);
    chest->_buttonGroup = object->AddComponent<Patterns::Portable::UI::Buttons::GameButtonGroup>();
    chest->_buttonGroup->InitOnAwake = false;
    // Two shares of 176 in the 352 wide panel put the centres at 88 and 264. The anchor is on the
    // panel's bottom edge, so -60 hangs the buttons outside it: being 88 high, they span 16 to 104
    // below the panel.
    const float w = (3 * kCell + 2 * kGap) / 2.0f;
    chest->_takeAllButton = Button(*object, "TakeAll", scale, {0, 0}, {w * 0.5f, -60}, {w - kGap, 88});
    chest->_putAllButton = Button(*object, "PutAll", scale, {0, 0}, {w * 1.5f, -60}, {w - kGap, 88});
    Tally().chestPanel = chest;
    return chest;
}

Game::UI::ItemTransferUIController* BuildTransfer(Engine::SceneObject& menu, float scale) {
    Engine::SceneObject* object = Engine::CreateChild(menu, "ItemTransfer");
    auto* transfer = object->AddComponent<Game::UI::ItemTransferUIController>();
    transfer->Reset();
    // The same rectangle as the chest panel, so the two cover each other if both are active.
    Place(*object, scale, {1, 1}, {1, 1}, {-48, -120}, {3 * kCell + 2 * kGap, 760});
    transfer->_rootTransform = Engine::CreateChild(*object, "Slot");
    Place(*transfer->_rootTransform, scale, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kCell, kCell});
    transfer->_slotPrefab = Game::UI::ItemTransferUIController::CreateSlotTemplate(*object);
    transfer->_fillButton = Button(*object, "Fill", scale, {0.5f, 0}, {0, 60}, {3 * kCell, 88});
    // Both labels fill the panel and start empty; only their alignment keeps the hint at the top
    // and the description in the middle.
    transfer->ReciverTipText = Label(*object, "Hint", "", 22, scale, Engine::TextAnchor::UpperCenter);
    transfer->DescriptionText = Label(*object, "Description", "", 18, scale, Engine::TextAnchor::MiddleCenter);
    return transfer;
}

void BuildHudParts(Engine::SceneObject& hud, float scale) {
    // The item info popup's controller and its template (shown under the overlay on first use).
    Engine::SceneObject* host = Engine::CreateChild(hud, "ItemInfo");
    auto* info = host->AddComponent<Game::UI::ItemInfoController>();
    info->slotPrefab = Game::UI::ItemInfoController::CreatePopupTemplate(*host);
    // slotPrefab is a component, so its owner is what gets placed. The pivot is at the bottom
    // centre, so the popup extends upwards from its position.
    Place(*info->slotPrefab->Owner(), scale, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {360, 200});
    host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(info)};

    // The weapon suggestion: a button at the left of the HUD whose slot shows the weapon.
    Engine::SceneObject* object = Engine::CreateChild(hud, "WeaponSuggestion");
    auto* suggestion = object->AddComponent<Game::UI::CraftMiniViewUIController>();
    suggestion->Reset();
    Place(*object, scale, {0, 0.5f}, {0, 0.5f}, {24, 0}, {kCell, kCell});
    Engine::SceneObject* slot = Engine::CreateChild(*object, "Suggested");
    slot->GetTransform().SetAnchorMin({0, 0});
    slot->GetTransform().SetAnchorMax({1, 1});
    slot->GetTransform().SetSizeDelta({0, 0});
    slot->AddComponent<Engine::Image>();
    suggestion->_button = slot->AddComponent<Engine::Button>();
    // The image and button are already on the object when the modules are reset, and the modules
    // are there when the slot is reset. Keep this order when adding parts.
    slot->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>()->Reset();
    slot->AddComponent<Patterns::Portable::UI::UISlot::ButtonUIModule>()->Reset();
    auto* view = slot->AddComponent<SimpleUISlot>();
    view->Reset();
    suggestion->_slot = view;
    // Only the child is hidden. The controller sits on the parent, which stays active and can
    // switch the slot on.
    slot->SetActive(false);
}

}  // namespace

// The chest and transfer controllers go back to the caller through the reference parameters; the
// grid is kept in the tally instead.
void InventoryScreenContent::Build(Engine::SceneObject& hud, Engine::SceneObject& menu, float scale,
                                   Game::UI::ChestUIController*& chest, Game::UI::ItemTransferUIController*& transfer) {
    BuildGrid(menu, scale);
    chest = BuildChest(menu, scale);
    transfer = BuildTransfer(menu, scale);
    BuildHudParts(hud, scale);
    InventoryTally& tally = Tally();
    tally.built = true;
    // Clearing the texts makes Summary say "not shown" for a rebuilt screen until it is shown,
    // rather than describe the objects of an earlier build.
    tally.inventory.clear();
    tally.chest.clear();
    Watch();
}

std::string InventoryScreenContent::Summary() {
    InventoryTally& tally = Tally();
    if (!tally.built) return "";
    // A panel now on screen is described afresh, since its contents may have changed after the
    // last activation event. A hidden panel keeps its stored text.
    if (auto* grid = tally.grid.Get(); grid && grid->IsActive()) tally.inventory = DescribeInventory(*grid);
    if (auto* chest = tally.chestPanel.Get(); chest && chest->IsActive()) tally.chest = DescribeChest(*chest);
    return "  " + (tally.inventory.empty() ? std::string("inventory screen: not shown") : tally.inventory) + "; " +
           (tally.chest.empty() ? std::string("chest screen: not shown") : tally.chest) + "\n";
}

}  // namespace Content::Scenes
