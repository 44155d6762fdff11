#pragma once
// What the battle HUD's skill gauges share: a gauge and its limit bar as image fills, the
// lit or dimmed mark of the gauge's button, and the refusal of a button while the hero is
// dead or under a debuff that takes the buttons away (illusion, hard, curse).
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class BattleAllyState;
class BattlePlayer;
class GameObject;
class Image;
class PlayerBaseData;

namespace skill_gauge {

inline constexpr float kLit = 1.0f, kDimmed = 0.2f;

float Fill(const Ref<Image>& image);
void SetFill(const Ref<Image>& image, float fill);
// The mark's alpha; its colour stays.
void SetAlpha(const Ref<Image>& image, float alpha);
// A gain that stops at the limit: nothing at or above it, never past it.
void GainUpTo(const Ref<Image>& gauge, float limit, float gain);
// True when the hero cannot use a skill button now.
bool HeroRefuses(const BattlePlayer* hero, const BattleAllyState* heroState);

// An ally gauge's drain while its skill runs (0.5 a second); when it runs dry the skill is
// over and the gauge fills again.
void AllyDrainStep(const Ref<Image>& gauge, bool& isSkillOn, bool& isButtonCheck);
// An ally gauge's press: refused under the hero's debuffs or death, while a press is still
// draining, or below the first level. True when accepted (the caller orders the skill).
bool AllyPress(const Ref<Image>& gauge, float firstLevel, const BattlePlayer* hero,
               const BattleAllyState* heroState, bool& isSkillOn, bool& isButtonCheck);
// Spawns an ally's template at its point with no rotation and switches its agent on.
GameObject* SpawnAlly(const Prefab& prefab, const Ref<GameObject>& point);
// The live state and the hero's records, as an ally gauge fetches them when it starts.
void LinkHero(Ref<PlayerBaseData>& pdata, Ref<BattlePlayer>& hero, Ref<BattleAllyState>& heroState);
// An ally gauge's arrival with a kind chosen: its button shows and the kind's template is
// spawned at the point (null without a template).
GameObject* ShowAndSpawn(const Prefab& prefab, const Ref<GameObject>& buttonRoot,
                         const Ref<GameObject>& point);

}  // namespace skill_gauge
}  // namespace vrpg
