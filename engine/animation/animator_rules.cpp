/*
 * Resolves a controller's names into indices and lays every layer's states, rules and conditions
 * into shared arrays, where each layer and rule holds a start and a count. The cache runs that
 * compile step when it has no live result for a controller, and otherwise hands out the existing
 * one.
 */
#include "engine/animation/animator_rules.h"

#include <iterator>

#include "engine/core/log.h"

namespace vrpg {

std::shared_ptr<const AnimatorRules> AnimatorRules::Compile(AnimatorControllerRef controller) {
    auto out = std::make_shared<AnimatorRules>();
    const AnimatorController& c = *controller;
    for (const AnimatorLayerDef& def : c.layers) {
        // Ranges start at the present ends of the shared arrays. After a first layer with 3 states
        // and 2 kept rules, the next has firstState 3 and firstRule 2.
        Layer layer{static_cast<uint32_t>(out->rules.size()), 0,  static_cast<uint32_t>(out->states.size()),
                    static_cast<uint32_t>(def.states.size()), -1, false};
        for (const AnimatorStateDef& s : def.states) {
            // The clip and name pointers borrow from the controller, so they are good only while
            // the result holds it.
            const AnimationClip* clip = s.clip.get();
            out->states.push_back({clip, &s.name, clip ? clip->length : 1.0f, s.speed,
                                   clip && clip->wrapMode == AnimationWrapMode::Loop, false});
        }
        if (!def.states.empty()) {
            layer.defaultState = def.FindState(def.defaultState);
            layer.defaultUnknown = layer.defaultState < 0;
            if (layer.defaultUnknown) layer.defaultState = 0;
        }
        for (const AnimatorTransition& t : def.transitions) {
            const auto firstCondition = static_cast<uint32_t>(out->conditions.size());
            // State indices in a rule count from the layer's own first state; StateOf adds the
            // layer's offset.
            Rule rule{-1, def.FindState(t.to), firstCondition, 0, t.exitTime, t.canTransitionToSelf};
            bool ok = rule.to >= 0;
            if (!ok) Log::Error("animator " + c.name + ": rule into unknown state \"" + t.to + "\"");
            if (!t.from.empty()) {
                rule.from = def.FindState(t.from);
                if (rule.from < 0) {
                    Log::Error("animator " + c.name + ": rule from unknown state \"" + t.from + "\"");
                    ok = false;
                }
            }
            for (const AnimatorCondition& cond : t.conditions) {
                int p = c.FindParameter(cond.parameter);
                if (p < 0) {
                    Log::Error("animator " + c.name + ": rule on unknown parameter \"" + cond.parameter +
                               "\"");
                    ok = false;
                    // Going on to the next condition, rather than stopping, logs each unknown
                    // parameter of the rule.
                    continue;
                }
                out->conditions.push_back(
                    {p, cond.mode, cond.threshold,
                     c.parameters[static_cast<size_t>(p)].type == AnimatorParameterType::Trigger});
            }
            if (!ok) {
                // Drops the conditions already stored for a refused rule, so the array holds only
                // those of kept rules.
                out->conditions.resize(firstCondition);
                continue;
            }
            rule.conditionCount = static_cast<uint32_t>(out->conditions.size()) - firstCondition;
            out->rules.push_back(rule);
            ++layer.ruleCount;
        }
        // Only kept rules count here. One with an exit time marks its source state, or all the
        // layer's states when it starts from any.
        for (uint32_t r = layer.firstRule; r < layer.firstRule + layer.ruleCount; ++r) {
            const Rule& rule = out->rules[r];
            if (rule.exitTime < 0) continue;
            for (uint32_t s = 0; s < layer.stateCount; ++s)
                if (rule.from < 0 || rule.from == static_cast<int>(s))
                    out->states[layer.firstState + s].timedRules = true;
        }
        out->layers.push_back(layer);
    }
    out->controller = std::move(controller);
    return out;
}

std::shared_ptr<const AnimatorRules> AnimatorRuleCache::Rules(const AnimatorControllerRef& controller) {
    if (!controller) return nullptr;
    // On a miss this leaves an empty weak pointer in the map, filled in below.
    auto [it, added] = entries_.try_emplace(controller.get());
    if (!added)
        if (auto rules = it->second.lock()) return rules;
    // A miss: clear out the entries of controllers no animator plays any more.
    for (auto e = entries_.begin(); e != entries_.end();)
        e = e != it && e->second.expired() ? entries_.erase(e) : std::next(e);
    auto rules = AnimatorRules::Compile(controller);
    it->second = rules;
    return rules;
}

}  // namespace vrpg
