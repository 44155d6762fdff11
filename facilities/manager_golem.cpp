/*
 * Draws the workshop for one selected golem kind and carries out its three buttons: select, make
 * or level up, and mount. selectGolem drives everything: Level, Bought and PriceRow read the
 * player's per-kind arrays at selectGolem - 1, and UIUpdateView redraws names, features and prices
 * from them. The first purchase costs golemCost, while later levels take gold, spirit exp and two
 * gems from the level's table row. In both cases nothing is charged until Passes accepts the
 * checks.
 */
#include "facilities/manager_golem.h"

#include "content/tables/row_ids.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/material_bill.h"
#include "facilities/screen_text.h"

namespace vrpg {

namespace {

// The feature lines of each kind for the level steps 1, 5, 10, 15 and 20: a name, counted
// from desc::kFirstGolemFeatureName, and a text, counted from desc::kFirstGolemFeatureText.
struct KindTexts {
    // One pair per level step: [i][0] is the offset of the name, [i][1] that of the text.
    int lines[5][2];
};
// Row k - 1 belongs to kind k. The two offsets run separately: fire at level 10 has {2, 19}, so
// its name is kFirstGolemFeatureName + 2 and its text kFirstGolemFeatureText + 19.
constexpr KindTexts kKindTexts[Manager_Golem::kKinds] = {
    {{{0, 0}, {1, 1}, {8, 7}, {9, 8}, {10, 9}}},       // tree
    {{{0, 0}, {1, 1}, {2, 19}, {3, 2}, {4, 3}}},       // fire
    {{{0, 0}, {1, 1}, {11, 10}, {12, 11}, {13, 12}}},  // stone
    {{{0, 0}, {1, 1}, {5, 4}, {6, 5}, {7, 6}}},        // ice
    {{{0, 0}, {1, 1}, {14, 13}, {15, 14}, {16, 15}}},  // iron
};
// Must keep the same length and order as the pairs in KindTexts, since WriteFeatures walks both
// with one index.
constexpr int kSteps[5] = {1, 5, 10, 15, 20};
constexpr const char* kReachedColour = "<color=#332FE5>";
}  // namespace

// Any kind outside 1 to 4 gets the iron gems, so callers must pass a kind in 1..5.
std::array<int, 2> Manager_Golem::MaterialsOf(const GolemDataList::Param& row, int kind) {
    switch (kind) {
        case 1:
            return {row.TreeStuff01, row.TreeStuff02};
        case 2:
            return {row.FireSStuff01, row.FireStuff02};
        case 3:
            return {row.StoneStuff01, row.StoneStuff02};
        case 4:
            return {row.IceStuff01, row.IceStuff02};
        default:
            return {row.IronStuff01, row.IronStuff02};
    }
}

void Manager_Golem::Awake() {
    FacilityScreen::Awake();
    SetShown(blockWindow, false);
}

// Needs player data and a selectGolem in 1..5, as neither is tested here; callers test pdata
// first.
int Manager_Golem::Level() const { return pdata->golem_Level[static_cast<size_t>(selectGolem - 1)]; }
bool Manager_Golem::Bought() const {
    return pdata->golem_buyCheck[static_cast<size_t>(selectGolem - 1)] == 1;
}
// The row holds the price of leaving the current level: a golem at level 1 pays row 0 to reach
// level 2.
const GolemDataList::Param& Manager_Golem::PriceRow() const {
    return DataManager::Tables().golemData.Row(Level() - 1);
}

void Manager_Golem::UIUpdateView() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    const int k = selectGolem;
    const int level = Level();
    ShowSprite(baseGolemImage, golemImages[static_cast<size_t>(k - 1)]);
    WriteText(buttonText[0],
              p->GetDescription(p->golem_SelectNumber == k ? desc::kInPartyButton : desc::kTakeAlongButton));
    WriteText(explanText[0], p->GetDescription(desc::kGolemNameBase + k));
    WriteText(explanText[1], LevelLine(*p, level, kMaxLevel));
    WriteFeatures(level);
    WritePrices(level);
    // WritePrices has already filled the price lines by now, so at the top level UIMasterView has
    // to come after it to blank them again. The mount button keeps the state WritePrices gave it.
    if (level < kMaxLevel) {
        WriteText(buttonText[1], p->GetDescription(Bought() ? desc::kGolemLevelUpButton : desc::kMakeButton));
    } else {
        WriteText(buttonText[1], p->GetDescription(desc::kMaxLevelLabel));
        UIMasterView();
    }
}

