/*
 * Fills the restaurant's window with labels, picture and cook button and stores each in the
 * Manager_Restaurant slot that will update it. The facility frame is started first because it
 * supplies the window and the screen component, and finished after the content is in place. In the
 * manager, explanText takes captions and notes, setText the changing values, and amountText the
 * price column.
 */
#include "prefabs/restaurant_screen.h"

#include <cstdio>
#include <string>

#include "core/scene/method_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/manager_restaurant.h"
#include "prefabs/facility_screen_frame.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

Manager_Restaurant& BuildRestaurantScreen(GameObject& hub, MoneyUIAnimation& money) {
    FacilityFrame f = StartFacilityFrame(hub, "restaurant", money, true);
    Manager_Restaurant& restaurant = f.AddScreen<Manager_Restaurant>();
    GameObject& w = *f.window;
    restaurant.restaurantWindow = &w;
    // Picture names are numbered with at least two digits, from "Food00" on, and have to match the
    // sprite names exactly.
    for (int i = 0; i < Manager_Restaurant::kDishPictures; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Food%02d", i);
        restaurant.foodImages[static_cast<size_t>(i)] = name;
    }

    // The next dish on the left.
    restaurant.explanText[4] = &ScreenLabel(w, "NextDishLabel", {300, 640}, {300, 34});
    restaurant.setText[2] = &ScreenLabel(w, "CookingLevel", {300, 600}, {300, 34});
    restaurant.baseFoodImage = UiPanel(w, "FoodImage", {300, 460}, {220, 220}).GetComponent<Image>();
    restaurant.setText[3] = &ScreenLabel(w, "DishName", {300, 320}, {300, 36});

    // Food time and carry limit, now and next.
    restaurant.explanText[0] = &ScreenLabel(w, "FoodTimeLabel", {620, 620}, {240, 32});
    restaurant.setText[0] = &ScreenLabel(w, "FoodTime", {900, 620}, {300, 32});
    restaurant.explanText[1] = &ScreenLabel(w, "CarryLimitLabel", {620, 580}, {240, 32});
    restaurant.setText[1] = &ScreenLabel(w, "CarryLimit", {900, 580}, {300, 32});
    restaurant.explanText[2] = &ScreenLabel(w, "FoodTimeNote", {620, 535}, {240, 30});
    restaurant.explanText[3] = &ScreenLabel(w, "CarryLimitNote", {900, 535}, {240, 30});

    // The price: gold, then the four plants.
    restaurant.explanText[5] = &ScreenLabel(w, "IngredientsLabel", {760, 480}, {400, 32});
    // Five price rows, 36 apart from y 440 down to 296. Names go to setText from slot 4 on,
    // because slots 0 to 3 hold food time, carry limit, level and dish name; amounts start at 0.
    // The second plant, i = 2, fills setText[6] and amountText[2].
    for (int i = 0; i < 5; ++i) {
        const float y = 440 - 36.0f * static_cast<float>(i);
        const std::string n = std::to_string(i);
        restaurant.setText[static_cast<size_t>(4 + i)] =
            &ScreenLabel(w, "StuffName" + n, {620, y}, {240, 32});
        restaurant.amountText[static_cast<size_t>(i)] =
            &ScreenLabel(w, "StuffAmount" + n, {900, y}, {200, 32});
    }
    restaurant.explanText[6] = &ScreenLabel(w, "CookingState", {760, 240}, {560, 34});
    UiButton(w, "CookButton", "Cook", {760, 150}, {260, 64})
        .onClick.BindMethod(restaurant, method::kButtonEvent_CookingFood);

    f.Finish();
    return restaurant;
}

}  // namespace vrpg
