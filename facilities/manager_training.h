#pragma once
// The training ground: raises the hero's seven special attacks from level 0 to 5, on one
// shared price ladder read at the skill's current level. Skills are learnt in index order:
// the screen shows the learnt skills and the next one, and counts the learnt ones for the
// stages' special-attack shuffle.
#include <array>

#include "core/scene/method_names.h"
#include "facilities/facility_screen.h"

namespace vrpg {

class Text;

class Manager_Training : public FacilityScreen {
    VRPG_COMPONENT(Manager_Training)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_SelectSkill, &Manager_Training::ButtonEvent_SelectSkill);
        t.Add(method::kButtonEvent_SkillUp, &Manager_Training::ButtonEvent_SkillUp);
    }
    static constexpr int kSkills = 7;
    static constexpr int kMaxLevel = 5;
    static constexpr int kSkillUpSound = 17;

    int selectSkillNumber = 0;  // the skill shown, 0..6
    Ref<GameObject> trainingWindow;
    Ref<Text> classButtonText;            // the shown skill's class name at its level
    Ref<Text> buttonLevelUpText;          // label of the level-up button
    std::array<Ref<Text>, 5> explanText;  // level line, kind line, gold price, spirit exp price, class name
    std::array<Ref<Text>, kSkills> buttonText;         // labels of the skill buttons
    std::array<Ref<GameObject>, kSkills> skillImages;  // one picture per skill
    std::array<Ref<GameObject>, kSkills> skillButtons;

    Manager_Training() { jobSpeed = 0.4f; }

    GameObject* screenWindow() const override { return trainingWindow.get(); }
    // The skill buttons and every text.
    void UIUpdateView() override;
    // The texts of the shown skill only.
    void UIUpdateButtonView();

    void ButtonEvent_SelectSkill(int selectNumber);
    void ButtonEvent_SkillUp();

    // The number of skills above level 0, at most 7.
    static int StudyCount(const std::array<int, kSkills>& levels);

  protected:
    void OnOpenEdge() override { selectSkillNumber = 0; }

  private:
    void WriteButtons();
    void WriteTexts(bool full);
};

}  // namespace vrpg