// At level 12, for example, the lines for steps 5 and 10 are coloured and those for 15 and 20 stay
// plain.
void Manager_Golem::WriteFeatures(int level) {
    const PlayerBaseData& p = *pdata;
    const KindTexts& kind = kKindTexts[selectGolem - 1];
    for (int i = 0; i < 5; ++i) {
        const std::string step = "Lv " + std::to_string(kSteps[i]) + "  ";
        const std::string body = p.GetDescription(desc::kFirstGolemFeatureName + kind.lines[i][0]) + "\r\n" +
                                 p.GetDescription(desc::kFirstGolemFeatureText + kind.lines[i][1]);
        // A step the golem has reached is coloured; the first one never is.
        const bool reached = i > 0 && level >= kSteps[i];
        WriteText(explanText[static_cast<size_t>(i + 2)],
                  reached ? kReachedColour + step + body + "</color>" : step + body);
    }
}

void Manager_Golem::WritePrices(int level) {
    const PlayerBaseData& p = *pdata;
    // A kind not yet bought has one flat price and no materials, so the eight level-up lines are
    // emptied and only the gold line is written.
    if (!Bought()) {
        SetShown(selectButton, false);
        for (const Ref<Text>& t : setText) WriteText(t, "");
        WriteText(firstCostText, p.GetDescription(desc::kGoldLabel) + "   " + std::to_string(golemCost));
        return;
    }
    SetShown(selectButton, true);
    WriteText(firstCostText, "");
    const GolemDataList::Param& row = DataManager::Tables().golemData.Row(level - 1);
    const std::array<int, 2> gems = MaterialsOf(row, selectGolem);
    WriteText(setText[0], p.GetDescription(desc::kGoldLabel));
    WriteText(setText[1], p.GetDescription(desc::kSpiritExpLabel));
    WriteText(setText[2], p.GetGemName(gems[0]));
    WriteText(setText[3], p.GetGemName(gems[1]));
    WriteText(setText[4], std::to_string(row.Cost));
    WriteText(setText[5], std::to_string(row.Exp));
    WriteText(setText[6], HeldOfNeeded(GemsHeld(p, gems[0]), row.StuffAmount01));
    WriteText(setText[7], HeldOfNeeded(GemsHeld(p, gems[1]), row.StuffAmount02));
}

void Manager_Golem::UIMasterView() {
    for (const Ref<Text>& t : setText) WriteText(t, "");
    WriteText(firstCostText, "");
}

void Manager_Golem::ButtonEvent_SelectGolem(int selectNumber) {
    if (RequestGuard()) return;
    // selectGolem is used unchecked as an array index elsewhere, so this range test is what keeps
    // those reads in bounds.
    if (selectNumber < 1 || selectNumber > kKinds) return;
    selectGolem = selectNumber;
    UIUpdateView();
}

// One button serves both purchase and level-up; Bought decides which. Each path collects its
// checks first and changes the player's state only after Passes returns true, so a refusal costs
// nothing.
void Manager_Golem::ButtonEvent_MakeGolem() {
    PlayerBaseData* p = pdata.get();
    if (RequestGuard() || !p) return;
    const int k = selectGolem;
    FacilityChecks checks;
    checks.LevelCap(Level(), kMaxLevel);
    if (!Bought()) {
        if (!Passes(checks.Gold(p->currentGold, golemCost))) return;
        PlaySound(kMakeSound);
        StartJob(desc::kGolemMade);
        ChargeGold(golemCost);
        p->golem_buyCheck[static_cast<size_t>(k - 1)] = 1;
        // A new golem joins the party at once; its level stays where it is (1).
        p->golem_SelectNumber = k;
        return;
    }
    // The row is fetched before the level rises at the end, so the price charged is that of the
    // old level.
    const GolemDataList::Param& row = PriceRow();
    const std::array<int, 2> gems = MaterialsOf(row, k);
    // The same bill supplies the gem checks and later the charge, which keeps the amounts tested
    // and the amounts taken identical.
    MaterialBill bill;
    bill.Add(GemCounter(*p, gems[0], typeName()), row.StuffAmount01)
        .Add(GemCounter(*p, gems[1], typeName()), row.StuffAmount02);
    checks.Gold(p->currentGold, row.Cost).SpiritExp(p->currentSpiritExp, row.Exp);
    bill.AddChecks(checks);
    if (!Passes(checks)) return;
    PlaySound(kMakeSound);
    StartJob(desc::kGolemLevelled);
    ChargeGold(row.Cost);
    ChargeSpiritExp(row.Exp);
    bill.Charge();
    ++p->golem_Level[static_cast<size_t>(k - 1)];
}

void Manager_Golem::ButtonEvent_MountingGolem() {
    // The null test on p has to stand before Bought, which reads through pdata without a test.
    PlayerBaseData* p = pdata.get();
    // The mount button shows only for a bought kind; a kind not bought never joins.
    if (RequestGuard() || !p || !Bought()) return;
    p->golem_SelectNumber = selectGolem;
    PlaySound(kMountSound);
    UIUpdateView();
}

}  // namespace vrpg
