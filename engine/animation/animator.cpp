/*
 * Runs a controller's layers as state machines. Code writes parameters, all held as floats in
 * values_; each animation step then checks the rules of every unsettled layer, enters the target
 * of the first that holds, advances the clip and sends the events it crossed. Event handlers may
 * call back into this object, so generation_ marks a change of controller and each layer's serial
 * a newly entered state, and the step compares both before it goes on.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

namespace {
// name() returns a reference, so the "no state" case needs a string that outlives the call.
const std::string kNoState;
}

const std::string& AnimatorStateInfo::name() const { return stateName ? *stateName : kNoState; }

Animator::~Animator() {
    // Removing twice is harmless: if OnDisable has already left the system, the slot is negative
    // and Remove returns at once.
    if (auto* system = gameObject().engine().FindService<AnimationSystem>()) system->Remove(*this);
}

// ---------------------------------------------------------------- controller

void Animator::SetController(AnimatorControllerRef controller) {
    // Counted even for null or the same controller again, so an event loop running further up the
    // stack always notices.
    ++generation_;
    // Names are resolved once per controller, so the per-frame rule checks compare numbers only.
    rules_ = controller ? gameObject().engine().Service<AnimatorRuleCache>().Rules(controller) : nullptr;
    if (!rules_) {
        // With no layers, layerCount() is 0, so Play and the state queries stop at their range
        // check before they would read the null rules_.
        values_.Assign(0, 0);
        layers_.Assign(0, {});
        return;
    }
    const AnimatorController& c = *rules_->controller;
    values_.Assign(c.parameters.size(), 0);
    for (size_t p = 0; p < c.parameters.size(); ++p) values_[p] = c.parameters[p].defaultValue;
    layers_.Assign(rules_->layers.size(), {});
    EnterDefaults();
}

const AnimatorControllerRef& Animator::controller() const {
    static const AnimatorControllerRef kNone;
    return rules_ ? rules_->controller : kNone;
}

// Restarts every layer but leaves the parameters alone; SetController resets those itself
// beforehand.
void Animator::EnterDefaults() {
    if (!rules_) return;
    for (size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorRules::Layer& def = rules_->layers[l];
        if (def.defaultUnknown)
            Log::Error("animator " + rules_->controller->name + ": unknown default state \"" +
                       rules_->controller->layers[l].defaultState + "\"");
        Enter(l, def.defaultState, 0);
    }
}

// Starts a state from the given point, even if the layer is already in it. A negative state leaves
// the layer with nothing to play. Clearing settled makes the next step check the rules again.
void Animator::Enter(size_t index, int state, float normalized) {
    Layer& layer = layers_[index];
    layer.state = state;
    layer.settled = false;
    float t = 0;
    if (state >= 0) {
        const AnimatorRules::State& s = rules_->StateOf(rules_->layers[index], state);
        layer.elapsed = normalized * s.length;
        t = layer.elapsed;
        // elapsed keeps the whole plays while the cursor needs a place inside the clip. Entering a
        // looping 2 second clip at 2.25 gives an elapsed time of 4.5 and a cursor at 0.5.
        if (s.loop && s.length > 0) t = std::fmod(t, s.length);
    } else {
        layer.elapsed = 0;
    }
    layer.cursor.Restart(t);
    ++layer.serial;
}

// ---------------------------------------------------------------- parameters

int Animator::Parameter(std::string_view name, const char* call) const {
    // Gives -1 after a warning that names the public call, so callers must test the index before
    // using it. Without a controller every name is unknown.
    int p = rules_ ? rules_->controller->FindParameter(name) : -1;
    if (p < 0)
        Log::Warning(std::string("Animator.") + call + ": " + gameObject().name() + " has no parameter \"" +
                     std::string(name) + "\"");
    return p;
}

void Animator::Set(std::string_view name, float value, const char* call) {
    int p = Parameter(name, call);
    if (p >= 0) Change(p, value);
}

void Animator::Change(int parameter, float value) {
    float& v = values_[static_cast<size_t>(parameter)];
    // Writing the same value every frame is common and must not unsettle the layers, or their
    // rules would be checked again each step for nothing.
    if (v == value) return;
    v = value;
    for (Layer& layer : layers_) layer.settled = false;  // any layer's rules may read it
}

// Kept as a float like the other types; whole numbers are exact up to 16777216.
void Animator::SetInteger(std::string_view name, int value) {
    Set(name, static_cast<float>(value), "SetInteger");
}
void Animator::SetBool(std::string_view name, bool value) { Set(name, value ? 1.0f : 0.0f, "SetBool"); }
void Animator::SetFloat(std::string_view name, float value) { Set(name, value, "SetFloat"); }
// The 1 stays until a rule that tests the trigger is followed or ResetTrigger clears it, so it can
// wait several steps.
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
    return rules_ && rules_->controller->FindParameter(name) >= 0;
}

// ---------------------------------------------------------------- queries

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // A bad layer index, or a layer without a state, gives the blank info, for which IsName is
    // false.
    if (layer < 0 || layer >= layerCount()) return info;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    if (l.state < 0) return info;
    const AnimatorRules::State& s = rules_->StateOf(rules_->layers[static_cast<size_t>(layer)], l.state);
    info.stateName = s.name;
    info.length = s.length;
    // Not wrapped for loops: 3 seconds into a 2 second clip gives 1.5. A zero length gives 0
    // instead of dividing by it.
    info.normalizedTime = info.length > 0 ? l.elapsed / info.length : 0.0f;
    info.loop = s.loop;
    return info;
}

const std::string& Animator::currentStateName(int layer) const {
    // The reference is to the string the info points at, not into the temporary info itself.
    return GetCurrentAnimatorStateInfo(layer).name();
}
float Animator::normalizedTime(int layer) const { return GetCurrentAnimatorStateInfo(layer).normalizedTime; }

void Animator::Play(std::string_view stateName, int layer, float normalized) {
    if (layer < 0 || layer >= layerCount()) {
        Log::Warning("Animator.Play: " + gameObject().name() + " has no layer " + std::to_string(layer));
        return;
    }
    // rules_ cannot be null here, since a valid layer index means a controller is set.
    int state = rules_->controller->layers[static_cast<size_t>(layer)].FindState(stateName);
    if (state < 0) {
        Log::Warning("Animator.Play: " + gameObject().name() + " has no state \"" + std::string(stateName) +
                     "\"");
        return;
    }
    Enter(static_cast<size_t>(layer), state, normalized);
}

// ---------------------------------------------------------------- frame step

void Animator::OnEnable() {
    gameObject().engine().Service<AnimationSystem>().Add(*this, *this);
    // Parameters stay as code left them; playback starts again from the default states.
    EnterDefaults();
}

void Animator::OnDisable() {
    if (auto* system = gameObject().engine().FindService<AnimationSystem>()) system->Remove(*this);
}

// True when the rule may fire now: the from state matches, all its conditions hold and its exit
// time has been reached. A rule with no conditions depends on the other two alone. A negative from
// matches any state.
bool Animator::Holds(const AnimatorRules::Rule& rule, const AnimatorRules::Layer& def,
                     const Layer& layer) const {
    if (rule.from >= 0 && rule.from != layer.state) return false;
    // Without this, an any-state rule whose conditions stay true would enter its own target again
    // at each check and hold the clip at its start.
    if (rule.to == layer.state && !rule.toSelf) return false;
    const AnimatorRules::Condition* c = rules_->conditions.data() + rule.firstCondition;
    for (const AnimatorRules::Condition* end = c + rule.conditionCount; c != end; ++c) {
        float v = values_[static_cast<size_t>(c->parameter)];
        bool ok = false;
        switch (c->mode) {
            case AnimatorConditionMode::Equals:
                ok = v == c->threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v != c->threshold;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c->threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c->threshold;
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
    // A negative exit time means none was asked for. With 0.9 on a 2 second clip the rule waits
    // until about 1.8 seconds of clip time; with a zero length or no current state there is
    // nothing to wait for.
    if (rule.exitTime >= 0 && layer.state >= 0) {
        float length = rules_->StateOf(def, layer.state).length;
        if (length > 0 && layer.elapsed / length < rule.exitTime) return false;
    }
    return true;
}

// Rules are tried in order and at most one is followed, so a layer changes state through rules
// once per step at most; the new state's own rules wait for the next step.
void Animator::Follow(size_t index, const AnimatorRules::Layer& def) {
    Layer& layer = layers_[index];
    const AnimatorRules::Rule* rule = rules_->rules.data() + def.firstRule;
    for (const AnimatorRules::Rule* end = rule + def.ruleCount; rule != end; ++rule) {
        if (!Holds(*rule, def, layer)) continue;
        // Triggers are cleared only when their rule is followed. Layers are stepped in order, so a
        // later layer already sees the trigger as 0 in this step.
        const AnimatorRules::Condition* c = rules_->conditions.data() + rule->firstCondition;
        for (const AnimatorRules::Condition* ce = c + rule->conditionCount; c != ce; ++c)
            if (c->trigger) Change(c->parameter, 0);  // a trigger is used up
        Enter(index, rule->to, 0);
        return;
    }
    // Reached only when no rule held. A state with timed rules stays unsettled, because its
    // elapsed time can make one hold without any parameter changing.
    layer.settled = layer.state < 0 || !rules_->StateOf(def, layer.state).timedRules;
}

void Animator::AdvanceAnimation(float dt) {
    if (!rules_ || !isActiveAndEnabled()) return;
    const AnimatorRules& rules = *rules_;
    for (size_t l = 0; l < layers_.size(); ++l) {
        Layer& layer = layers_[l];
        const AnimatorRules::Layer& def = rules.layers[l];
        // Rules come before the clip moves, so a parameter set since the last step takes effect
        // before any more of the old state plays.
        if (!layer.settled) Follow(l, def);
        if (layer.state < 0) continue;
        const AnimatorRules::State& state = rules.StateOf(def, layer.state);
        // Both speeds multiply: a dt of 0.02 at animator speed 2 and state speed 0.5 moves the
        // clip by 0.02.
        const float delta = dt * speed * state.speed;
        // Events are gathered first and sent once the cursor and elapsed time are up to date, so a
        // handler sees the finished step and can call Play without disturbing the advance.
        CrossedEvents crossed;
        layer.cursor.Advance(state.clip, delta, state.loop, false, [&crossed](const AnimationEvent& e) {
            crossed.Add(e);
            return true;
        });
        layer.elapsed += delta;
        if (crossed.empty()) continue;
        // An event handler may swap the controller; its rules and clips stay alive meanwhile.
        const std::shared_ptr<const AnimatorRules> keep = rules_;
        const unsigned generation = generation_;
        const unsigned serial = layer.serial;
        for (const AnimationEvent* e : crossed.all()) {
            // Tested before each event, since the one before may have changed things. The
            // generation must come first: a new controller can have fewer layers, and layers_[l]
            // might not exist.
            if (generation_ != generation || layers_[l].serial != serial || !isActiveAndEnabled()) break;
            if (gameObject().SendMessage(e->method, e->argument) == 0)
                Log::Warning("animation event " + e->method + " of state " + *state.name + " on " +
                             gameObject().name() + " has no receiver");
        }
        // After a controller change the rules reference and the layer count belong to the old one,
        // and keep is about to release it, so the remaining layers are left. A handler that only
        // entered another state ends this layer's events, not the whole step.
        if (generation_ != generation || !isActiveAndEnabled()) break;
    }
}

}  // namespace vrpg
