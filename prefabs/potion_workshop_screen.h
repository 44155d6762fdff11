#pragma once
// The potion workshop's screen on the village hub, run by Manager_MagicPotion: the window
// "magicPotionWindow" with the three kind buttons, the kind panels with their slot upgrade
// buttons and gauges, the price and crop lines and the make button; and, as an object of its
// own above the window, the card table "CardTable" with its twelve cards and score panel, run
// by PosionCardController.
namespace vrpg {

class GameObject;
class Manager_MagicPotion;
class MoneyUIAnimation;

Manager_MagicPotion& BuildPotionWorkshopScreen(GameObject& hub, MoneyUIAnimation& money);

}  // namespace vrpg
