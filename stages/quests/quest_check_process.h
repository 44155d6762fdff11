#pragma once
// The quest progress counter's entry point. Every countable thing in a stage (enemy, boss,
// prop, quest pick-up) carries one; its owner calls QuestCheck when the thing is done. The
// kill counts for the NPC ally's running field quest when the thing belongs to it, and for
// the running quest when `questId` is the quest row's TargetID, until the
// counter reaches the row's TargetAmount; the castle defence ("Opening") and the opening
// tutorial ("Tutorial") count their own kills through the same call. It also picks which
// minimap marker the thing shows.
#include <string>
#include <vector>

#include "combat/health/health_listener.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class PlayerBaseData;
class UI_InterFaceManager;

class QuestCheckProcess : public Component, public HealthListener {
    VRPG_COMPONENT(QuestCheckProcess)

    // The kind id compared with the quest's TargetID; set in the editor or stamped by a spawner.
    std::string questId;
    // [0] ordinary marker, [1] quest-target marker, [2] NPC-quest marker.
    std::vector<Ref<GameObject>> minimapImages;
    Ref<PlayerBaseData> pdata;
    Ref<UI_InterFaceManager> uManager;
    // The thing belongs to the NPC ally's field quest.
    bool isNpcQuest = false;

    void Start() override;
    void OnDisable() override;

    // Counts one done thing.
    void QuestCheck();
    void OnEnemyDown(EnemyDieResult&) override { QuestCheck(); }  // its fighter was killed

  private:
    void ShowMarker();
};

}  // namespace vrpg
