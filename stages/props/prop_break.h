#pragma once
// What every destructible prop shares: the partners it takes on its first frame and the
// break-out (its own object off, the break effect where it stood; the caller then calls its
// drop table with the prop's transform).
#include "engine/core/prefab.h"

namespace vrpg {

class Component;
class EnemyDieResult;
class Item_Manager;
class PlayerBaseData;

// The drop tables on the object tagged "UIManager"; null (logged) when the scene has none.
Item_Manager* FindDropTables(const char* who);
// The live player state; null when there is none.
PlayerBaseData* FindLivePlayer();
void BreakOut(Component& prop, const Prefab& dieFx);
// True once, the first frame the record's HP is gone: it is then marked dead at 0 HP.
bool BreaksNow(EnemyDieResult* record);

}  // namespace vrpg
