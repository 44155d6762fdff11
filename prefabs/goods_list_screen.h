#pragma once
// The carried goods list on the hub: a window with the rows' container, the row template and
// the "none" window.
namespace vrpg {

class GameObject;
class Manager_Shop;

Manager_Shop& BuildGoodsListScreen(GameObject& hub);

}  // namespace vrpg
