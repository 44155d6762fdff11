/*
 * Builds the icon templates of the stun kinds and the two bodies that stand in for the hero. The
 * icons are made once, in type order, and shared through a static vector; the bodies are made anew
 * under the hero passed in. That hero must already carry its BattlePlayer, because both bodies are
 * linked to it.
 */
#include "prefabs/stun_effects.h"

#include <string>

#include "combat/health/stun_character.h"
#include "combat/health/stun_process.h"
#include "combat/party/battle_player.h"
#include "core/scene/method_names.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

namespace {

constexpr int kFirstStunName = 275;  // description rows 275..279 name the five kinds

Prefab StunIcon(int stunType) {
    return MakePrefab("StunIcon" + std::to_string(stunType), [stunType](GameObject& root) {
        auto& stun = root.AddComponent<StunProcess>();
        stun.stunType = stunType;
        // The name row follows from the type: type 0 reads row 275 and type 4 reads row 279.
        stun.stunNameIndex = kFirstStunName + stunType;
        stun.stunGauge = &UiGauge(root, "StunGauge", {0, -14}, {80, 6});
        stun.stunText = &UiLabel(root, "StunName", "", {0, 4}, {80, 24});
    });
}

GameObject& StunBody(GameObject& hero, const char* name) {
    GameObject* body = NewObject(name, &hero.transform());
    auto& ani = body->AddComponent<Animation>();
    using W = AnimationWrapMode;
    ani.AddClip(MakeClip("Idle", 1, W::Loop));
    ani.AddClip(MakeClip("Run", 1, W::Loop));
    // The damage event falls halfway through the 0.8 s swing.
    ani.AddClip(MakeClip("StunAttack", 0.8f, W::Once, {{0.4f, method::kFrameEvent_DamageToPlayer, {}}}));
    body->AddComponent<StunCharacter>().bPlayer = hero.GetComponent<BattlePlayer>();
    body->AddComponent<StunCharacterFrameEvent>().bplayer = hero.GetComponent<BattlePlayer>();
    return *body;
}

}  // namespace

const std::vector<Prefab>& StunIconPrefabs() {
    static const std::vector<Prefab> icons = [] {
        std::vector<Prefab> made;
        // The push order makes the vector's index equal the stun type, so the range has to start
        // at 0 and have no gaps.
        for (int type = StunProcess::kDamageOverTime; type <= StunProcess::kCurse; ++type)
            made.push_back(StunIcon(type));
        return made;
    }();
    return icons;
}

void BuildStunBodies(GameObject& hero) {
    BattlePlayer* player = hero.GetComponent<BattlePlayer>();
    // Without a BattlePlayer no body is created at all.
    if (!player) return;
    player->stunHardMesh = &StunBody(hero, "StunHardMesh");
    player->stunCurseMesh = &StunBody(hero, "StunCurseMesh");
}

}  // namespace vrpg
