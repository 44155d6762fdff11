#pragma once
// The village's walking characters as the scene places them: the hero's avatar, ordinary
// and ordinary villagers with their ten-point routes. Each character
// has an animator driven by its motion state and, but for the avatar, a speech bubble.
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class GameObject;
class NPCFSM;
class Transform;
class VillagePlayer;

// The avatar, tagged "Player", with its navigation agent; the mounter on the hub dresses it.
VillagePlayer& BuildVillageAvatar(Vector3 position);

struct VillagerLayout {
    std::string name;
    int npcID = 0;
    int dialogFirst = 0, dialogEnd = 1;  // talk lines [first, end)
    bool isMaster = false;
    bool isNohome = false;
    std::vector<Vector3> route;  // ten points: home door first, shop counter last
};
// An ordinary villager (tag "NPC") under `parent` (its house, when it has one); a master
// also gets its closed sign.
NPCFSM& BuildVillager(Transform* parent, const VillagerLayout& villager);

// Parts every village character template is made of: the animator of the motion states with
// the body's collider, the speech bubble, and the route's points as scene objects.
AnimatorControllerRef VillagerController();
void AddBody(GameObject& character, AnimatorControllerRef controller);
void AddSpeechBubble(GameObject& character);
std::vector<Ref<GameObject>> WayPoints(const std::string& owner, const std::vector<Vector3>& points);

}  // namespace vrpg
