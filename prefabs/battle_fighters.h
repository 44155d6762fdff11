#pragma once
// Templates of the stage's fighters: the hero's body with its clips and attack events, the
// melee enemy under its spawn anchor, and the floating damage numbers. Clip lengths and event
// times are the templates' own; scenes give the editor values (radii, sounds) they need.
#include "engine/core/prefab.h"

namespace vrpg {

class GameObject;

// A damage number: a text mesh on a lob of speed 2, removed after 2 s. The party's numbers
// (`isPlayer`) are white, the enemy side's red.
Prefab DamageNumberPrefab(bool isPlayer);

// Fills a hero body "PlayerMesh": the swing, special, guard, down and death clips with their
// events, the attack events' receiver, and the weapon and shield points. The stages' outfit
// models are such bodies.
void BuildBattleHeroBody(GameObject& body);

// Fills the object tagged "Player": agent, health record, hero, three normal and five special
// slots, the eight effect objects, the level-up text, the damage point, the skill attack point
// and a body "PlayerMesh" with the swing, special, guard, down and death clips and their events.
void BuildBattleHero(GameObject& hero, const Prefab& damageNumber);

// What every enemy fighter's template holds under its spawn anchor: the fighter tagged "Enemy"
// with its agent, the clips "Idle", "Run", "Hit", "BackJump" and "Die" with their events, the
// health record, a body collider, the damage point and the name plate. The caller adds the brain and its
// attack clips to the returned fighter.
GameObject& BuildEnemyBody(GameObject& anchor, const Prefab& damageNumber);

// The name plate "EnemyHUD_Root" below a fighter: element mark, HP gauge and name.
void BuildNamePlate(GameObject& fighter);

// A melee enemy: the spawn anchor (the template's root) holding the fighter tagged "Enemy"
// with its agent, clips and events, health record, brain (chase 12, reach 2.5), damage and
// back points, and name plate.
Prefab MeleeEnemyPrefab(const Prefab& damageNumber);

}  // namespace vrpg
