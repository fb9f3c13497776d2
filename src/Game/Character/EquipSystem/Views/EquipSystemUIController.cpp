/*
 * Draws equipment events onto the slots and turns taps and drops back into equipment requests. A
 * handler finds the pair by the balance's place, then either empties the slot or fills its
 * modules. Taps and drops do not touch the slots themselves; drawing is left to the events.
 * Subscribe asks for the current state once, since changes made while the screen was hidden went
 * unheard.
 */
#include "Game/Character/EquipSystem/Views/EquipSystemUIController.h"

#include <cmath>
#include <string>

#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/BackgroundUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DropUIModule.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "engine/log/Debug.h"

namespace Game::Character::EquipSystem {

ENGINE_TYPE(EquipSystemUIController, "Game.Character.EquipSystem.EquipSystemUIController")
    .Base<Architecture::Core::View::UIController>();

namespace {
using Patterns::Portable::UI::UISlot::ImageFillUIModule;
using Patterns::Portable::UI::UISlot::Modules::BackgroundUIModule;
using Patterns::Portable::UI::UISlot::Modules::uGUI::DropUIModule;

const Engine::Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
}  // namespace

Engine::Event<bool>& EquipSystemUIController::OnSupermanSetActive() {
    // Created on first use and shared by the whole program, so listeners can register before any
    // screen exists.
    static Engine::Event<bool> event;
    return event;
}

void EquipSystemUIController::Initialize() {
    UIController::Initialize();
    ClearAll();
}

void EquipSystemUIController::Subscribe() {
    UIController::Subscribe();
    if (EquipController* controller = Controller()) {
        equipped_ = controller->OnRecordEquipped.Add(
            this, [this](const ItemRecordPtr& r, bool e, const BalancePtr& b) { IndicateInterface(r, e, b); });
        updated_ = controller->OnEquipUpdated.Add(
            this, [this](const ItemRecordPtr& r, const BalancePtr& b) { IndicateInterface(r, b); });
        // ClearAll runs before the refresh so that a place emptied while the screen was hidden
        // gets its default icon back; the refresh itself is heard through the handlers just added.
        ClearAll();
        controller->UpdateUIController();
    }
    OnSupermanSetActive().Raise(true);
}

void EquipSystemUIController::Unsubscribe() {
    UIController::Unsubscribe();
    if (EquipController* controller = Controller()) {
        controller->OnRecordEquipped.Remove(equipped_);
        controller->OnEquipUpdated.Remove(updated_);
    }
    OnSupermanSetActive().Raise(false);
}

// The result points into _wearSlots and must not be kept across InitPairs, which rebuilds the
// list.
EquipSystemUIController::PairSimpleUISlotEquipReference* EquipSystemUIController::PairOf(EquipReference reference) {
    for (auto& pair : _wearSlots)
        if (pair.Reference == reference) return &pair;
    return nullptr;
}

void EquipSystemUIController::IndicateInterface(const ItemRecordPtr& record, bool equipped, const BalancePtr& balance) {
    // Taking off is drawn as a null record; the balance is still needed, as it names the place to
    // empty.
    IndicateInterface(equipped ? record : nullptr, balance);
}

void EquipSystemUIController::IndicateInterface(const ItemRecordPtr& record, const BalancePtr& balance) {
    if (!balance) {
        Engine::Debug::LogError("Try equip no balance item. " + (record ? record->ToString() : std::string()), this);
        return;
    }
    PairSimpleUISlotEquipReference* pair = PairOf(balance->EquipReference());
    if (!pair) {
        Engine::Debug::LogError("Cant Show On Interface. Reference Slot Not Found. " +
                                    Engine::TypeRegistry::EnumName(balance->EquipReference()),
                                this);
        return;
    }
    if (!record) {
        ClearSlot(*pair);
        return;
    }
    SimpleUISlot* slot = pair->Slot.Get();
    if (!slot) return;
    if (auto* text = slot->TextModule())
        text->SetTextValue(record->Count() >= 2 ? std::to_string(record->Count()) : "");
    if (auto* image = slot->ImageModule()) {
        if (auto* sprites = ::SpriteManager::Instance()) image->SetSpriteValue(sprites->ToSprite(record->Name()));
        image->SetColor(kOpaqueWhite);
    }
    if (auto* button = slot->ButtonModule())
        button->SetCallback([record](SimpleUISlot*, const std::any&) {
            if (EquipController* equip = EquipController::Instance()) equip->Unequip(record);
        });
    // Divided as floats: 30 of 120 gives 0.25, where whole numbers would give 0. A design
    // durability of 0 gives infinity or not a number instead of a crash.
    const float fraction = static_cast<float>(record->Durability()) / static_cast<float>(balance->Durability());
    // Both 0 (not a number) or a design durability of 0 (infinite): no bar to show.
    if (std::isfinite(fraction)) {
        auto* fill = slot->FirstOrCreate<ImageFillUIModule>();
        fill->SetFill(fraction);
        fill->SetFillColor(DurabilityGradient.Evaluate(fraction));
    }
    slot->FirstOrCreate<DragUIModule>()->InitializeDrag(record);
    slot->FirstOrCreate<DropUIModule>()->SetHandler([this](DragUIModule* d, SimpleUISlot* s) { HandleDrop(d, s); });
}

void EquipSystemUIController::ClearSlot(PairSimpleUISlotEquipReference& pair) {
    SimpleUISlot* slot = pair.Slot.Get();
    if (!slot) return;
    // Clear comes first because it resets the modules; the default icon, colour and drop handler
    // are put back after it.
    slot->Clear();
    if (auto* image = slot->ImageModule()) {
        image->SetSpriteValue(pair.DefaultSprite);
        image->SetColor(DisabledColor);
    }
    slot->FirstOrCreate<DropUIModule>()->SetHandler([this](DragUIModule* d, SimpleUISlot* s) { HandleDrop(d, s); });
    if (auto* background = slot->Get<BackgroundUIModule>()) background->SetBackgroundColor(kOpaqueWhite);
}

void EquipSystemUIController::ClearAll() {
    for (auto& pair : _wearSlots) ClearSlot(pair);
}

void EquipSystemUIController::HandleDrop(DragUIModule* drag, SimpleUISlot*) {
    EquipController* controller = Controller();
    if (!drag || !controller || !controller->Model()) return;
    // The pointer form of any_cast gives null for another payload type, where the reference form
    // would throw.
    const auto* record = std::any_cast<ItemRecordPtr>(&drag->Data());
    if (!record || !*record) return;
    if (BalancePtr balance = controller->Model()->GetEquipBalance(*record)) controller->TryEquip(*record, balance);
}

// Discards the slots and sprites already assigned, so run it before filling in the list.
void EquipSystemUIController::InitPairs() {
    _wearSlots.clear();
    for (EquipReference reference : {EquipReference::None, EquipReference::Weapon, EquipReference::Head,
                                     EquipReference::Hands, EquipReference::Shoes, EquipReference::Chest,
                                     EquipReference::Legs, EquipReference::Supply, EquipReference::Backpack})
        _wearSlots.push_back({reference, {}, nullptr});
}

// Takes whatever icon is on the slot now, so it belongs before any item is drawn there.
void EquipSystemUIController::InitDefaultSprites() {
    for (auto& pair : _wearSlots)
        if (SimpleUISlot* slot = pair.Slot.Get())
            if (auto* image = slot->ImageModule()) pair.DefaultSprite = image->Sprite();
}

}  // namespace Game::Character::EquipSystem
