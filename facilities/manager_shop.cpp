/*
 * Turns the hero's stock counts into a visible list. Enabling finds the player state by tag and
 * instantiates one row for each count above zero; disabling destroys the rows and hides the empty
 * notice. A destroyed row can stay attached as a child for a while, so the emptiness test skips
 * rows that are pending destruction.
 */
#include "facilities/manager_shop.h"

#include <string>

#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"

namespace vrpg {

namespace {
void WriteChild(GameObject& row, int child, const std::string& text) {
    // A row with fewer children than expected just leaves that text unwritten.
    if (child >= row.transform().childCount()) return;
    if (Text* t = row.transform().GetChild(child)->gameObject().GetComponent<Text>()) t->text = text;
}

bool HasLiveChild(GameObject* container) {
    if (!container) return false;
    for (Transform* c : container->transform().children())
        if (!c->gameObject().destroyPending()) return true;
    return false;
}
}  // namespace

void Manager_Shop::OnEnable() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "Manager_Shop");
    CreateItemList();
}

void Manager_Shop::OnDisable() {
    ChildObjectClear(panal_ItemContents.get());
    SetShown(noneItemWindow, false);
}

void Manager_Shop::ChildObjectClear(GameObject* container) {
    if (!container) return;
    for (Transform* c : container->transform().children()) Destroy(&c->gameObject());
}

void Manager_Shop::CreateItemList() {
    const PlayerBaseData* p = pdata.get();
    GameObject* container = panal_ItemContents.get();
    if (p && container) {
        const ItemNameList& rows = DataManager::Tables().itemData;
        // k indexes both the held counts and the item table, so the two must keep the same order.
        for (int k = 0; k < static_cast<int>(p->buyItems.size()); ++k) {
            const int held = p->buyItems[static_cast<size_t>(k)];
            if (held <= 0) continue;
            GameObject* row = Instantiate(itemListPrefab, &container->transform());
            if (!row) break;
            const ItemNameList::Param& goods = rows.Row(k);
            WriteChild(*row, 0, p->GetItemName(k));
            WriteChild(*row, 1, std::to_string(goods.MinMoney) + "-" + std::to_string(goods.MaxMoney));
            WriteChild(*row, 2, std::to_string(held));
        }
    }
    // Decided from the rows really present, so a missing state or a failed first row also brings
    // up the notice.
    SetShown(noneItemWindow, !HasLiveChild(container));
}

}  // namespace vrpg
