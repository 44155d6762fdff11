/*
 * Builds the pen's magicmons and the food prefab they seek. BuildMagicmonPen first places the
 * waypoints, then makes each magicmon with its agent, animator, body, name plate and hidden food
 * effect, and wires these into its MagicmonFSM. Each finished magicmon is also stored in the
 * shop's array, through which the shop reaches it.
 */
#include "prefabs/village_magicmons.h"

#include <memory>
#include <string>

#include "core/scene/method_names.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/manager_pet.h"
#include "village/magicmon_food_process.h"
#include "village/magicmon_fsm.h"

namespace vrpg {

namespace {

// Magicmon numbers start at 1, so the first one's name is description 124.
constexpr int kFirstName = 123;  // description of magicmon k's name at kFirstName + k

// The controller is made on the first call and then shared by the whole pen, so a change to it
// affects every magicmon.
AnimatorControllerRef PenController() {
    static const AnimatorControllerRef controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "pen magicmon";
        c->AddParameter("state", AnimatorParameterType::Int);
        auto& base = c->AddLayer("Base", "Idle");
        base.AddState("Idle", MakeClip("Idle", 1.2f, AnimationWrapMode::Loop));
        base.AddState("Run", MakeClip("Run", 0.8f, AnimationWrapMode::Loop));
        base.AddState("Attack02", MakeClip("Attack02", 1.0f, AnimationWrapMode::Loop,
                                           {{0.4f, method::kFrameEvent_MagicmonSound, {}}}));
        // The numbers are values of the "state" parameter and must agree with what drives the
        // animator; the values between them have no rule here.
        AddIntStateRules(base, "state", {{0, "Idle"}, {2, "Run"}, {6, "Attack02"}});
        return AnimatorControllerRef(c);
    }();
    return controller;
}

GameObject& Child(GameObject& parent, const std::string& name, Vector3 local = {}) {
    GameObject* o = NewObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    return *o;
}

}  // namespace

Prefab MagicmonFoodPrefab() {
    // Made once and kept; later calls return the same prefab.
    static const Prefab food = MakePrefab("MagicmonFood", [](GameObject& root) {
        root.SetTag(Manager_Pet::kFoodTag);
        auto& touch = root.AddComponent<SphereCollider>();
        touch.isTrigger = true;
        touch.radius = 0.5f;
        root.AddComponent<MagicmonFoodProcess>();
    });
    return food;
}

void BuildMagicmonPen(Manager_Pet& shop, Vector3 center) {
    GameObject* pen = NewObject("MagicmonPen");
    pen->transform().SetPosition(center);
    std::array<Ref<GameObject>, 5> points;
    for (size_t i = 0; i < points.size(); ++i) {
        // Five points share the full circle: 0, 72, 144, 216 and 288 degrees, each turning the
        // forward vector before it is scaled to the radius.
        const float angle = 72.0f * static_cast<float>(i);
        points[i] = &Child(*pen, "PenPoint" + std::to_string(i),
                           Quaternion::Euler(0, angle, 0) * Vector3::forward() * kMagicmonPenRadius);
    }
    for (int k = 1; k <= Manager_Pet::kMagicmons; ++k) {
        GameObject& pet = Child(*pen, "PenMagicmon" + std::to_string(k));
        pet.SetTag(MagicmonFSM::kTag);
        pet.AddComponent<NavMeshAgent>().speed = 3;
        pet.AddComponent<Animator>().SetController(PenController());
        auto& body = pet.AddComponent<CapsuleCollider>();
        body.radius = 0.4f;
        body.height = 1;
        auto& fsm = pet.AddComponent<MagicmonFSM>();
        // k counts from 1 for object names and descriptions, while this index and the shop's array
        // count from 0: magicmon 1 is index 0.
        fsm.magicmonIndex = k - 1;
        fsm.nameNumber = kFirstName + k;
        fsm.wayPoints = points;
        GameObject& plate = Child(pet, "MagicmonPlate", {0, 1.6f, 0});
        plate.AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
        fsm.nameText = &Child(plate, "Name").AddComponent<Text>();
        fsm.gaugeImage = &Child(plate, "Exp").AddComponent<Image>();
        GameObject& eat = Child(pet, "FoodFx");
        // Hidden from the start, so no eating effect shows before the first meal.
        eat.SetActive(false);
        fsm.foodFx = &eat;
        shop.showMagicmons[static_cast<size_t>(k - 1)] = &pet;
    }
}

}  // namespace vrpg
