// The smithy: outfit buttons unlocked one purchase at a time, the price checked gold first
// and then each of the five materials, a purchase worn at once, wearing an owned outfit,
// and the avatar dressed in the worn outfit, weapon and shield.
#include "facilities/manager_smithy.h"

#include <algorithm>

#include "core/equipment/equipment_manager.h"
#include "core/state/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/smithy_screen.h"
#include "tests/facilities/facility_world.h"

namespace vrpg {
namespace {

// Drives the smithy screen through its button events and checks the player state, the screen texts
// and the body mounted on the avatar. A purchase has two stages: the press charges the price and
// records the outfit, and the end of the timed job redraws the buttons, opens the result window
// and dresses the avatar. Afford and Buy set up and run that whole path, while WornBody and Held
// read the result from the scene. The marks that WornBody looks for are added in SetUp, before the
// smithy screen is built.
struct SmithyTest : testing::FacilityWorld {
    Manager_Smithy* smithy = nullptr;
    Equipment_Manager* mounter = nullptr;

    void SetUp() override {
        // Each body model carries a mark naming its outfit, so a test can tell which one is worn.
        mounter = hub->GetComponent<Equipment_Manager>();
        // Each prefab is replaced by one that runs the original build and then adds an empty child
        // named after its index. The original is captured by value, because the list entry it came
        // from is overwritten here.
        for (size_t i = 0; i < mounter->players.size(); ++i) {
            Prefab body = mounter->players[i];
            mounter->players[i] = MakePrefab(body->name, [body, i](GameObject& root) {
                body->build(root);
                NewObject("Body" + std::to_string(i), &root.transform());
            });
        }
        smithy = &BuildScreen<Manager_Smithy>(BuildSmithyScreen);
    }
    const SmithyNameList::Param& Row(int s) { return DataManager::Tables().smithyData.Row(s); }
    std::string Price(int i) { return smithy->stuffText[static_cast<size_t>(i)]->text; }
    // The outfit of the body the avatar wears, -1 for none, once removals have gone through.
    int WornBody() {
        // The step lets a replaced body leave the avatar first; without it the search could still
        // find the old PlayerMesh.
        engine.Step();
        Transform* body = avatar->transform().Find("PlayerMesh");
        if (!body) return -1;
        for (int i = 0; i < 11; ++i)
            if (body->Find("Body" + std::to_string(i))) return i;
        return -1;
    }
    // Gives the name of the first object mounted at a hand point, or an empty string when the
    // point is null or holds nothing.
    std::string Held(GameObject* point) {
        return point && point->transform().childCount() > 0
                   ? point->transform().GetChild(0)->gameObject().name()
                   : "";
    }
    // Leaves the player with exactly the price of row s and no other gems or plants, so a paid
    // purchase brings these counters to 0. The amounts are assigned, not added: a row naming one
    // kind twice would get a single amount.
    void Afford(int s) {
        const auto& r = Row(s);
        SetPurse(r.Cost, 0);
        player().leather = r.Leather;
        player().gems.fill(0);
        player().plants.fill(0);
        player().gems[static_cast<size_t>(r.Gem01)] = r.GAmount;
        player().gems[static_cast<size_t>(r.Gem02)] = r.GAmount;
        player().plants[static_cast<size_t>(r.Plant01)] = r.PAmount;
        player().plants[static_cast<size_t>(r.Plant02)] = r.PAmount;
    }
    void Buy(int s) {
        // Selecting comes first because the make button acts on the selected outfit. The job is
        // then run out and its result window closed, so that the next Buy starts from an idle
        // screen.
        smithy->ButtonEvent_SelectEquipment(s);
        Afford(s);
        smithy->ButtonEvent_MakeEquipment();
        RunOutJob();
        CloseCaution(*smithy);
    }
};

TEST_F(SmithyTest, FirstRunUnlocksTwoButtonsAndOpensOnOutfit1ForSale) {
    Open(*smithy);
    // Index i stands for outfit i + 1: the two ones open outfits 1 and 2, which is why selecting 3
    // is refused further down.
    EXPECT_EQ(smithy->buttonCheck, (std::array<int, 10>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(smithy->selectButtonImage[1]->sprite, "Outfit02");
    EXPECT_EQ(smithy->selectButtonImage[2]->sprite, "");
    EXPECT_EQ(smithy->selectEquipment, 1);
    EXPECT_EQ(smithy->buttonText->text, Description(188));
    const auto& r = Row(1);
    EXPECT_EQ(smithy->explanText[0]->text, player().GetSmithyName(1, 0));
    EXPECT_EQ(smithy->explanText[4]->text, player().GetSmithyName(1, 1));
    EXPECT_EQ(smithy->explanText[1]->text, Description(40));
    EXPECT_FLOAT_EQ(smithy->gauges[1]->fillAmount(), r.Dvalue);
    EXPECT_EQ(smithy->baseCharacterImage->sprite, "Outfit01");
    EXPECT_EQ(Price(0), Description(0) + "  " + std::to_string(r.Cost));
    // The materials show held against needed, and a new player holds none, hence the 0 before each
    // slash.
    EXPECT_EQ(Price(1), Description(187) + "  0 / " + std::to_string(r.Leather));
    EXPECT_EQ(Price(2), player().GetGemName(r.Gem01) + "  0 / " + std::to_string(r.GAmount));
    EXPECT_EQ(Price(5), player().GetPlantName(r.Plant02) + "  0 / " + std::to_string(r.PAmount));

    smithy->ButtonEvent_SelectEquipment(3);  // locked
    EXPECT_EQ(smithy->selectEquipment, 1);
    smithy->ButtonEvent_SelectEquipment(0);  // the starting outfit is not for sale
    EXPECT_EQ(smithy->selectEquipment, 1);
}

TEST_F(SmithyTest, GoldThenLeatherGemsAndPlantsAreCheckedInColumnOrder) {
    Open(*smithy);
    smithy->ButtonEvent_SelectEquipment(2);
    const auto& r = Row(2);
    // Take one away from each price item in turn; every later one is short as well.
    std::vector<int*> items{&player().currentGold,
                            &player().leather,
                            &player().gems[static_cast<size_t>(r.Gem01)],
                            &player().gems[static_cast<size_t>(r.Gem02)],
                            &player().plants[static_cast<size_t>(r.Plant01)],
                            &player().plants[static_cast<size_t>(r.Plant02)]};
    // With shortOf at 2, gold and leather are enough while both gems and both plants are one
    // short. With shortOf at 0 everything is short, and text 16 instead of 17 shows that gold is
    // looked at first.
    for (size_t shortOf = 0; shortOf < items.size(); ++shortOf) {
        Afford(2);
        for (size_t later = shortOf; later < items.size(); ++later) *items[later] -= 1;
        // Copied after the shortage is set up, so the comparison below shows that a refused press
        // takes nothing, not even the items that were sufficient.
        const PlayerState before = player();
        smithy->ButtonEvent_MakeEquipment();
        EXPECT_EQ(Caution(*smithy), Description(shortOf == 0 ? 16 : 17)) << shortOf;
        EXPECT_TRUE(static_cast<const PlayerState&>(player()) == before) << shortOf;
        EXPECT_EQ(GoldPopup(), "");
        CloseCaution(*smithy);
    }
}

TEST_F(SmithyTest, APurchaseIsWornAtOnceAndDressesTheAvatarWhenTheJobEnds) {
    Open(*smithy);
    const int before = WornBody();  // as the avatar dressed itself when the village started
    Afford(1);
    TakeSounds();
    smithy->ButtonEvent_MakeEquipment();
    EXPECT_EQ(player().currentGold, 0);
    EXPECT_EQ(player().leather, 0);
    // Afford gave exactly the price, so every gem counter is back at 0, and so is every plant
    // counter on the next line.
    EXPECT_EQ(std::count(player().gems.begin(), player().gems.end(), 0), 10);
    EXPECT_EQ(std::count(player().plants.begin(), player().plants.end(), 0), 19);
    EXPECT_EQ(GoldPopup(), "-" + std::to_string(Row(1).Cost));
    EXPECT_EQ(player().smithy_BuyCheck[1], 1);
    EXPECT_EQ(player().smithy_SelectArmor, 1);
    // Two outfits were open at the start, and this purchase makes it three. The count moves with
    // the press, but the button for outfit 3 has to wait for the redraw.
    EXPECT_EQ(player().smithy_OpenCount, 3);
    EXPECT_EQ(smithy->buttonCheck[2], 0);  // unlocked by the redraw at the job's end
    EXPECT_EQ(WornBody(), before);

    // The two runs bracket the end of the job: no result window after 2.3 s, and the window is up
    // 0.3 s later.
    engine.RunSeconds(2.3f);
    EXPECT_EQ(Caution(*smithy), "(hidden)");
    engine.RunSeconds(0.3f);
    EXPECT_EQ(Caution(*smithy), Description(183));
    EXPECT_EQ(WornBody(), 1);
    EXPECT_EQ(Held(mounter->weaponPoint.get()), "StartingSword");
    EXPECT_EQ(Held(mounter->shieldPoint.get()), "StartingShield");
    EXPECT_EQ(smithy->buttonCheck[2], 1);
    EXPECT_EQ(smithy->buttonText->text, Description(190));
    EXPECT_EQ(Price(0), Description(191));
    EXPECT_EQ(Price(1), "");
    const auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "effect04"), 1);  // one working loop for the job
}

TEST_F(SmithyTest, WearingAnOwnedOutfitMountsAtOnceWithoutAJob) {
    Open(*smithy);
    Buy(1);
    Buy(2);
    ASSERT_EQ(player().smithy_SelectArmor, 2);
    // Changed directly in the state, so the axe and shield expected below can only appear if
    // mounting reads the current weapon and shield again.
    player().currentWeaponType = 1;
    player().currentWeaponIndex = 4;
    player().currentShieldIndex = 2;
    smithy->ButtonEvent_SelectEquipment(1);
    EXPECT_EQ(smithy->buttonText->text, Description(189));
    TakeSounds();
    smithy->ButtonEvent_MakeEquipment();
    EXPECT_EQ(player().smithy_SelectArmor, 1);
    // The queue was emptied just before the press, so this is the full list of sounds: one effect
    // and no working loop.
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect35"}));
    EXPECT_FALSE(BlockShown(*smithy));
    EXPECT_FALSE(CautionShown(*smithy));
    EXPECT_EQ(smithy->buttonText->text, Description(190));
    EXPECT_EQ(WornBody(), 1);
    EXPECT_EQ(Held(mounter->weaponPoint.get()), "Axe04");
    EXPECT_EQ(Held(mounter->shieldPoint.get()), "Shield02");

    // The worn one again: mounted anew.
    GameObject* body = &avatar->transform().Find("PlayerMesh")->gameObject();
    smithy->ButtonEvent_MakeEquipment();
    EXPECT_EQ(WornBody(), 1);
    // The index alone would be 1 either way; comparing the objects shows that the body was
    // replaced and not kept.
    EXPECT_NE(&avatar->transform().Find("PlayerMesh")->gameObject(), body);
}

TEST_F(SmithyTest, OpeningOnTheWornOutfitDressesTheAvatarAgain) {
    player().smithy_BuyCheck[1] = 1;
    player().smithy_SelectArmor = 1;
    // The state was changed after the avatar had dressed itself, so it must still wear another
    // body here. Without this check the test could pass without the opening doing anything.
    ASSERT_NE(WornBody(), 1);
    Open(*smithy);
    EXPECT_EQ(WornBody(), 1);
}

TEST_F(SmithyTest, EachPurchaseUnlocksOneMoreButtonUpToTen) {
    Open(*smithy);
    // Buying in order matters, since each purchase opens the next outfit. The count starts at 2,
    // so after outfit s it is s + 2, and outfit 8 brings it to 10.
    for (int s = 1; s <= 8; ++s) Buy(s);
    EXPECT_EQ(player().smithy_OpenCount, 10);
    EXPECT_EQ(std::count(smithy->buttonCheck.begin(), smithy->buttonCheck.end(), 1), 10);
    // The last two purchases find all ten buttons open, so the count has to stay at 10.
    Buy(9);
    Buy(10);
    EXPECT_EQ(player().smithy_OpenCount, 10);
    EXPECT_EQ(player().smithy_SelectArmor, 10);
    // Eleven entries are set: the ten outfits bought here and entry 0 for the starting one.
    EXPECT_EQ(std::count(player().smithy_BuyCheck.begin(), player().smithy_BuyCheck.end(), 1), 11);
}

}  // namespace
}  // namespace vrpg
