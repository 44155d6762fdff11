#include "scenes/not_built_scene.h"

#include "engine/core/engine.h"

namespace vrpg {

std::string NotBuiltLine(int buildIndex, const std::string& name) {
    std::string what = !name.empty() ? "\"" + name + "\"" : "number " + std::to_string(buildIndex);
    return "The scene " + what + " is not built yet.";
}

void NotBuiltNotice::ButtonEvent_BackToTitle() { LoadScene(0); }

void BuildNotBuiltScene(int buildIndex, const std::string& name) {
    GameObject* root = NewObject("NotBuiltNotice");
    root->AddComponent<NotBuiltNotice>().notice = NotBuiltLine(buildIndex, name);
}

}  // namespace vrpg
