#pragma once
// The restaurant's screen on the village hub: the window "restaurantWindow" with the next
// dish's picture, name and level, the food time and carry limit now and next, the price and
// the four plants, the cook button, and its caution and block windows, run by
// Manager_Restaurant.
namespace vrpg {

class GameObject;
class Manager_Restaurant;
class MoneyUIAnimation;

Manager_Restaurant& BuildRestaurantScreen(GameObject& hub, MoneyUIAnimation& money);

}  // namespace vrpg
