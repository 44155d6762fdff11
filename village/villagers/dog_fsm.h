#pragma once
// The player's dog in the village (tag "Dog"): it wanders and talks like Caley and Albert,
// without a speech bubble.
#include "core/scene/method_names.h"
#include "village/villagers/village_wanderer.h"

namespace vrpg {

class Dog_FSM : public VillageWanderer {
    VRPG_COMPONENT(Dog_FSM)
    static void RegisterMethods(MethodTable& t) {
        VillageWanderer::RegisterMethods(t);
        t.Add(method::kEventdialogA, &Dog_FSM::EventdialogA);
        t.Add(method::kEventdialogB, &Dog_FSM::EventdialogB);
    }

    // The village avatar.
    Ref<VillagePlayer> _player;

    void Awake() override;
    // Animation events of the dog's clips; they do nothing.
    void EventdialogA() {}
    void EventdialogB() {}

  protected:
    VillagePlayer* Avatar() const override { return _player.get(); }
    bool PartnerListEmpty(const VillagePlayer& avatar) const override;
    void JoinPartnerList(VillagePlayer& avatar) override;
    const char* TalkTag() const override { return "Dog"; }
    void SceneStarted() override;
};

}  // namespace vrpg
