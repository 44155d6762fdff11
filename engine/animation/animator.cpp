#include "engine/animation/animator.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

namespace {
const std::string kNoState;
}

const std::string& AnimatorStateInfo::name() const { return stateName ? *stateName : kNoState; }

Animator::~Animator() {
    if (auto* system = gameObject().engine().FindService<AnimationSystem>()) system->Remove(*this);
}

// ---------------------------------------------------------------- controller

void Animator::SetController(AnimatorControllerRef controller) {
    controller_ = std::move(controller);
    ++generation_;
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    for (const AnimatorParameter& p : c.parameters) values_.push_back(p.defaultValue);
    layers_.resize(c.layers.size());
    // Names are resolved once here, so the per-frame rule checks compare numbers only.
    for (size_t l = 0; l < c.layers.size(); ++l) {
        const AnimatorLayerDef& def = c.layers[l];
        for (const AnimatorTransition& t : def.transitions) {
            Rule rule{-1, def.FindState(t.to), {}, t.exitTime, t.canTransitionToSelf};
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
                    continue;
                }
                rule.conditions.push_back(
                    {p, cond.mode, cond.threshold,
                     c.parameters[static_cast<size_t>(p)].type == AnimatorParameterType::Trigger});
            }
            if (ok) layers_[l].rules.push_back(std::move(rule));
        }
    }
    EnterDefaults();
}

void Animator::EnterDefaults() {
    if (!controller_) return;
    for (size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorLayerDef& def = controller_->layers[l];
        int state = def.FindState(def.defaultState);
        if (state < 0 && !def.states.empty()) {
            Log::Error("animator " + controller_->name + ": unknown default state \"" + def.defaultState +
                       "\"");
            state = 0;
        }
        Enter(layers_[l], state, 0);
    }
}

float Animator::StateLength(const AnimatorLayerDef& def, int state) const {
    if (state < 0) return 0;
    const ClipRef& clip = def.states[static_cast<size_t>(state)].clip;
    return clip ? clip->length : 1.0f;
}

void Animator::Enter(Layer& layer, int state, float normalized) {
    layer.state = state;
    size_t index = static_cast<size_t>(&layer - layers_.data());
    float length = StateLength(controller_->layers[index], state);
    layer.elapsed = normalized * length;
    float t = layer.elapsed;
    const ClipRef& clip =
        state >= 0 ? controller_->layers[index].states[static_cast<size_t>(state)].clip : nullptr;
    if (clip && clip->wrapMode == AnimationWrapMode::Loop && length > 0) t = std::fmod(t, length);
    layer.cursor.Restart(t);
    ++layer.serial;
}

// ---------------------------------------------------------------- parameters

int Animator::Parameter(std::string_view name, const char* call) const {
    int p = controller_ ? controller_->FindParameter(name) : -1;
    if (p < 0)
        Log::Warning(std::string("Animator.") + call + ": " + gameObject().name() + " has no parameter \"" +
                     std::string(name) + "\"");
    return p;
}

void Animator::Set(std::string_view name, float value, const char* call) {
    int p = Parameter(name, call);
    if (p >= 0) values_[static_cast<size_t>(p)] = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    Set(name, static_cast<float>(value), "SetInteger");
}
void Animator::SetBool(std::string_view name, bool value) { Set(name, value ? 1.0f : 0.0f, "SetBool"); }
void Animator::SetFloat(std::string_view name, float value) { Set(name, value, "SetFloat"); }
void Animator::SetTrigger(std::string_view name) { Set(name, 1, "SetTrigger"); }
void Animator::ResetTrigger(std::string_view name) { Set(name, 0, "ResetTrigger"); }

