/*
 * Lays out the dog trainer's window and binds its level-up button to Manager_Dog, filling the
 * fields before Finish activates the screen.
 */
#include "prefabs/dog_trainer_screen.h"

#include "core/scene/method_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/manager_dog.h"
#include "prefabs/facility_screen_frame.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

Manager_Dog& BuildDogTrainerScreen(GameObject& hub, MoneyUIAnimation& money) {
    // The false means Finish adds no block window or job gauge.
    FacilityFrame f = StartFacilityFrame(hub, "dog", money, false);
    Manager_Dog& dog = f.AddScreen<Manager_Dog>();
    GameObject& w = *f.window;
    dog.dogWindow = &w;
    dog.setText[0] = &ScreenLabel(w, "DogLevel", {640, 540}, {400, 40});
    dog.gaugeImage = &UiGauge(w, "DogLevelBar", {640, 490}, {500, 24});
    dog.setText[1] = &ScreenLabel(w, "DogGoldPrice", {640, 420}, {400, 36});
    dog.setText[2] = &ScreenLabel(w, "DogSpiritExpPrice", {640, 380}, {400, 36});
    Button& levelUp = ScreenButton(w, "DogLevelUpButton", {640, 200}, {260, 64});
    levelUp.onClick.BindMethod(dog, method::kButtonEvent_LevelUp);
    // Slot 3 is the button's own caption, so writing to it changes what the button says.
    dog.setText[3] = &UiCaption(levelUp);
    f.Finish();
    return dog;
}

}  // namespace vrpg
