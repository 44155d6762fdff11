#pragma once
// Animator controllers are content: parameters, and per layer a set of states (each with a
// clip) and rules that pick the state from the parameters.
//
//   AnimatorController c{"magicmon"};
//   c.AddParameter("state", AnimatorParameterType::Int);
//   auto& base = c.AddLayer("Base", "Idle");
//   base.AddState("Idle", idleClip);
//   base.AddState("Run", runClip);
//   AddIntStateRules(base, "state", {{0, "Idle"}, {2, "Run"}});
//
// Each frame the first rule of a layer whose conditions hold (and whose source state, if it
// names one, is the current state) moves the layer into its target state.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace vrpg {

enum class AnimatorParameterType { Int, Bool, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Int;
    float defaultValue = 0;  // ints and bools are held as whole numbers
};

enum class AnimatorConditionMode { Equals, NotEqual, Greater, Less, IfTrue, IfFalse };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::Equals;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold; triggers used here are reset
    float exitTime = -1;  // when >= 0, also needs the source's normalized time to reach it
    bool canTransitionToSelf = false;
};

struct AnimatorStateDef {
    std::string name;
    ClipRef clip;  // may be empty: the state then lasts one second
    float speed = 1;
};

struct AnimatorLayerDef {
    std::string name;
    std::string defaultState;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;

    AnimatorStateDef& AddState(std::string stateName, ClipRef clip = nullptr, float speed = 1);
    AnimatorTransition& AddTransition(std::string from, std::string to,
                                      std::vector<AnimatorCondition> conditions, float exitTime = -1);
    int FindState(std::string_view stateName) const;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerDef> layers;

    AnimatorParameter& AddParameter(std::string paramName, AnimatorParameterType type,
                                    float defaultValue = 0);
    AnimatorLayerDef& AddLayer(std::string layerName, std::string defaultState);
    int FindParameter(std::string_view paramName) const;
};
using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

// One rule per value: "parameter == value" moves the layer, from any state, into the named state.
void AddIntStateRules(AnimatorLayerDef& layer, const std::string& parameter,
                      const std::vector<std::pair<int, std::string>>& valueToState);

}  // namespace vrpg
