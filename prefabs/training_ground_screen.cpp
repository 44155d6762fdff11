/*
 * Lays out the skill window and hands its widgets to Manager_Training. The manager is added to the
 * frame first, so that buttons can bind to it and its fields can be filled as the widgets appear;
 * the frame is finished last.
 */
#include "prefabs/training_ground_screen.h"

#include <string>

#include "core/scene/method_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/manager_training.h"
#include "prefabs/facility_screen_frame.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

Manager_Training& BuildTrainingGroundScreen(GameObject& hub, MoneyUIAnimation& money) {
    FacilityFrame f = StartFacilityFrame(hub, "training", money, true);
    Manager_Training& training = f.AddScreen<Manager_Training>();
    GameObject& w = *f.window;
    training.trainingWindow = &w;

    for (int i = 0; i < Manager_Training::kSkills; ++i) {
        const std::string n = std::to_string(i);
        // Rows go downwards: skill 0 is centred at 620 and skill 6 at 188. The step of 72 leaves
        // 10 pixels between buttons 62 high.
        const float y = 620 - 72.0f * static_cast<float>(i);
        Button& b = ScreenButton(w, "Skill" + n + "Button", {230, y}, {200, 62});
        b.onClick.BindMethod(training, method::kButtonEvent_SelectSkill, i);
        training.skillButtons[static_cast<size_t>(i)] = &b.gameObject();
        training.buttonText[static_cast<size_t>(i)] = &UiCaption(b);
        // The pictures share one centre and lie on top of each other, so only one should be
        // visible at a time.
        GameObject& picture = UiPanel(w, "Skill" + n + "Image", {540, 460}, {240, 240});
        picture.GetComponent<Image>()->sprite = "Skill0" + n;
        training.skillImages[static_cast<size_t>(i)] = &picture;
    }
    training.classButtonText = &ScreenLabel(w, "SkillClass", {540, 300}, {280, 40});
    // The slot numbers are the contract with the manager: level, kind, gold price, spirit price,
    // class line.
    training.explanText[0] = &ScreenLabel(w, "SkillLevel", {870, 580});
    training.explanText[1] = &ScreenLabel(w, "SkillKind", {870, 535});
    training.explanText[2] = &ScreenLabel(w, "SkillGoldPrice", {870, 470});
    training.explanText[3] = &ScreenLabel(w, "SkillSpiritExpPrice", {870, 430});
    training.explanText[4] = &ScreenLabel(w, "SkillClassLine", {870, 370});
    Button& up = ScreenButton(w, "SkillUpButton", {870, 200}, {260, 64});
    up.onClick.BindMethod(training, method::kButtonEvent_SkillUp);
    training.buttonLevelUpText = &UiCaption(up);

    f.Finish();
    return training;
}

}  // namespace vrpg
