#pragma once
// On a villager's house (the villager is its child): once the villager has walked home and
// gone indoors, keeps it there for `stayTime` seconds and then sends it out again. A
// villager without a home is released at once.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class NPCFSM;

class StayHouseTime : public Component {
    VRPG_COMPONENT(StayHouseTime)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kStayTimeProcess, &StayHouseTime::StayTimeProcess);
        t.Add(method::kNoHomeCharacterStayTimeProcess, &StayHouseTime::NoHomeCharacterStayTimeProcess);
    }
    Ref<NPCFSM> npcfsm;
    float stayTime = 10;
    bool isStayRoom = false;  // a stay is under way

    void Start() override;
    void Update() override;
    void NoHomeCharacterStayTimeProcess();
    Routine StayTimeProcess();

  private:
    void Release(NPCFSM& villager);
};

}  // namespace vrpg
