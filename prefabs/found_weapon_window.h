#pragma once
// The found-weapon window of a battle scene, wired to the scene's drop tables: the item's
// picture and name, the two comparisons with the worn item, the price, and the sell and equip
// buttons. It starts closed.
namespace vrpg {

class GameObject;
class Item_Manager;

GameObject& BuildFoundWeaponWindow(GameObject& canvas, Item_Manager& items);

}  // namespace vrpg
