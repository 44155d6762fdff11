#pragma once
// The ending: the hero in its own outfit, weapon and shield walks with the dog over scrolling
// ground while trees pass and seven credit cards show; then the screen fades out, the quest
// fields are reset, both records are saved and the title is loaded, 73 s after the start.
#include <array>
#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"

namespace vrpg {

class Animation;
class Animator;
class Equipment_Manager;
class HexagonBaseData;
class Image;
class PlayerBaseData;
class Text;

class EndingManager : public Component {
    VRPG_COMPONENT(EndingManager)
    static void RegisterMethods(MethodTable& t) { t.Add(method::kCreateTree, &EndingManager::CreateTree); }
    static constexpr const char* kCardClip = "CriditText_Ani";
    static constexpr float kFirstCard = 5, kCardSeconds = 9, kAfterFade = 5;
    static constexpr float kGroundWrapZ = -15.52f;
    static constexpr int kRoleCards = 6;

    Ref<Animation> cAni;
    Ref<Text> criditText;
    Ref<Image> fadeImage;
    float coolTime = 0;
    float fadeTime = 1;
    std::vector<Prefab> tree;
    float groundSpeed = 0, mountain01Speed = 0, mountain02Speed = 0;
    Ref<GameObject> groundRoot, mountain01Root, mountain02Root;
    std::vector<Ref<GameObject>> treeSpawnPoint;
    Vector3 startPos;
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    Ref<Equipment_Manager> eManager;
    Ref<Animator> ani;
    Ref<Animator> dogAni;
    // The credited names under each role heading, one a line (a setting of the ending).
    std::array<std::vector<std::string>, kRoleCards> creditNames;

    void Start() override;
    void Update() override;

    void CreateTree();
    Routine FadeIn();
    Routine FadeOut();
    Routine CriditTextShow();
    void ResetData();

    // The text of card `index` (0..6).
    std::string CardText(int index) const;

  private:
    void SetFadeAlpha(float alpha);
};

}  // namespace vrpg