int Animator::GetInteger(std::string_view name) const {
    int p = Parameter(name, "GetInteger");
    return p < 0 ? 0 : static_cast<int>(values_[static_cast<size_t>(p)]);
}
bool Animator::GetBool(std::string_view name) const {
    int p = Parameter(name, "GetBool");
    return p >= 0 && values_[static_cast<size_t>(p)] != 0;
}
float Animator::GetFloat(std::string_view name) const {
    int p = Parameter(name, "GetFloat");
    return p < 0 ? 0.0f : values_[static_cast<size_t>(p)];
}
bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// ---------------------------------------------------------------- queries

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount()) return info;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    if (l.state < 0) return info;
    const AnimatorLayerDef& def = controller_->layers[static_cast<size_t>(layer)];
    const AnimatorStateDef& s = def.states[static_cast<size_t>(l.state)];
    info.stateName = &s.name;
    info.length = StateLength(def, l.state);
    info.normalizedTime = info.length > 0 ? l.elapsed / info.length : 0.0f;
    info.loop = s.clip && s.clip->wrapMode == AnimationWrapMode::Loop;
    return info;
}

const std::string& Animator::currentStateName(int layer) const {
    return GetCurrentAnimatorStateInfo(layer).name();
}
float Animator::normalizedTime(int layer) const { return GetCurrentAnimatorStateInfo(layer).normalizedTime; }

void Animator::Play(std::string_view stateName, int layer, float normalized) {
    if (layer < 0 || layer >= layerCount()) {
        Log::Warning("Animator.Play: " + gameObject().name() + " has no layer " + std::to_string(layer));
        return;
    }
    int state = controller_->layers[static_cast<size_t>(layer)].FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator.Play: " + gameObject().name() + " has no state \"" + std::string(stateName) +
                     "\"");
        return;
    }
    Enter(layers_[static_cast<size_t>(layer)], state, normalized);
}

// ---------------------------------------------------------------- frame step

void Animator::OnEnable() {
    gameObject().engine().Service<AnimationSystem>().Add(*this);
    // Parameters stay as code left them; playback starts again from the default states.
    EnterDefaults();
}

void Animator::OnDisable() {
    if (auto* system = gameObject().engine().FindService<AnimationSystem>()) system->Remove(*this);
}

bool Animator::Holds(const Rule& rule, const Layer& layer) const {
    if (rule.from >= 0 && rule.from != layer.state) return false;
    if (rule.to == layer.state && !rule.toSelf) return false;
    for (const Condition& c : rule.conditions) {
        float v = values_[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::IfTrue:
                ok = v != 0;
                break;
            case AnimatorConditionMode::IfFalse:
                ok = v == 0;
                break;
        }
        if (!ok) return false;
    }
    if (rule.exitTime >= 0) {
        size_t index = static_cast<size_t>(&layer - layers_.data());
        float length = StateLength(controller_->layers[index], layer.state);
        if (length > 0 && layer.elapsed / length < rule.exitTime) return false;
    }
    return true;
}

void Animator::AdvanceAnimation(float dt) {
    if (!controller_ || !isActiveAndEnabled()) return;
    // An event handler may swap the controller; the clips being stepped stay alive meanwhile.
    const AnimatorControllerRef keep = controller_;
    const unsigned generation = generation_;
    for (size_t l = 0; l < layers_.size(); ++l) {
        Layer& layer = layers_[l];
        for (const Rule& rule : layer.rules) {
            if (!Holds(rule, layer)) continue;
            for (const Condition& c : rule.conditions)
                if (c.trigger) values_[static_cast<size_t>(c.parameter)] = 0;  // a trigger is used up
            Enter(layer, rule.to, 0);
            break;
        }
        if (layer.state < 0) continue;
        const AnimatorStateDef& state = keep->layers[l].states[static_cast<size_t>(layer.state)];
        const float delta = dt * speed * state.speed;
        const bool loop = state.clip && state.clip->wrapMode == AnimationWrapMode::Loop;
        crossed_.clear();
        layer.cursor.Advance(state.clip.get(), delta, loop, false, [this](const AnimationEvent& e) {
            crossed_.push_back(&e);
            return true;
        });
        layer.elapsed += delta;
        const unsigned serial = layer.serial;
        for (const AnimationEvent* e : crossed_) {
            if (generation_ != generation || layers_[l].serial != serial || !isActiveAndEnabled()) break;
            if (gameObject().SendMessage(e->method, e->argument) == 0)
                Log::Warning("animation event " + e->method + " of state " + state.name + " on " +
                             gameObject().name() + " has no receiver");
        }
        if (generation_ != generation || !isActiveAndEnabled()) break;
    }
}

}  // namespace vrpg
