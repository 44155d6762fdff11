/*
 * Turns a scene's index and name into a one-line notice and shows it in a window with a single
 * button, which loads scene 0, the title.
 */
#include "scenes/not_built_scene.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

namespace {
// What the scenes the title and the loading scene lead to are, in a player's words.
struct KnownScene {
    int index;
    const char* what;
};
constexpr KnownScene kKnownScenes[] = {
    {1, "The opening tutorial"}, {2, "The village"}, {55, "The ranked lobby"}, {56, "The ranked battle"}};
}  // namespace

std::string NotBuiltLine(int buildIndex, const std::string& name) {
    // The index is tried before the name, so a listed scene gets its plain description even when a
    // name came with it: 55 gives "The ranked lobby (scene 55) is not built yet."
    for (const KnownScene& k : kKnownScenes)
        if (k.index == buildIndex)
            return std::string(k.what) + " (scene " + std::to_string(buildIndex) + ") is not built yet.";
    // The number is used only when the name is empty: 99 without a name gives "The scene number 99
    // is not built yet."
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
        .onClick.BindMethod(notice, method::kButtonEvent_BackToTitle);
}

}  // namespace vrpg
