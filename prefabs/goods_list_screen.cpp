/*
 * Builds the carried goods window, closed at first, and puts its Manager_Shop on the window
 * itself, so manager and window share one lifetime. The manager gets the container, the empty-list
 * notice and a row template to fill the list with.
 */
#include "prefabs/goods_list_screen.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "facilities/manager_shop.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

Manager_Shop& BuildGoodsListScreen(GameObject& hub) {
    GameObject& w = UiPanel(hub, "goodsListWindow", {640, 360}, {900, 600});
    w.SetActive(false);
    UiLabel(w, "GoodsListTitle", "Carried Goods", {640, 630}, {400, 40});
    GameObject& contents = UiPanel(w, "panal_ItemContents", {640, 340}, {820, 480});
    GameObject& none = UiPanel(w, "noneItemWindow", {640, 340}, {500, 80});
    UiLabel(none, "noneItemText", "Nothing carried", {640, 340}, {480, 60});
    none.SetActive(false);
    // Closing just deactivates the window and does not go through the manager.
    UiButton(w, "GoodsListCloseButton", "X", {1060, 630}, {64, 56}).onClick.BindSetActive(w, false);
    Manager_Shop& shop = w.AddComponent<Manager_Shop>();
    shop.panal_ItemContents = &contents;
    shop.noneItemWindow = &none;
    // The three labels start empty; a copied row has to be given its own name, range and count.
    shop.itemListPrefab = MakePrefab("ItemRow", [](GameObject& row) {
        row.AddComponent<RectTransform>().SetSize({800, 36});
        UiLabel(row, "ItemName", "", {420, 340}, {300, 32});
        UiLabel(row, "ItemRange", "", {700, 340}, {200, 32});
        UiLabel(row, "ItemCount", "", {900, 340}, {100, 32});
    });
    return shop;
}

}  // namespace vrpg
