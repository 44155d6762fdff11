#pragma once
// Animator: parameters set by code pick each layer's state through the controller's rules;
// the state's clip runs and its events reach this object's components through SendMessage.
//
//   auto& ani = pet->AddComponent<Animator>();
//   ani.SetController(library.Controller("magicmon"));
//   ani.SetInteger("state", 2);              // the next animation step enters "Run"
//   if (ani.GetCurrentAnimatorStateInfo(0).IsName("Run")) ...
//
// A state's normalized time counts whole plays: it passes 1 when a non-looping clip has
// played through, and keeps growing while the state stays.
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_rules.h"
#include "engine/animation/inline_array.h"
#include "engine/core/component.h"

namespace vrpg {

struct AnimatorStateInfo {
    const std::string* stateName = nullptr;
    float normalizedTime = 0;
    float length = 0;  // of the clip, not scaled by speed
    bool loop = false;

    bool IsName(std::string_view name) const { return stateName && *stateName == name; }
    const std::string& name() const;
};

class Animator : public Component, public AnimationSystem::Client {
    VRPG_COMPONENT(Animator)
    Animator() = default;
    ~Animator() override;

    float speed = 1;

    // Parameters go back to their defaults and every layer to its default state.
    void SetController(AnimatorControllerRef controller);
    const AnimatorControllerRef& controller() const;

    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    const std::string& currentStateName(int layer = 0) const;
    float normalizedTime(int layer = 0) const;
    // Jumps into a state at once, whatever the rules say.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);

    void OnEnable() override;
    void OnDisable() override;
    void AdvanceAnimation(float deltaTime) override;

  private:
    // Only what differs per animator lives here; the rules are the controller's, shared.
    struct Layer {
        int state = -1;
        ClipCursor cursor;
        float elapsed = 0;  // clip seconds since the state was entered
        unsigned serial = 0;
        // No rule held at the last check and none waits for an exit time: until a parameter
        // changes or the state is entered anew, checking them again would find the same.
        bool settled = false;
    };

    int Parameter(std::string_view name, const char* call) const;
    void Set(std::string_view name, float value, const char* call);
    void Change(int parameter, float value);
    void Enter(size_t layer, int state, float normalized);
    void EnterDefaults();
    // The first rule of the layer that holds moves it.
    void Follow(size_t layer, const AnimatorRules::Layer& def);
    bool Holds(const AnimatorRules::Rule& rule, const AnimatorRules::Layer& def, const Layer& layer) const;

    // What each frame's step reads comes first, next to the base classes' fields.
    std::shared_ptr<const AnimatorRules> rules_;  // null without a controller
    InlineArray<Layer, 1> layers_;
    InlineArray<float, 4> values_;
    unsigned generation_ = 0;  // changes with the controller
};

}  // namespace vrpg
