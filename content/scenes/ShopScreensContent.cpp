/*
 * Lays out the shop on a canvas tree that already exists: the item list, the confirmation panel,
 * the tab bar, the close button, the wallet and the sale banner. Sizes are written for a screen
 * 1080 high and pass through one scale taken from the real height. Templates for slots, rows and
 * tabs are created, laid out and then handed to the controllers. The finished menu is remembered
 * in a static reference, from which the summary reads what is on screen.
 */
#include "ShopScreensContent.h"

#include <algorithm>

#include "Architecture/Core/View/UIControllerParent.h"
#include "Architecture/Providers/ResourcesProvider/SpriteCollection.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "Game/Shop/ShopConfirmationUIController.h"
#include "Game/Shop/ShopMenuUIController.h"
#include "Game/Shop/ShopTabsUIController.h"
#include "Game/UI/ShopCanvasUIController.h"
#include "GameSceneContext.h"
#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Sprite.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

using Patterns::Portable::UI::UISlot::ButtonUIModule;
using Patterns::Portable::UI::UISlot::SimpleUISlot;
using Patterns::Portable::UI::UISlot::Modules::SlotSpawner;

// A slash in the path steps down one child. Gives null when a part of the path is missing.
Engine::SceneObject* Under(Engine::SceneObject& canvas, const char* path) {
    Engine::Transform* found = canvas.GetTransform().Find(path);
    return found ? found->Owner() : nullptr;
}

// Rectangles in 1920x1080 reference pixels, anchored at a point of the parent.
struct Place {
    // Screen height divided by 1080, so 720 gives about 0.67 and 1440 about 1.33.
    float scale = 1.0f;
    // Both anchors are the same point, so the size delta is the real size of the object. Offset
    // and size are scaled, but anchor and pivot are fractions of a rectangle and are not. At a
    // height of 720 a 760 x 300 slot becomes about 507 x 200.
    void operator()(Engine::SceneObject& object, Engine::Vector2 anchor, Engine::Vector2 pivot, Engine::Vector2 offset,
                    Engine::Vector2 size) const {
        auto& t = object.GetTransform();
        t.SetAnchorMin(anchor);
        t.SetAnchorMax(anchor);
        t.SetPivot(pivot);
        t.SetAnchoredPosition({offset.x * scale, offset.y * scale});
        t.SetSizeDelta({size.x * scale, size.y * scale});
    }
    void Text(Engine::SceneObject& object, int size, Engine::TextAnchor alignment) const {
        if (auto* text = object.GetComponent<Engine::Text>()) {
            // The scaled size is cut to a whole number and never goes below 8. At scale 0.5 size
            // 22 becomes 11; at scale 0.3 size 20 would be 6 and is raised to 8.
            text->SetFontSize(std::max(8, static_cast<int>(size * scale)));
            text->SetAlignment(alignment);
            text->SetColor(Engine::Color(1, 1, 1, 1));
        }
    }
};

// The layout code tests each result and skips a part that is not there, so a template may lack
// some of these children.
Engine::SceneObject* Child(Engine::SceneObject& parent, const char* path) {
    Engine::Transform* found = parent.GetTransform().Find(path);
    return found ? found->Owner() : nullptr;
}

