#include "scenes/not_built_scene.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

std::string NotBuiltLine(int buildIndex, const std::string& name) {
    std::string what = !name.empty() ? "\"" + name + "\"" : "number " + std::to_string(buildIndex);
    return "The scene " + what + " is not built yet.";
}

void NotBuiltNotice::ButtonEvent_BackToTitle() { LoadScene(0); }

void BuildNotBuiltScene(int buildIndex, const std::string& name) {
    GameObject& ui = UiRoot("Canvas");
    auto& notice = ui.AddComponent<NotBuiltNotice>();
    notice.notice = NotBuiltLine(buildIndex, name);
    GameObject& window = UiPanel(ui, "NotBuiltWindow", {640, 360}, {900, 240});
    UiLabel(window, "NoticeText", notice.notice, {640, 400}, {860, 60});
    UiButton(window, "BackToTitleButton", "Back to the title", {640, 300}, {320, 70})
        .onClick.BindMethod(notice, "ButtonEvent_BackToTitle");
}

}  // namespace vrpg
