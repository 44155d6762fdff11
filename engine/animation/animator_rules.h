#pragma once
// A controller resolved for the frame step: names turned into indices, each state's clip,
// length and wrap read out, and every layer's rules and their conditions laid end to end.
// It is made once per controller and shared by every animator playing that controller (a
// crowd of villagers reads one copy, which stays in the cache), and never changes after.
//
// A controller is content: it is finished before it is first given to an animator.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace vrpg {

class Engine;

struct AnimatorRules {
    struct Condition {
        int parameter;
        AnimatorConditionMode mode;
        float threshold;
        bool trigger;
    };
    struct Rule {
        int from;  // -1: any state
        int to;
        uint32_t firstCondition;
        uint32_t conditionCount;
        float exitTime;
        bool toSelf;
    };
    struct State {
        const AnimationClip* clip;  // null: the state lasts one second
        const std::string* name;
        float length;  // of the clip, not scaled by speed
        float speed;
        bool loop;
        bool timedRules;  // a rule out of it waits for an exit time, so time alone can move it
    };
    struct Layer {
        uint32_t firstRule;
        uint32_t ruleCount;
        uint32_t firstState;
        uint32_t stateCount;
        int defaultState;     // -1 when the layer has no states
        bool defaultUnknown;  // named a state it lacks; the first one stands in
    };

    // Bad rules (unknown states or parameters) are logged here and left out.
    static std::shared_ptr<const AnimatorRules> Compile(AnimatorControllerRef controller);

    const State& StateOf(const Layer& layer, int state) const {
        return states[layer.firstState + static_cast<uint32_t>(state)];
    }

    AnimatorControllerRef controller;  // kept alive: the states point into it
    std::vector<Layer> layers;
    std::vector<Rule> rules;
    std::vector<Condition> conditions;
    std::vector<State> states;
};

// Per engine: the rules of each controller in use, compiled on first use. An entry lives as
// long as an animator holds its rules, and those hold the controller, so a controller freed
// and another made at its address never meets the old entry.
class AnimatorRuleCache {
  public:
    AnimatorRuleCache() = default;
    explicit AnimatorRuleCache(Engine&) {}

    std::shared_ptr<const AnimatorRules> Rules(const AnimatorControllerRef& controller);

  private:
    std::map<const AnimatorController*, std::weak_ptr<const AnimatorRules>> entries_;
};

}  // namespace vrpg
