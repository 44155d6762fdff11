/*
 * Builds an animator controller in plain vectors: parameters, layers, and each layer's states and
 * transitions, linked by name rather than by index. Nothing is checked as entries are added, so a
 * transition may name a state that is added later. The Add methods return a reference into the
 * vector they grow, which holds only until the next add of that kind.
 */
#include "engine/animation/animator_controller.h"

namespace vrpg {

AnimatorStateDef& AnimatorLayerDef::AddState(std::string stateName, ClipRef clip, float speed) {
    states.push_back({std::move(stateName), std::move(clip), speed});
    // The name is read back from the stored state because stateName has been moved from. Only the
    // first state added to a layer with no default takes this role.
    if (defaultState.empty()) defaultState = states.back().name;
    return states.back();
}

AnimatorTransition& AnimatorLayerDef::AddTransition(std::string from, std::string to,
                                                    std::vector<AnimatorCondition> conditions,
                                                    float exitTime) {
    transitions.push_back({std::move(from), std::move(to), std::move(conditions), exitTime, false});
    return transitions.back();
}

int AnimatorLayerDef::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

AnimatorParameter& AnimatorController::AddParameter(std::string paramName, AnimatorParameterType type,
                                                    float defaultValue) {
    parameters.push_back({std::move(paramName), type, defaultValue});
    return parameters.back();
}

AnimatorLayerDef& AnimatorController::AddLayer(std::string layerName, std::string defaultState) {
    layers.push_back({std::move(layerName), std::move(defaultState), {}, {}});
    return layers.back();
}

int AnimatorController::FindParameter(std::string_view paramName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == paramName) return static_cast<int>(i);
    return -1;
}

void AddIntStateRules(AnimatorLayerDef& layer, const std::string& parameter,
                      const std::vector<std::pair<int, std::string>>& valueToState) {
    // Rules keep the order of the list. The pair {2, "Run"} becomes a rule from any state into Run
    // when the parameter equals 2.0.
    for (const auto& [value, state] : valueToState)
        layer.AddTransition("", state,
                            {{parameter, AnimatorConditionMode::Equals, static_cast<float>(value)}});
}

}  // namespace vrpg
