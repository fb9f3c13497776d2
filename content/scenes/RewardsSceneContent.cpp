/*
 * Builds the rewards part of the game scene in code: a "Rewards" object with the model, its asset
 * collection and three controllers, then two canvas windows that start hidden. The tile templates
 * go into the collection, and the collection goes into the model and, when the application root
 * has a resources manager, into that manager too. The summary later finds the model and the
 * rewards controller through the root's managers, so no pointer is kept here between building and
 * reporting.
 */
#include "RewardsSceneContent.h"

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/Providers/ResourcesProvider/ResourcesManager.h"
#include "Game/Import/Rewards/PriceController.h"
#include "Game/Import/Rewards/RewardsController.h"
#include "Game/Import/Rewards/RewardsModel.h"
#include "Game/Import/Rewards/Views/ItemController.h"
#include "Game/Import/Rewards/Views/ItemInfoBoxView.h"
#include "Game/Import/Rewards/Views/RewardAdditionalItemsUIController.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {

// Returns the component rather than the object, so callers can assign the result straight to a
// view's field.
Engine::Image* ImageChild(Engine::SceneObject& parent, const char* name, Engine::Vector2 size) {
    Engine::SceneObject* child = Engine::CreateChild(parent, name);
    child->GetTransform().SetSizeDelta(size);
    return child->AddComponent<Engine::Image>();
}

Engine::Text* TextChild(Engine::SceneObject& parent, const char* name) {
    Engine::SceneObject* child = Engine::CreateChild(parent, name);
    child->GetTransform().SetSizeDelta({100, 30});
    return child->AddComponent<Engine::Text>();
}

// The texture is null: such a sprite carries only its name and a 100 x 100 rectangle.
std::shared_ptr<Engine::Sprite> NamedSprite(const std::string& name) {
    return std::make_shared<Engine::Sprite>(name, nullptr, Engine::TextureRect{0, 0, 100, 100});
}

}  // namespace

// The dark image on the tile itself is only the background and is not stored in the view. The view
// points to four child images, the count text and the tile's button.
RewardItemView* RewardsSceneContent::ItemTileTemplate(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject* tile = Engine::CreateChild(parent, name);
    tile->GetTransform().SetSizeDelta({100, 100});
    tile->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.15f, 0.15f, 0.18f, 1.0f));
    auto* view = tile->AddComponent<RewardItemView>();
    view->light = ImageChild(*tile, "Light", {100, 100});
    view->rareIcon = ImageChild(*tile, "Rare", {96, 96});
    view->rareFrame = ImageChild(*tile, "Frame", {100, 100});
    view->icon = ImageChild(*tile, "Icon", {72, 72});
    view->count = TextChild(*tile, "Count");
    view->button = tile->AddComponent<Engine::Button>();
    tile->SetActive(false);
    return view;
}

// Has its own view type with just a count and a button, so there is no icon, frame or light to
// fill here.
RewardLastView* RewardsSceneContent::LastTileTemplate(Engine::SceneObject& parent) {
    Engine::SceneObject* tile = Engine::CreateChild(parent, "RewardLastView");
    tile->GetTransform().SetSizeDelta({100, 100});
    tile->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.3f, 0.3f, 0.35f, 1.0f));
    auto* view = tile->AddComponent<RewardLastView>();
    view->count = TextChild(*tile, "Count");
    view->_button = tile->AddComponent<Engine::Button>();
    tile->SetActive(false);
    return view;
}

// The collection is shared, but the tiles it refers to are scene objects under `parent`, so they
// are tied to that object and not to the collection. The three item templates come from the same
// call and differ only in name.
std::shared_ptr<RewardAssetsCollection> RewardsSceneContent::Assets(Engine::SceneObject& parent) {
    auto assets = std::make_shared<RewardAssetsCollection>("RewardAssets");
    Engine::SceneObject* templates = Engine::CreateChild(parent, "RewardTemplates");
    assets->_firstRewardView = ItemTileTemplate(*templates, "FirstRewardView");
    assets->_rewardView = ItemTileTemplate(*templates, "RewardView");
    assets->_newRewardView = ItemTileTemplate(*templates, "NewRewardView");
    assets->_lastRewardView = LastTileTemplate(*templates);
    assets->_voidSprite = NamedSprite("Void");
    assets->_rareVoidSprite = NamedSprite("RareVoid");
    const std::pair<const char*, Engine::Color> rarities[] = {
        {"Grey", Engine::Color(0.6f, 0.6f, 0.6f, 1.0f)},  {"Green", Engine::Color(0.3f, 0.8f, 0.3f, 1.0f)},
        {"Blue", Engine::Color(0.3f, 0.5f, 0.95f, 1.0f)}, {"Purple", Engine::Color(0.65f, 0.3f, 0.9f, 1.0f)},
        {"Red", Engine::Color(0.95f, 0.25f, 0.2f, 1.0f)},
    };
    // Each pass adds one entry to both lists, so the sprites and the colours stay in the same
    // rarity order. "Green", for example, adds the sprite "Green", and a colour entry with the
    // sprite "GreenLight" and the glow (0.3, 0.8, 0.3) at alpha 0.5.
    for (const auto& [name, colour] : rarities) {
        assets->_rareSprite.push_back(NamedSprite(name));
        // A copy, because the table is constant and the full-alpha colour is still needed for the
        // same entry.
        Engine::Color glow = colour;
        glow.a = 0.5f;
        assets->_rareColor.push_back({name, colour, NamedSprite(std::string(name) + "Light"), glow});
    }
    return assets;
}

