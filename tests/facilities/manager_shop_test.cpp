// The carried goods list: a row per carried kind in index order, the "none" window, and a
// fresh build each time the list is shown.
#include "facilities/manager_shop.h"

#include "core/state/data_manager.h"
#include "engine/ui/text.h"
#include "prefabs/goods_list_screen.h"
#include "tests/facilities/facility_world.h"

namespace vrpg {
namespace {

// Checks the carried goods list by writing the player's buyItems counts, showing the screen object
// and reading the built rows back as strings. Show flips the object's active state and then steps
// the engine once, so the work set off by the flip has run before Rows looks at the panel. A test
// therefore writes its counts first and shows the list afterwards, hiding it in between when it
// needs a second build.
struct GoodsListTest : testing::FacilityWorld {
    Manager_Shop* shop = nullptr;
    void SetUp() override {
        Build([&] { shop = &BuildGoodsListScreen(*canvas); });
        player().buyItems = {};
    }
    void Show(bool on) {
        shop->gameObject().SetActive(on);
        engine.Step();
    }
    std::vector<std::array<std::string, 3>> Rows() {
        std::vector<std::array<std::string, 3>> out;
        for (Transform* row : shop->panal_ItemContents->transform().children()) {
            // A row marked for destruction can still hang under the panel, so it is left out;
            // otherwise rows of an earlier show would be counted with the new ones.
            if (row->gameObject().destroyPending()) continue;
            std::array<std::string, 3> r;
            for (int i = 0; i < 3; ++i)
                r[static_cast<size_t>(i)] = row->GetChild(i)->gameObject().GetComponent<Text>()->text;
            out.push_back(r);
        }
        return out;
    }
    std::string Range(int k) {
        const auto& row = DataManager::Tables().itemData.Row(k);
        return std::to_string(row.MinMoney) + "-" + std::to_string(row.MaxMoney);
    }
};

TEST_F(GoodsListTest, OneRowPerCarriedKindInIndexOrder) {
    player().buyItems[40] = 1;
    player().buyItems[0] = 3;
    Show(true);
    EXPECT_EQ(Rows(), (std::vector<std::array<std::string, 3>>{{player().GetItemName(0), Range(0), "3"},
                                                               {player().GetItemName(40), Range(40), "1"}}));
    EXPECT_FALSE(shop->noneItemWindow->activeSelf());
}

TEST_F(GoodsListTest, NothingCarriedShowsTheNoneWindowAndEveryShowRebuilds) {
    Show(true);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(shop->noneItemWindow->activeSelf());
    Show(false);
    EXPECT_FALSE(shop->noneItemWindow->activeSelf());
    player().buyItems[7] = 2;
    Show(true);
    ASSERT_EQ(Rows().size(), 1u);
    player().buyItems[7] = 0;
    // Kind 7 goes to 0 and kind 8 to 5 while the list is up, so a row kept from the earlier build
    // would show as kind 7.
    player().buyItems[8] = 5;
    Show(false);
    Show(true);
    EXPECT_EQ(Rows(), (std::vector<std::array<std::string, 3>>{{player().GetItemName(8), Range(8), "5"}}));
}

}  // namespace
}  // namespace vrpg