// The slot of one item: 760x300, icon on the left, texts on the right, the contents along the bottom.
void LayOutItem(const Place& at, SimpleUISlot& slot) {
    Engine::SceneObject& o = *slot.Owner();
    at(o, {0, 1}, {0, 1}, {0, 0}, {760, 300});
    if (auto* bg = o.GetComponent<Engine::Image>()) bg->SetColor(Engine::Color(0.12f, 0.16f, 0.2f, 0.95f));
    const Engine::Vector2 topLeft{0, 1};
    // The slot is split into columns, measured from its left edge: the icon from 20 to 180, the
    // texts from 200 to 560, and the price, limit and timer from 580 to 740. Widening one column
    // means moving its neighbours.
    if (auto* c = Child(o, "Image")) at(*c, topLeft, topLeft, {20, -20}, {160, 160});
    if (auto* c = Child(o, "Name")) {
        at(*c, topLeft, topLeft, {200, -20}, {360, 48});
        at.Text(*c, 32, Engine::TextAnchor::MiddleLeft);
    }
    if (auto* c = Child(o, "Description")) {
        at(*c, topLeft, topLeft, {200, -76}, {360, 80});
        at.Text(*c, 22, Engine::TextAnchor::UpperLeft);
    }
    // Starts 184 below the top, just under the icon, which ends at 180.
    if (auto* c = Child(o, "Count")) {
        at(*c, topLeft, topLeft, {20, -184}, {160, 36});
        at.Text(*c, 26, Engine::TextAnchor::MiddleCenter);
    }
    // The right column is stacked with gaps of 8, measured from the top: price 20 to 68, limit 76
    // to 116, timer 124 to 164.
    if (auto* c = Child(o, "Price")) {
        at(*c, {1, 1}, {1, 1}, {-20, -20}, {160, 48});
        at.Text(*c, 32, Engine::TextAnchor::MiddleRight);
        // Anchored to the left edge of the price with its pivot on the right, so the coin hangs
        // outside the price box, 4 away from it.
        if (auto* coin = Child(*c, "Coin")) at(*coin, {0, 0.5f}, {1, 0.5f}, {-4, 0}, {40, 40});
    }
    if (auto* c = Child(o, "Limit")) {
        at(*c, {1, 1}, {1, 1}, {-20, -76}, {160, 40});
        if (auto* n = Child(*c, "Count")) {
            at(*n, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 40});
            at.Text(*n, 26, Engine::TextAnchor::MiddleRight);
        }
    }
    if (auto* c = Child(o, "Timer")) {
        at(*c, {1, 1}, {1, 1}, {-20, -124}, {160, 40});
        if (auto* n = Child(*c, "Text")) {
            at(*n, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 40});
            at.Text(*n, 26, Engine::TextAnchor::MiddleRight);
        }
    }
    if (auto* c = Child(o, "Content")) {
        // Six content slots of 84 with five gaps of 6 take 534 of the 540 width.
        at(*c, {0, 0}, {0, 0}, {200, 16}, {540, 84});
        auto* row = c->AddComponent<Engine::HorizontalLayoutGroup>();
        row->SetSpacing(6 * at.scale);
    }
    if (auto* c = Child(o, "ContentSlot")) {
        at(*c, {0, 0}, {0, 0}, {0, 0}, {84, 84});
        if (auto* n = Child(*c, "Count")) {
            at(*n, {0.5f, 0}, {0.5f, 0}, {0, 0}, {84, 30});
            at.Text(*n, 20, Engine::TextAnchor::MiddleCenter);
        }
        if (auto* i = Child(*c, "Image")) at(*i, {0.5f, 1}, {0.5f, 1}, {0, 0}, {60, 60});
    }
}

// The name serves as both the object's name and its visible label, so renaming a button changes
// what the player reads. The pivot is the centre, so `offset` places the middle of the button and
// not a corner.
Engine::SceneObject* AddButton(const Place& at, Engine::SceneObject& parent, const char* name, Engine::Vector2 anchor,
                               Engine::Vector2 offset, Engine::Vector2 size) {
    auto* object = Engine::CreateChild(parent, name);
    at(*object, anchor, {0.5f, 0.5f}, offset, size);
    object->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.2f, 0.25f, 0.32f, 1.0f));
    object->AddComponent<Engine::Button>();
    auto* label = Engine::CreateChild(*object, "Text");
    // The text component has to be added before the styling call below, which does nothing on an
    // object without one.
    label->AddComponent<Engine::Text>()->SetText(name);
    at(*label, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    at.Text(*label, 30, Engine::TextAnchor::MiddleCenter);
    return object;
}

std::shared_ptr<Engine::Sprite> TabSprite(const char* name) {
    return std::make_shared<Engine::Sprite>(name, nullptr, Engine::TextureRect{0, 0, 96, 96});
}

// Holds a reference rather than a plain pointer, and the summary tests it before use. It starts
// empty, so there is a valid answer before any shop has been built.
Engine::Ref<ShopMenuUIController>& BuiltMenu() {
    static Engine::Ref<ShopMenuUIController> menu;
    return menu;
}

}  // namespace