void RewardsSceneContent::BuildGameScene(GameSceneContext& scene) {
    Engine::SceneObject* rewards = Engine::SceneObject::Create("Rewards");
    auto* model = rewards->AddComponent<Scripts::Rewards::RewardsModel>();
    model->_rewardAssetsCollection = Assets(*rewards);
    // Both the root and its resources manager may be missing. The collection can then still be
    // reached through the model.
    if (auto* root = AppRoot::ApplicationManager::Instance())
        if (root->ResourcesManager()) root->ResourcesManager()->AddCollection(model->_rewardAssetsCollection);
    auto* items = rewards->AddComponent<Scripts::Shop::Views::Reward::ItemController>();
    auto* grants = rewards->AddComponent<RewardsController>();
    auto* prices = rewards->AddComponent<PriceController>();
    // The helper works from this list, so a controller added to the object but not listed here is
    // not handed to it.
    rewards->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
        Engine::Ref<Engine::Component>(items), Engine::Ref<Engine::Component>(grants),
        Engine::Ref<Engine::Component>(prices)};
    // The model and controllers above need no canvas. Without one only the two windows below are
    // left out.
    if (!scene.canvas) return;

    using Patterns::Scripts::Offers::MVC::Views::ItemInfoBoxView;
    using Patterns::Scripts::Offers::MVC::Views::RewardAdditionalItemsUIController;
    Engine::SceneObject* window = Engine::CreateChild(*scene.canvas, "RewardAdditionalItems");
    window->GetTransform().SetSizeDelta({600, 400});
    auto* list = window->AddComponent<RewardAdditionalItemsUIController>();
    // Runs before the grid and the close button are assigned, so nothing it sets can replace them.
    list->Reset();
    Engine::SceneObject* gridObject = Engine::CreateChild(*window, "Grid");
    list->grid = gridObject->AddComponent<Engine::GridLayoutGroup>();
    list->grid->SetConstraint(Engine::GridConstraint::FixedColumnCount);
    // Four columns, so nine items take three rows: 4, 4 and 1.
    list->grid->SetConstraintCount(4);
    Engine::SceneObject* close = Engine::CreateChild(*window, "Close");
    close->AddComponent<Engine::Image>();
    list->_closeButton = close->AddComponent<Engine::Button>();
    window->SetActive(false);

    Engine::SceneObject* box = Engine::CreateChild(*scene.canvas, "ItemInfoBox");
    auto* info = box->AddComponent<ItemInfoBoxView>();
    Engine::SceneObject* content = Engine::CreateChild(*box, "Content");
    content->GetTransform().SetSizeDelta({200, 100});
    content->AddComponent<Engine::Image>();
    info->contentObject = content;
    info->rectBox = &content->GetTransform();
    info->rectCanvas = &scene.canvas->GetTransform();
    info->titleText = TextChild(*content, "Title");
    info->descriptionText = TextChild(*content, "Description");
    // Only the content is switched off. The box object and its view stay active, unlike the list
    // window above, which is switched off as a whole.
    content->SetActive(false);
}

std::string RewardsSceneContent::Summary() {
    auto* root = AppRoot::ApplicationManager::Instance();
    auto* model =
        root && root->ModelManager() ? root->ModelManager()->GetModel<Scripts::Rewards::RewardsModel>() : nullptr;
    if (!model) return {};
    std::string priced;
    int count = 0;
    for (const auto& [id, record] : model->RewardEntities()) {
        // A price no greater than a default-built Decimal does not count as priced and is left out
        // of the list.
        if (record->Price() <= Engine::Decimal()) continue;
        // The counter is tested before it goes up, so only the first entry gets no separator. Ids
        // 3 and 7 with prices printed as 5 and 12 give "3 5, 7 12" and a count of 2.
        priced += std::string(count++ ? ", " : "") + std::to_string(id) + " " + record->Price().ToString();
    }
    // The root can't be null here, since the model was found through it. The controllers manager
    // is checked on its own, and without it or its controller the granted number is 0.
    auto* grants =
        root->ControllersManager() ? root->ControllersManager()->GetController<RewardsController>() : nullptr;
    return "  rewards: " + std::to_string(model->RewardConfigs().size()) + " configured, " + std::to_string(count) +
           " priced" + (count ? " (" + priced + ")" : std::string()) + ", granted " +
           std::to_string(grants ? grants->Granted() : 0) + "\n";
}

}  // namespace Content::Scenes
