/*
 * Sells outfits for gold, leather, gems and plants, and switches between the owned ones. Selecting
 * a button changes selectEquipment and redraws; the action button either wears an owned outfit or
 * checks the whole price, starts the job and pays. UIUpdateView then derives labels, prices,
 * unlocked buttons and the avatar from the player state. Outfit numbers start at 1, so the
 * screen's own arrays are read at the number minus one, while the state's purchase flags use the
 * number itself.
 */
#include "facilities/manager_smithy.h"

#include <algorithm>

#include "content/tables/row_ids.h"
#include "core/equipment/equipment_manager.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/material_bill.h"
#include "facilities/screen_text.h"

namespace vrpg {

void Manager_Smithy::Awake() {
    FacilityScreen::Awake();
    eManager = FindOnTag<Equipment_Manager>(kUIManagerTag, typeName());
}

void Manager_Smithy::UIUpdateView() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    // A count of 3 opens the buttons at 0 to 2. The clamp keeps a stored count outside 0 to 10
    // from running past the arrays.
    const int unlocked = std::clamp(p->smithy_OpenCount, 0, kOutfitsForSale);
    for (int i = 0; i < unlocked; ++i) {
        ShowSprite(selectButtonImage[static_cast<size_t>(i)], characterImages[static_cast<size_t>(i)]);
        buttonCheck[static_cast<size_t>(i)] = 1;
    }
    const int s = selectEquipment;
    const SmithyNameList::Param& row = p->GetSmithyData(s);
    ShowSprite(baseCharacterImage, characterImages[static_cast<size_t>(s - 1)]);
    FillGauge(gauges[0], row.Avalue);
    FillGauge(gauges[1], row.Dvalue);
    FillGauge(gauges[2], row.Svalue);
    WriteText(explanText[0], p->GetSmithyName(s, 0));
    WriteText(explanText[1], p->GetDescription(desc::kAttackLabel));
    WriteText(explanText[2], p->GetDescription(desc::kDefenceLabel));
    WriteText(explanText[3], p->GetDescription(desc::kSkillLabel));
    WriteText(explanText[4], p->GetSmithyName(s, 1));
    WriteText(explanText[5], p->GetSmithyName(s, 2));
    WritePrices(*p, s);
    // Three cases: an outfit not bought offers crafting, one bought but not worn offers wearing,
    // and the worn one gets the equip label and is mounted on the avatar.
    if (p->smithy_BuyCheck[static_cast<size_t>(s)] != 1) {
        WriteText(buttonText, p->GetDescription(desc::kCraftButton));
    } else if (p->smithy_SelectArmor != s) {
        WriteText(buttonText, p->GetDescription(desc::kWearButton));
    } else {
        WriteText(buttonText, p->GetDescription(desc::kEquipButton));
        Mount(*p);
    }
}

void Manager_Smithy::WritePrices(const PlayerBaseData& p, int s) {
    if (p.smithy_BuyCheck[static_cast<size_t>(s)] == 1) {
        WriteText(stuffText[0], p.GetDescription(desc::kOwnedLabel));
        // Blanks the five material lines, which may still hold the prices of the outfit shown
        // before.
        for (size_t i = 1; i < stuffText.size(); ++i) WriteText(stuffText[i], "");
        return;
    }
    const SmithyNameList::Param& row = p.GetSmithyData(s);
    auto line = [](const std::string& name, int held, int needed) {
        return name + "  " + HeldOfNeeded(held, needed);
    };
    WriteText(stuffText[0], p.GetDescription(desc::kGoldLabel) + "  " + std::to_string(row.Cost));
    WriteText(stuffText[1], line(p.GetDescription(desc::kLeatherLabel), p.leather, row.Leather));
    WriteText(stuffText[2], line(p.GetGemName(row.Gem01), GemsHeld(p, row.Gem01), row.GAmount));
    WriteText(stuffText[3], line(p.GetGemName(row.Gem02), GemsHeld(p, row.Gem02), row.GAmount));
    WriteText(stuffText[4], line(p.GetPlantName(row.Plant01), PlantsHeld(p, row.Plant01), row.PAmount));
    WriteText(stuffText[5], line(p.GetPlantName(row.Plant02), PlantsHeld(p, row.Plant02), row.PAmount));
}

void Manager_Smithy::Mount(const PlayerBaseData& p) {
    Equipment_Manager* e = eManager.get();
    if (!e) return;
    // The weapon and shield points belong to the body, so they follow it.
    e->MountingCharacter(p.smithy_SelectArmor);
    e->MountingWeapon(p.currentWeaponType, p.currentWeaponIndex);
    e->MountingShield(p.currentShieldIndex);
}

void Manager_Smithy::ButtonEvent_SelectEquipment(int selectNumber) {
    if (RequestGuard() || selectNumber < 1 || selectNumber > kOutfitsForSale) return;
    // The flag is set during a redraw, so a newly unlocked outfit can be selected only after one.
    if (buttonCheck[static_cast<size_t>(selectNumber - 1)] != 1) return;  // locked
    selectEquipment = selectNumber;
    UIUpdateView();
}

void Manager_Smithy::ButtonEvent_MakeEquipment() {
    PlayerBaseData* p = pdata.get();
    if (RequestGuard() || !p) return;
    const int s = selectEquipment;
    // Wearing an owned outfit is free and starts no job, so it redraws here at once.
    if (p->smithy_BuyCheck[static_cast<size_t>(s)] == 1) {
        PlaySound(kWearSound);
        p->smithy_SelectArmor = s;
        UIUpdateView();
        return;
    }
    const SmithyNameList::Param& row = p->GetSmithyData(s);
    MaterialBill bill;
    // The bill keeps pointers into the player state, so Charge lowers the same counters that are
    // checked here. A kind outside the stock gives a null counter, which makes the request fail.
    bill.Add(&p->leather, row.Leather)
        .Add(GemCounter(*p, row.Gem01, typeName()), row.GAmount)
        .Add(GemCounter(*p, row.Gem02, typeName()), row.GAmount)
        .Add(PlantCounter(*p, row.Plant01, typeName()), row.PAmount)
        .Add(PlantCounter(*p, row.Plant02, typeName()), row.PAmount);
    FacilityChecks checks;
    checks.Gold(p->currentGold, row.Cost);
    bill.AddChecks(checks);
    // Nothing is taken before this point, so a refusal leaves gold and materials as they were.
    if (!Passes(checks)) return;
    StartJob(desc::kAllDone);
    ChargeGold(row.Cost);
    bill.Charge();
    // Set at the press, so the next press on this outfit takes the wear branch and does not charge
    // again.
    p->smithy_BuyCheck[static_cast<size_t>(s)] = 1;
    p->smithy_SelectArmor = s;  // worn at once; the avatar is dressed when the job ends
    // With 3 open, a purchase makes it 4 and the next redraw unlocks the fourth button; the count
    // stops at 10.
    if (p->smithy_OpenCount < kOutfitsForSale) ++p->smithy_OpenCount;
}

}  // namespace vrpg