// Expects the "GameScreens" tree with the shop canvas, its panels and the menu to be built
// already. All three are checked before anything is changed, so if one is missing the scene is
// left as it was and not half laid out.
void ShopScreensContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject* canvasObject = scene.canvas;
    if (!canvasObject) return;
    Engine::SceneObject* shopObject = Under(*canvasObject, "GameScreens/ShopCanvas");
    Engine::SceneObject* panelsObject = Under(*canvasObject, "GameScreens/ShopCanvas/ShopPanels");
    Engine::SceneObject* menuObject = Under(*canvasObject, "GameScreens/ShopCanvas/ShopPanels/ShopMenu");
    auto* shop = shopObject ? shopObject->GetComponent<Game::UI::ShopCanvasUIController>() : nullptr;
    auto* panels = panelsObject ? panelsObject->GetComponent<Architecture::Core::View::UIControllerParent>() : nullptr;
    auto* menu = menuObject ? menuObject->GetComponent<ShopMenuUIController>() : nullptr;
    if (!shop || !panels || !menu) return;
    Place at;
    // Only the height counts, so the layout keeps its proportions on wide screens. A height of 0
    // leaves the scale at 1.
    if (Engine::Screen::Height() > 0) at.scale = static_cast<float>(Engine::Screen::Height()) / 1080.0f;
    // The canvas over the whole screen, so its corner widgets sit in the corners.
    auto& canvasRect = shopObject->GetTransform();
    canvasRect.SetAnchorMin({0, 0});
    canvasRect.SetAnchorMax({1, 1});
    // With the anchors in opposite corners the size delta is the difference from the parent's
    // size, so zero means exactly as large as the parent.
    canvasRect.SetSizeDelta({0, 0});
    canvasRect.SetAnchoredPosition({0, 0});
    shopObject->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.05f, 0.08f, 0.1f, 0.92f));
    // Centred at the reference size, so a screen 2560 x 1080 keeps 320 free on each side.
    at(*panelsObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1920, 1080});

    // The list: rows of two slots stacked under the tab bar.
    at(*menuObject, {0.5f, 1}, {0.5f, 1}, {0, -160}, {1560, 900});
    auto* stack = menuObject->AddComponent<Engine::VerticalLayoutGroup>();
    stack->SetSpacing(20 * at.scale);
    auto* rows = menuObject->AddComponent<SlotSpawner>();
    rows->_root = &menuObject->GetTransform();
    menu->shopSpawner = rows;
    // Goes with the row width below: two slots of 760 and a gap of 40 make 1560. Another column
    // count needs other slot or row sizes.
    menu->CollumsCount = 2;
    menu->_defaultTab = ShopTabType::Popular;
    menu->Parent = panels;
    auto* item = ShopMenuUIController::CreateSlotTemplate(*menuObject, "Item");
    LayOutItem(at, *item);
    auto* row = ShopMenuUIController::CreateRowTemplate(*menuObject, "Row");
    at(*row->Owner(), {0, 1}, {0, 1}, {0, 0}, {1560, 300});
    row->Owner()->AddComponent<Engine::HorizontalLayoutGroup>()->SetSpacing(40 * at.scale);
    auto* more = ShopMenuUIController::CreateTextTemplate(*menuObject, "More");
    at(*more->Owner(), {0, 0}, {0, 0}, {0, 0}, {84, 84});
    at.Text(*more->Owner(), 28, Engine::TextAnchor::MiddleCenter);
    menu->_slotPrefab = item;
    menu->GroupPrefab = row;
    menu->TextPrefab = more;

    // The confirmation panel over the list.
    auto* panelObject = Engine::CreateChild(*menuObject, "Confirmation");
    at(*panelObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1100, 760});
    auto* panel = panelObject->AddComponent<ShopConfirmationUIController>();
    // Called before the views and the open button are assigned, so it can't undo them.
    panel->Reset();
    panelObject->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.08f, 0.1f, 0.14f, 0.98f));
    // Both views get the same layout and differ only in name. "Single" is added to the panel's
    // views before "Box".
    for (const char* name : {"Single", "Box"}) {
        ShopConfirmationView* view = ShopConfirmationUIController::CreateView(*panelObject, name);
        Engine::SceneObject& v = *view->Owner();
        // Raised by 40 to leave room for the open button. Measured from the panel's bottom, the
        // view runs from 110 to 730, and the button below it from 24 to 96.
        at(v, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {1060, 620});
        const Engine::Vector2 topLeft{0, 1};
        if (auto* c = Child(v, "Image")) at(*c, topLeft, topLeft, {20, -20}, {200, 200});
        if (auto* c = Child(v, "Name")) {
            at(*c, topLeft, topLeft, {240, -20}, {560, 56});
            at.Text(*c, 38, Engine::TextAnchor::MiddleLeft);
        }
        if (auto* c = Child(v, "Description")) {
            at(*c, topLeft, topLeft, {240, -84}, {560, 100});
            at.Text(*c, 24, Engine::TextAnchor::UpperLeft);
        }
        if (auto* c = Child(v, "InboxCount")) {
            at(*c, topLeft, topLeft, {240, -190}, {560, 40});
            at.Text(*c, 24, Engine::TextAnchor::MiddleLeft);
        }
        if (auto* c = Child(v, "Price")) {
            at(*c, {1, 1}, {1, 1}, {-20, -20}, {200, 56});
            at.Text(*c, 36, Engine::TextAnchor::MiddleRight);
            if (auto* coin = Child(*c, "Coin")) at(*coin, {0, 0.5f}, {1, 0.5f}, {-4, 0}, {44, 44});
        }
        if (auto* c = Child(v, "Limit")) {
            at(*c, {1, 1}, {1, 1}, {-20, -84}, {200, 40});
            if (auto* n = Child(*c, "Count")) {
                at(*n, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 40});
                at.Text(*n, 26, Engine::TextAnchor::MiddleRight);
            }
        }
        if (auto* c = Child(v, "Chances")) {
            at(*c, topLeft, topLeft, {20, -236}, {200, 40});
            at.Text(*c, 24, Engine::TextAnchor::MiddleCenter);
        }
        if (auto* c = Child(v, "Content")) {
            at(*c, {0.5f, 0}, {0.5f, 0}, {0, 120}, {1000, 200});
            auto* grid = c->AddComponent<Engine::GridLayoutGroup>();
            // Eight cells of 100 with seven gaps of 24 take 968 of the 1000 width, and two rows of
            // 90 with a gap of 10 take 190 of the 200 height, so 16 items fit. These values are
            // set directly on the grid, so they have to be scaled by hand.
            grid->SetCellSize({100 * at.scale, 90 * at.scale});
            grid->SetSpacing({24 * at.scale, 10 * at.scale});
            grid->SetConstraint(Engine::GridConstraint::FixedColumnCount);
            grid->SetConstraintCount(8);
        }
        if (auto* c = Child(v, "ContentSlot")) {
            at(*c, {0, 0}, {0, 0}, {0, 0}, {100, 90});
            if (auto* n = Child(*c, "Count")) {
                at(*n, {0.5f, 0}, {0.5f, 0}, {0, 0}, {100, 28});
                at.Text(*n, 20, Engine::TextAnchor::MiddleCenter);
            }
            if (auto* i = Child(*c, "Image")) at(*i, {0.5f, 1}, {0.5f, 1}, {0, 0}, {60, 60});
        }
        if (auto* c = Child(v, "Buy")) {
            // Ends 96 above the view's bottom, which leaves 24 free below the content grid that
            // starts at 120.
            at(*c, {0.5f, 0}, {0.5f, 0}, {-200, 24}, {240, 72});
            if (auto* t = Child(*c, "Text")) {
                at(*t, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {240, 72});
                at.Text(*t, 30, Engine::TextAnchor::MiddleCenter);
            }
        }
        panel->Views.emplace_back(view);
    }
    // A child of the panel and not of a view, so the two views share this one button.
    auto* open = AddButton(at, *panelObject, "Open", {0.5f, 0}, {100, 60}, {240, 72});
    auto* openModule = open->AddComponent<ButtonUIModule>();
    openModule->Reset();
    panel->PackOpenButton = openModule;
    // The click handler can outlive this function and perhaps the panel, so it captures a
    // reference and tests it on each click.
    const Engine::Ref<ShopConfirmationUIController> panelRef(panel);
    AddButton(at, *panelObject, "Close", {1, 1}, {-50, -50}, {72, 72})
        ->GetComponent<Engine::Button>()
        ->OnClick()
        .AddWired([panelRef] {
            if (auto* p = panelRef.Get()) p->SetActive(false);
        });
    // Hidden once it is fully built; the summary names a confirmation only while this panel is
    // active.
    panelObject->SetActive(false);
    menu->ConfirmationUiController = panel;

    // The tab bar: one tab per category, icons from "ShopTabs".
    auto* tabsObject = Engine::CreateChild(*panelsObject, "Tabs");
    at(*tabsObject, {0.5f, 1}, {0.5f, 1}, {0, -20}, {1200, 120});
    tabsObject->AddComponent<Engine::HorizontalLayoutGroup>()->SetSpacing(20 * at.scale);
    // The collection gets its four sprites before the tab controller receives it, so the
    // controller never holds an empty one.
    auto* sprites = Engine::CreateChild(*tabsObject, "ShopTabs")
                        ->AddComponent<Architecture::Providers::ResourcesProvider::SpriteCollection>();
    for (const char* name : {"TabPopular", "TabCoins", "TabConsumable", "TabExchange"})
        sprites->AddAsset(TabSprite(name));
    auto* tabs = tabsObject->AddComponent<ShopTabsUIController>();
    tabs->Reset();
    tabs->sprites = sprites;
    tabs->shopMenu = menu;
    tabs->root = &tabsObject->GetTransform();
    auto* tab = ShopTabsUIController::CreateTabTemplate(*tabsObject, "Tab");
    // Four tabs of 280 with three gaps of 20 take 1180 of the bar's 1200. Inside a tab the icon
    // ends at 106, exactly where the label begins (280 - 10 - 164).
    at(*tab->Owner(), {0, 1}, {0, 1}, {0, 0}, {280, 120});
    tab->Owner()->GetComponent<Engine::Image>()->SetColor(Engine::Color(0.16f, 0.22f, 0.28f, 1.0f));
    if (auto* icon = Child(*tab->Owner(), "Icon")) at(*icon, {0, 0.5f}, {0, 0.5f}, {10, 0}, {96, 96});
    if (auto* label = Child(*tab->Owner(), "Name")) {
        at(*label, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {164, 100});
        at.Text(*label, 28, Engine::TextAnchor::MiddleLeft);
    }
    tabs->tabTemplate = tab;
    tabs->spawner = tabsObject->AddComponent<SpawnerTab>();
    // The tab bar stays over every panel of the canvas: a child of the panels, not a switched panel.
    panels->children.emplace_back(tabs);

    // The close button of the canvas.
    const Engine::Ref<Game::UI::ShopCanvasUIController> shopRef(shop);
    // Hangs on the canvas itself and not on the centred panels, so it stays in the corner of the
    // screen whatever the screen's width.
    AddButton(at, *shopObject, "X", {1, 1}, {-60, -60}, {80, 80})
        ->GetComponent<Engine::Button>()
        ->OnClick()
        .AddWired([shopRef] {
            if (auto* s = shopRef.Get()) s->CloseShop();
        });
    // The shop's wallet at the top left, the sale banner at the bottom.
    if (auto* wallet = Child(*shopObject, "Wallet")) {
        at(*wallet, {0, 1}, {0, 1}, {40, -20}, {240, 80});
        if (auto* icon = Child(*wallet, "Icon")) at(*icon, {0, 0.5f}, {0, 0.5f}, {0, 0}, {64, 64});
        if (auto* value = Child(*wallet, "Value")) {
            at(*value, {1, 0.5f}, {1, 0.5f}, {0, 0}, {160, 64});
            at.Text(*value, 32, Engine::TextAnchor::MiddleLeft);
        }
    }
    // Found by the name that AddSaleBanner gives it, as the wallet above is by the name from
    // AddWallet. Each has to exist by now to be placed, and a missing one is skipped.
    if (auto* banner = Child(*shopObject, "SaleBanner")) {
        at(*banner, {0.5f, 0}, {0.5f, 0}, {0, 20}, {600, 60});
        for (const char* name : {"Timer", "Percents"})
            if (auto* text = Child(*banner, name)) {
                // The timer is centred at three quarters of the banner and the percents at one
                // quarter. In a width of 600 they cover 310 to 590 and 10 to 290, so they don't
                // touch. The name is turned into a string so that the text is compared and not the
                // pointers.
                at(*text, {std::string(name) == "Timer" ? 0.75f : 0.25f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {280, 60});
                at.Text(*text, 28, Engine::TextAnchor::MiddleCenter);
            }
    }
    // Set last, so the summary only learns of a menu that is fully wired. An early return above
    // leaves the earlier reference in place.
    BuiltMenu() = menu;
}

// Empty when no menu was built or the remembered one is gone.
std::string ShopScreensContent::Summary() {
    ShopMenuUIController* menu = BuiltMenu().Get();
    if (!menu) return {};
    // Before the menu has been drawn there is nothing useful to count, so the line stays short.
    if (menu->TimesDrawnShown() == 0) return "  shop screen: not opened\n";
    int slots = 0;
    // Slots are counted through each row's own spawner, and a row without one adds nothing. Rows
    // with 2, 2 and 1 slots are reported as 3 rows, 5 slots.
    for (SimpleUISlot* row : menu->Rows())
        if (auto* module = row->Get<Patterns::Portable::UI::UISlot::Modules::SpawnerUIModule>())
            if (module->SlotSpawner()) slots += static_cast<int>(module->SlotSpawner()->Spawned().size());
    auto* panel = menu->ConfirmationUiController.Get();
    // Reads "none" when the panel is missing, hidden or has no item to show.
    const std::string shown =
        panel && panel->IsActive() && panel->Pivot() ? panel->Pivot()->ShopName : std::string("none");
    return "  shop screen: tab " + Engine::TypeRegistry::EnumName(static_cast<ShopTabType>(menu->CurrentTab())) + ", " +
           std::to_string(menu->Rows().size()) + " rows, " + std::to_string(slots) + " slots, confirmation " + shown +
           "\n";
}

}  // namespace Content::Scenes
