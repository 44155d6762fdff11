#include "engine/core/engine.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/core/routine_state.h"

namespace vrpg {

namespace {
// A due time counts as reached within a microsecond, so float frame steps that add up to a
// wait land on that frame rather than the next.
bool Due(double due, double now) { return now + 1e-6 >= due; }

// Starts that keep making starters, or destroy callbacks that keep destroying, are repeated
// within their phase until none is left; this many rounds means a runaway, not a design.
constexpr int kRunawayRounds = 10000;

std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown";
    }
}

// The components of an object as they are now: callbacks may add more while we walk.
std::vector<Component*> Snapshot(const GameObject& o) {
    std::vector<Component*> out;
    out.reserve(o.components().size());
    for (auto& c : o.components()) out.push_back(c.get());
    return out;
}
}  // namespace

void Engine::ReportCallbackException(const Component& c, const char* callback) {
    Log::Error(std::string(c.typeName()) + "." + callback + " on " + c.gameObject().name() +
               " ended by an exception: " + CurrentExceptionText());
}

Engine::Engine(EngineConfig config) : config_(config), random_(config.seed) {
    if (current_) Log::Warning("a second engine was created; the newest one is current");
    current_ = this;
    currentDeltaTime_ = deltaTime_;
}

Engine::~Engine() {
    // Routine frames first (they may hold handles), then objects, then services, whose
    // registries the objects' destructors still reach.
    for (RoutineSlot& slot : routineSlots_)
        if (slot.state && slot.state->handle) slot.state->handle.destroy();
    routineSlots_.clear();
    routinesDone_.clear();
    routineById_.clear();
    invokes_.clear();
    components_.Clear();
    updaters_.Clear();
    lateUpdaters_.Clear();
    tagIndex_.clear();
    lastTagList_ = nullptr;
    lastTagSize_ = kNoTag;
    foundTagSize_ = kNoTag;
    std::vector<GameObject*> all(objects_.begin(), objects_.end());
    objects_.Clear();
    for (GameObject* o : all)
        if (o) {
            o->freed_ = true;
            // Their routines and timed calls are gone: a destructor stopping its own finds none.
            o->routines_.clear();
            o->timedCalls_.clear();
        }
    for (GameObject* o : all) delete o;                       // in creation order
    while (!serviceStore_.empty()) serviceStore_.pop_back();  // newest first
    services_.clear();
    if (current_ == this) {
        current_ = nullptr;
        currentDeltaTime_ = 0;
    }
}

// ---------------------------------------------------------------- frame loop

void Engine::Step(float dt) {
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    if (current_ == this) currentDeltaTime_ = deltaTime_;
    clock_ += deltaTime_;
    unscaledClock_ += dt;
    ++frameCount_;
    inFrame_ = true;

    AdvanceAsyncLoads();
    RunHooks(FramePhase::Deliver);
    RunStarts();
    RunHooks(FramePhase::Start);
    RunHooks(FramePhase::Physics);
    RunUpdates(false);
    RunHooks(FramePhase::Update);
    RunInvokes();
    RunHooks(FramePhase::Timed);
    RunRoutines();
    RunHooks(FramePhase::Routines);
    RunHooks(FramePhase::Animation);
    RunUpdates(true);
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::EndOfFrame);
    EndOfFrame();
    inFrame_ = false;
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::RunSeconds(float seconds) {
    double target = unscaledClock_ + seconds - config_.frameStep * 0.001;
    while (unscaledClock_ < target) Step();
}

void Engine::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            list[i]();
        } catch (...) {
            Log::Error("a frame hook ended by an exception: " + CurrentExceptionText());
        }
    }
}

void Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    hooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

bool Engine::Visible(const Component& c, bool includeInactive) {
    if (c.flags_.destroyPending || c.object_->flags_.destroyPending) return false;
    return includeInactive || c.object_->flags_.activeInHierarchy;
}

void Engine::RunStarts() {
    // Starts may create components; those start in this same phase, once their creator returned.
    for (int round = 0; !startQueue_.empty(); ++round) {
        if (round == kRunawayRounds) {
            Log::Error("Start callbacks kept making components to start; the rest start next frame");
            return;
        }
        std::vector<Component*> queue;
        queue.swap(startQueue_);
        std::stable_sort(queue.begin(), queue.end(), [](Component* a, Component* b) {
            return a->executionOrder() < b->executionOrder();
        });
        for (Component* c : queue) {
            c->inStartQueue_ = false;
            if (c->flags_.started || c->object_->freed_ || c->flags_.destroyPending ||
                c->object_->flags_.destroyPending)
                continue;
            // Not enabled yet: queued again when it is first enabled.
            if (!c->flags_.awoken || !c->flags_.enabled || !c->object_->flags_.activeInHierarchy) continue;
            c->flags_.started = true;
            Guarded(*c, "Start", [c] { c->Start(); });
        }
    }
}

void Engine::RunUpdates(bool late) {
    if (late)
        Walk(lateUpdaters_, [](Component* c) { Guarded(*c, "LateUpdate", [c] { c->LateUpdate(); }); });
    else
        Walk(updaters_, [](Component* c) { Guarded(*c, "Update", [c] { c->Update(); }); });
}

bool Engine::ShouldRun(const UpdateEntry& e) { return e.item->flags_.Runs() && e.object->flags_.Live(); }

template <class List, class Call>
void Engine::Walk(const List& list, Call call) {
    // Only what was listed when the walk began: components added during it have not started,
    // and nothing leaves a list before the frame's end, so the first `n` entries stay put and
    // the look-ahead needs no bound check but in the last few. The entries are read again
    // after each call, which may have grown the list into new storage.
    constexpr size_t kAhead = kPrefetchAhead;
    const size_t n = list.extent();
    size_t i = 0;
    for (const size_t unchecked = n > kAhead ? n - kAhead : 0; i < unchecked; ++i) {
        const UpdateEntry& ahead = list.entry(i + kAhead);
        Prefetch(ahead.item);
        Prefetch(ahead.object);
        if (const UpdateEntry& e = list.entry(i); e.item && ShouldRun(e)) call(e.item);
    }
    for (; i < n; ++i)
        if (const UpdateEntry& e = list.entry(i); e.item && ShouldRun(e)) call(e.item);
}

// ---------------------------------------------------------------- objects

GameObject* Engine::NewObject(std::string name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name), nextObjectId_++);
    GameObject* o = obj.release();
    o->scene_ = sceneSerial_;
    objects_.PushBack(o);
    tagIndex_["Untagged"].PushBack(o);
    FindsMayChange();
    if (parent) o->transform().SetParent(parent, false);
    return o;
}

GameObject* Engine::Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) {
        Log::Error("Instantiate: the template is not set");
        return nullptr;
    }
    BeginBuild();
    GameObject* root = NewObject(prefab->name, parent);
    if (prefab->build) prefab->build(*root);
    EndBuild();
    return root;
}

GameObject* Engine::Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    if (!prefab) {
        Log::Error("Instantiate: the template is not set");
        return nullptr;
    }
    BeginBuild();
    GameObject* root = NewObject(prefab->name, parent);
    if (prefab->build) prefab->build(*root);
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    EndBuild();
    return root;
}

void Engine::EndBuild() {
    if (--building_ > 0) return;
    std::vector<Component*> batch;
    batch.swap(buildBatch_);
    Wake(batch);
}

void Engine::Wake(std::vector<Component*>& batch) {
    std::stable_sort(batch.begin(), batch.end(),
                     [](Component* a, Component* b) { return a->executionOrder() < b->executionOrder(); });
    std::vector<Ref<Component>> refs(batch.begin(), batch.end());
    for (auto& r : refs) {
        Component* c = r.get();
        if (!c || c->flags_.awoken || c->flags_.destroyPending) continue;
        if (!c->object_->flags_.Live()) continue;
        c->flags_.awoken = true;
        Guarded(*c, "Awake", [c] { c->Awake(); });
        if (!r) continue;  // the Awake tore its own scene down
        if (c->isActiveAndEnabled()) {
            Guarded(*c, "OnEnable", [c] { c->OnEnable(); });
            QueueStart(*c);
        }
    }
}

void Engine::QueueStart(Component& c) {
    if (c.flags_.started || c.inStartQueue_) return;
    c.inStartQueue_ = true;
    startQueue_.push_back(&c);
}

void Engine::OnComponentAttached(Component& c) {
    components_.PushBack(&c);
    if (c.callbacks_ & kCallsUpdate) updaters_.PushBack(&c);
    if (c.callbacks_ & kCallsLateUpdate) lateUpdaters_.PushBack(&c);
    if (c.callbacks_ & kCallsTriggerStay) hearsTriggerStay_ = true;
    if (building_ > 0) {
        buildBatch_.push_back(&c);
        return;
    }
    std::vector<Component*> one{&c};
    Wake(one);
}

void Engine::CollectSubtree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (Transform* c : o.transform().children()) CollectSubtree(c->gameObject(), out);
}

void Engine::OnActiveChanged(GameObject& root, bool wasActive) {
    // Recompute the subtree's in-hierarchy flags, then run the callbacks of what changed.
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<std::pair<GameObject*, bool>> changed;
    for (GameObject* o : subtree) {
        Transform* p = o->transform().parent();
        bool now = o->activeSelf_ && (!p || p->gameObject().flags_.activeInHierarchy);
        bool before = o == &root ? wasActive : o->flags_.activeInHierarchy;
        o->flags_.activeInHierarchy = now;
        if (now != before) {
            changed.emplace_back(o, now);
            NoteWatchedState(*o);
        }
    }
    if (!changed.empty()) FindsMayChange();
    if (changed.empty() || building_ > 0) return;
    // Callbacks may add components (those wake by themselves) or switch things again: walk
    // what was there, and check each one again before its call.
    bool on = changed.front().second;
    if (on) {
        std::vector<Component*> wake;
        std::vector<Ref<Component>> enable;
        for (auto& [o, now] : changed)
            for (auto& c : o->components_) {
                if (c->flags_.destroyPending) continue;
                if (!c->flags_.awoken)
                    wake.push_back(c.get());
                else if (c->flags_.enabled)
                    enable.emplace_back(c.get());
            }
        for (auto& r : enable) {
            Component* c = r.get();
            if (!c || c->flags_.destroyPending || !c->flags_.enabled || !c->object_->flags_.activeInHierarchy)
                continue;
            Guarded(*c, "OnEnable", [c] { c->OnEnable(); });
            QueueStart(*c);
        }
        Wake(wake);
    } else {
        for (auto& [o, now] : changed) {
            StopObjectWork(*o);
            std::vector<Ref<Component>> disable;
            for (auto& c : o->components_)
                if (c->flags_.awoken && c->flags_.enabled && !c->flags_.destroyPending)
                    disable.emplace_back(c.get());
            for (auto& r : disable)
                if (Component* c = r.get()) Disable(*c);
        }
    }
}

void Engine::OnEnabledChanged(Component& c, bool on) {
    if (!c.flags_.awoken || !c.object_->flags_.activeInHierarchy || c.flags_.destroyPending) return;
    if (on) {
        Guarded(c, "OnEnable", [&c] { c.OnEnable(); });
        QueueStart(c);
    } else {
        Disable(c);
    }
}

void Engine::Disable(Component& c) {
    Guarded(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Engine::EndComponent(Component& c) {
    // Marked first, so that a destroy started from inside these callbacks cannot run them again.
    c.ended_ = true;
    Guarded(c, "OnDestroy", [&c] { c.OnDestroy(); });
}

void Engine::NoteWatchedState(GameObject& o) {
    if (watcher_ && o.watchTag_) watcher_->OnWatchedStateChanged(o);
}

void Engine::OnReparented(GameObject& o) {
    // Put under an object on its way out (a child made in an OnDestroy, say): it goes with it,
    // rather than outliving its parent.
    Transform* p = o.transform().parent();
    if (p && p->gameObject().flags_.destroyPending && !o.flags_.destroyPending) MarkDestroy(o);
}

void Engine::OnTagChanged(GameObject& o, const std::string& oldTag) {
    FindsMayChange();
    auto it = tagIndex_.find(oldTag);
    if (it != tagIndex_.end()) it->second.Remove(&o);
    auto& list = tagIndex_[o.tag()];
    // Usually an object just built, newer than everything listed: it goes at the end.
    GameObject* last = nullptr;
    for (size_t i = list.extent(); i > 0 && !last; --i) last = list[i - 1];
    if (!last || last->id_ < o.id_)
        list.PushBack(&o);
    else
        list.Insert(&o, [](GameObject* a, GameObject* b) { return a->id_ < b->id_; });
}

const Engine::TagList& Engine::FindTagListSlow(std::string_view tag) const {
    // A tag nobody has yet is not remembered: its list may come to exist.
    static const TagList kNone;
    auto it = tagIndex_.find(tag);
    if (it == tagIndex_.end()) return kNone;
    if (tag.size() > kKeptTagSize) return it->second;
    if (!tag.empty()) std::memcpy(lastTag_, tag.data(), tag.size());
    lastTagSize_ = tag.size();
    lastTagList_ = &it->second;
    foundTagSize_ = kNoTag;
    return it->second;
}

GameObject* Engine::FindWithTagSlow(std::string_view tag) const {
    const TagList& list = FindTagList(tag);
    GameObject* found = nullptr;
    for (GameObject* o : list)
        if (o && o->flags_.Live()) {
            found = o;
            break;
        }
    if (IsLastTag(tag)) {
        lastFound_ = found;
        foundTagSize_ = lastTagSize_;
    }
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    const TagList& list = FindTagList(tag);
    out.reserve(list.size());
    for (GameObject* o : list)
        if (o && o->flags_.Live()) out.push_back(o);
    return out;
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (GameObject* o : objects_) {
        if (!o || !o->flags_.Live() || o->name_ != first) continue;
        if (slash == std::string_view::npos) return o;
        if (o->transform().parent()) continue;  // a path starts at a root object
        Transform* t = o->transform().Find(nameOrPath.substr(slash + 1));
        if (t && t->gameObject().flags_.Live()) return &t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (GameObject* o : objects_)
        if (o && !o->freed_) out.push_back(o);
    return out;
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    object->transform().root().gameObject().persistent_ = true;
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->flags_.destroyPending) return;
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<GameObject>(object), clock_ + delay});
        return;
    }
    MarkDestroy(*object);
    destroyQueue_.push_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->flags_.destroyPending) return;
    component->flags_.destroyPending = true;
    NoteWatchedState(*component->object_);
    StopAllRoutines(*component);
    CancelInvoke(*component, {});
    componentDestroyQueue_.push_back(component);
}

void Engine::MarkDestroy(GameObject& o) {
    std::vector<GameObject*> subtree;
    CollectSubtree(o, subtree);
    FindsMayChange();
    for (GameObject* g : subtree) {
        g->flags_.destroyPending = true;
        NoteWatchedState(*g);
        StopObjectWork(*g);
    }
}

void Engine::StopObjectWork(GameObject& o) {
    // The object's own routines, oldest first; stopping one starts nothing, but index anyway.
    for (size_t i = 0; i < o.routines_.size(); ++i) {
        RoutineState* r = o.routines_[i];
        if (!r->stopped && !r->finished) StopRoutineState(*r);
    }
    if (o.flags_.destroyPending)
        while (!o.timedCalls_.empty()) EraseInvoke(*o.timedCalls_.back());
}

void Engine::EndOfFrame() {
    // One pass, in the order they were asked for; a zero delay adds nothing to this list.
    size_t kept = 0;
    for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
        if (Due(delayedDestroys_[i].due, clock_)) {
            if (GameObject* o = delayedDestroys_[i].object.get()) Destroy(o, 0);
        } else {
            if (kept != i) delayedDestroys_[kept] = std::move(delayedDestroys_[i]);
            ++kept;
        }
    }
    delayedDestroys_.resize(kept);
    // Destroy callbacks may destroy more; keep going until nothing is queued.
    for (int round = 0; !destroyQueue_.empty() || !componentDestroyQueue_.empty(); ++round) {
        if (round == kRunawayRounds) {
            Log::Error("destroy callbacks kept destroying more; the rest is destroyed next frame");
            break;
        }
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps) {
            if (c->object_->flags_.destroyPending || c->ended_) continue;  // goes with its object
            if (c->flags_.awoken && c->flags_.enabled && c->object_->flags_.activeInHierarchy) Disable(*c);
            if (c->flags_.awoken && !c->ended_) EndComponent(*c);
        }
        for (Component* c : comps) {
            if (c->object_->flags_.destroyPending) continue;
            GameObject& o = *c->object_;
            components_.Remove(c);
            updaters_.Remove(c);
            lateUpdaters_.Remove(c);
            std::erase(startQueue_, c);
            c->ExpireComponent();
            EraseInvokesOf(*c, {});
            std::erase_if(o.components_, [c](auto& p) { return p.get() == c; });
        }
        std::vector<GameObject*> roots;
        roots.swap(destroyQueue_);
        if (!roots.empty()) DestroyNow(std::move(roots));
    }
    FreeObjects();

    if (hasPendingLoad_) {
        PendingLoad load = std::move(pendingLoad_);
        hasPendingLoad_ = false;
        ApplyLoad(load);
    }
    SweepRoutines();
}

void Engine::CollectBatch(GameObject& o, std::vector<GameObject*>& out) {
    if (o.freed_) return;
    if (!o.inDestroyBatch_) {
        o.inDestroyBatch_ = true;
        out.push_back(&o);
    }
    for (Transform* c : o.transform().children()) CollectBatch(c->gameObject(), out);
}

void Engine::DestroyNow(std::vector<GameObject*> roots) {
    // Each object once, however many of its ancestors were destroyed too.
    std::vector<GameObject*> all;
    auto collect = [&] {
        for (GameObject* r : roots) CollectBatch(*r, all);
    };
    collect();
    // Every destroy callback runs before anything is freed. What the callbacks put under the
    // batch (a child made in an OnDestroy) goes with it, its own callbacks run in a next round.
    for (size_t done = 0, round = 0; done < all.size(); ++round) {
        size_t end = all.size();
        if (round == size_t(kRunawayRounds))
            Log::Error("destroy callbacks kept making children under what they destroy; freed unannounced");
        if (round < size_t(kRunawayRounds)) {
            for (size_t i = done; i < end; ++i) {
                GameObject* o = all[i];
                if (!o->flags_.destroyPending) {
                    o->flags_.destroyPending = true;
                    NoteWatchedState(*o);
                    FindsMayChange();
                }
                StopObjectWork(*o);
                for (Component* c : Snapshot(*o))
                    if (c->flags_.awoken && c->flags_.enabled && o->flags_.activeInHierarchy && !c->ended_)
                        Disable(*c);
            }
            for (size_t i = done; i < end; ++i)
                for (Component* c : Snapshot(*all[i]))
                    if (c->flags_.awoken && !c->ended_) EndComponent(*c);
        }
        done = end;
        collect();
    }
    // Off whatever parent is staying (a root's, or one a callback moved an object under): each
    // such parent drops its leaving children in one pass.
    std::vector<Transform*> staying;
    for (GameObject* o : all)
        if (Transform* p = o->transform().parent(); p && !p->gameObject().inDestroyBatch_)
            staying.push_back(p);
    std::sort(staying.begin(), staying.end());
    staying.erase(std::unique(staying.begin(), staying.end()), staying.end());
    for (Transform* p : staying)
        std::erase_if(p->children_, [](Transform* c) { return c->gameObject().inDestroyBatch_; });
    for (GameObject* o : all) {
        if (o->freed_) continue;
        o->freed_ = true;
        o->ExpireObject();
        for (auto& c : o->components_) c->ExpireComponent();
        auto it = tagIndex_.find(o->tag());
        if (it != tagIndex_.end()) it->second.Remove(o);
        FindsMayChange();
        // Calls made on it after its work was stopped go with it.
        while (!o->timedCalls_.empty()) EraseInvoke(*o->timedCalls_.back());
        ForgetRoutines(*o);
        freed_.push_back(o);
    }
    needsFree_ = true;
}

void Engine::FreeObjects() {
    if (!needsFree_) return;
    needsFree_ = false;
    // A scene torn down at once (LoadSceneNow) may free objects still queued for destroy.
    std::erase_if(destroyQueue_, [](GameObject* o) { return o->freed_; });
    std::erase_if(componentDestroyQueue_, [](Component* c) { return c->object_->freed_; });
    std::erase_if(startQueue_, [](Component* c) { return c->object_->freed_; });
    // A load applied at once frees what was waiting for the end of the frame.
    std::erase_if(destroyQueue_, [](GameObject* o) { return o->freed_; });
    // Only what was freed is touched, in creation order as the objects were made.
    std::vector<GameObject*> freed;
    freed.swap(freed_);
    std::sort(freed.begin(), freed.end(), [](GameObject* a, GameObject* b) { return a->id_ < b->id_; });
    for (GameObject* o : freed)
        for (auto& c : o->components_) {
            components_.Remove(c.get());
            updaters_.Remove(c.get());
            lateUpdaters_.Remove(c.get());
        }
    // Children are freed together with their roots; detach them first so no freed
    // object is left pointing at another.
    for (GameObject* o : freed) o->transform().children_.clear();
    for (GameObject* o : freed) objects_.Remove(o);
    for (GameObject* o : freed) delete o;
}

// ---------------------------------------------------------------- scenes

void Engine::LoadScene(int buildIndex) { RequestLoad(buildIndex, {}, nullptr); }
void Engine::LoadScene(std::string_view name) { RequestLoad(-1, std::string(name), nullptr); }

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    asyncRequests_.push_back({buildIndex, {}, op});
    return op;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    asyncRequests_.push_back({-1, std::string(name), op});
    return op;
}

void Engine::AdvanceAsyncLoads() {
    // Progress climbs over a few frames to 0.9; the load itself is applied at the end of a frame.
    for (size_t i = 0; i < asyncRequests_.size();) {
        auto& req = asyncRequests_[i];
        req.op->progress = std::min(0.9f, req.op->progress + 0.3f);
        // Two loads started together apply one after the other, a frame apart.
        if (req.op->progress >= 0.9f && req.op->allowSceneActivation &&
            RequestLoad(req.index, req.name, req.op)) {
            asyncRequests_.erase(asyncRequests_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

bool Engine::RequestLoad(int index, std::string name, std::shared_ptr<AsyncOperation> op) {
    if (hasPendingLoad_) return false;  // the first request of a frame wins
    hasPendingLoad_ = true;
    pendingLoad_ = {index, std::move(name), std::move(op)};
    return true;
}

void Engine::LoadSceneNow(int buildIndex) {
    if (inFrame_) {
        Log::Warning("LoadSceneNow inside a frame: scene " + std::to_string(buildIndex) +
                     " loads at the frame's end");
        RequestLoad(buildIndex, {}, nullptr);
        return;
    }
    ApplyLoad({buildIndex, {}, nullptr});
}

void Engine::LoadSceneNow(std::string_view name) {
    if (inFrame_) {
        Log::Warning("LoadSceneNow inside a frame: scene " + std::string(name) + " loads at the frame's end");
        RequestLoad(-1, std::string(name), nullptr);
        return;
    }
    ApplyLoad({-1, std::string(name), nullptr});
}

void Engine::ApplyLoad(const PendingLoad& load) {
    const SceneInfo* info = load.index >= 0 ? scenes_.ByIndex(load.index) : scenes_.ByName(load.name);
    // What the old scene's destroy callbacks make belongs to the old scene and goes too.
    for (int round = 0;; ++round) {
        std::vector<GameObject*> roots;
        for (GameObject* o : objects_)
            if (o && !o->freed_ && !o->transform().parent() && !o->persistent_) roots.push_back(o);
        if (roots.empty()) break;
        if (round == kRunawayRounds) {
            Log::Error("the old scene's destroy callbacks kept making objects; some stay");
            break;
        }
        DestroyNow(std::move(roots));
    }
    FreeObjects();

    ++sceneSerial_;
    activeSceneIndex_ = info ? info->buildIndex : load.index;
    activeSceneName_ = info ? info->name : load.name;
    BeginBuild();
    if (info && info->build) {
        info->build();
    } else {
        Log::Error("scene not found: " + (load.index >= 0 ? std::to_string(load.index) : load.name));
        if (scenes_.fallback()) scenes_.fallback()(load.index, load.name);
    }
    EndBuild();
    if (load.op) {
        load.op->progress = 1.0f;
        load.op->isDone = true;
    }
}

// ---------------------------------------------------------------- timed calls

void Engine::Invoke(Component& owner, std::string_view method, float delay, float rate) {
    if (!owner.methods().Has(method)) {
        Log::Error(std::string("Invoke: ") + owner.typeName() + " has no method named " +
                   std::string(method));
        return;
    }
    InvokeKey key{clock_ + std::max(0.0f, delay), invokeSeq_++};
    auto it = invokes_
                  .emplace(key, InvokeEntry{Ref<Component>(&owner), &owner, owner.object_,
                                            std::string(method), key, rate})
                  .first;
    owner.object_->timedCalls_.push_back(&it->second);
}

void Engine::EraseInvoke(InvokeEntry& e) {
    auto& list = e.object->timedCalls_;
    auto at = std::find(list.begin(), list.end(), &e);
    if (at != list.end()) {
        *at = list.back();
        list.pop_back();
    }
    invokes_.erase(e.key);  // last: this frees `e`
}

void Engine::EraseInvokesOf(const Component& owner, std::string_view method) {
    auto& list = owner.object_->timedCalls_;
    // Backwards, as an erase moves the last entry into the hole.
    for (size_t i = list.size(); i > 0; --i) {
        InvokeEntry& e = *list[i - 1];
        if (e.owner == &owner && (method.empty() || e.method == method)) EraseInvoke(e);
    }
}

void Engine::CancelInvoke(const Component& owner, std::string_view method) { EraseInvokesOf(owner, method); }

bool Engine::IsInvoking(const Component& owner, std::string_view method) const {
    for (const InvokeEntry* e : owner.object_->timedCalls_)
        if (e->owner == &owner && e->target && (method.empty() || e->method == method)) return true;
    return false;
}

void Engine::RunInvokes() {
    // The earliest due call among those that existed when the phase began, again after each
    // call (a call may cancel or add others). Everything before the cursor was run or made in
    // this phase, so the walk never goes back over it.
    const uint64_t limit = invokeSeq_;
    InvokeKey cursor{-std::numeric_limits<double>::infinity(), 0};
    for (;;) {
        auto it = invokes_.lower_bound(cursor);
        while (it != invokes_.end() && it->first.seq >= limit && Due(it->first.due, clock_)) ++it;
        if (it == invokes_.end() || !Due(it->first.due, clock_)) return;
        cursor = it->first;
        InvokeEntry& entry = it->second;
        Ref<Component> target = entry.target;
        std::string method = entry.method;
        if (entry.rate > 0) {
            // At most one call per entry per frame: its new place is behind the cursor's limit.
            auto node = invokes_.extract(it);
            node.key() = InvokeKey{node.key().due + node.mapped().rate, invokeSeq_++};
            node.mapped().key = node.key();
            invokes_.insert(std::move(node));
        } else {
            EraseInvoke(entry);
        }
        if (Component* c = target.get())
            if (!c->flags_.destroyPending && !c->object_->flags_.destroyPending)
                Guarded(*c, "a timed call", [c, &method] { c->CallMethod(method); });
    }
}

// ---------------------------------------------------------------- routines

RoutineState& Engine::AddRoutine(Routine::Handle handle, const Component& owner) {
    auto state = std::make_unique<RoutineState>();
    RoutineState& s = *state;
    s.id = nextRoutineId_++;
    s.handle = handle;
    s.handle.promise().state = &s;
    s.ownerKey = &owner;
    s.slot = static_cast<unsigned>(routineSlots_.size());
    routineById_[s.id] = &s;
    routineSlots_.push_back({std::move(state), handle.address(), &owner, 0, RoutineWait::None});
    return s;
}

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    if (!owner.object_->flags_.Live() || owner.flags_.destroyPending) {
        Log::Warning(std::string("a routine of ") + owner.typeName() +
                     " was not started: its object is inactive");
        return {};
    }
    RoutineState& s = AddRoutine(routine.Release(), owner);
    s.owner = Ref<Component>(&owner);
    s.ownerObject = owner.object_;
    s.name = std::move(name);
    s.ownerObject->routines_.push_back(&s);
    unsigned id = s.id;
    Resume(s);
    return RoutineHandle{id};
}

void Engine::StartNested(RoutineState& parent, Routine::Handle child) {
    if (parent.stopped || parent.finished) {
        // A stopped caller (its object switched off or destroyed meanwhile) starts nothing more;
        // it is freed as soon as it suspends.
        child.destroy();
        return;
    }
    RoutineState& s = AddRoutine(child, *parent.ownerKey);
    s.owner = parent.owner;
    s.ownerObject = parent.ownerObject;
    s.parent = parent.id;
    s.nested = true;
    if (s.ownerObject) s.ownerObject->routines_.push_back(&s);
    parent.children.push_back(s.id);
    Suspend(parent, RoutineWait::None);
    Resume(s);
    if (!s.finished && !s.stopped) {
        Suspend(parent, RoutineWait::Routine);
        parent.awaiting = s.id;
        s.waiters.push_back(parent.id);
    }
}

void Engine::AwaitRoutine(RoutineState& waiter, unsigned target) {
    RoutineState* t = FindRoutine(target);
    Suspend(waiter, RoutineWait::Routine);
    waiter.awaiting = target;
    if (t) t->waiters.push_back(waiter.id);
}

RoutineWait Engine::WaitOf(const RoutineState& r) const { return routineSlots_[r.slot].wait; }

void Engine::Suspend(RoutineState& r, RoutineWait wait, double wakeTime) {
    RoutineSlot& slot = routineSlots_[r.slot];
    slot.wait = wait;
    slot.wakeTime = wakeTime;
    if (wait != RoutineWait::None) r.suspendedFrame = frameCount_;
}

void Engine::MarkDone(RoutineState& r) {
    routineSlots_[r.slot].wait = RoutineWait::None;  // the routine phase passes it by
    if (r.listedDone) return;
    r.listedDone = true;
    routinesDone_.push_back(&r);
}

RoutineState* Engine::FindRoutine(unsigned id) const {
    auto it = routineById_.find(id);
    return it == routineById_.end() ? nullptr : it->second;
}

bool Engine::RoutineRunning(unsigned id) const {
    RoutineState* r = FindRoutine(id);
    return r && !r->finished && !r->stopped;
}

void Engine::Resume(RoutineState& r) {
    if (r.finished || r.stopped) return;
    RoutineWait& wait = routineSlots_[r.slot].wait;
    // Only these waits hold a condition; dropping an empty one would cost a read of its line.
    if (wait == RoutineWait::Until || wait == RoutineWait::While) r.condition = nullptr;
    wait = RoutineWait::None;
    r.running = true;
    r.handle.resume();
    r.running = false;
    if (r.handle.done()) {
        FinishRoutine(r);
    } else if (r.stopped) {
        // Stopped while it ran (it deactivated its own object, say): free it now it is suspended.
        r.handle.destroy();
        r.handle = {};
    }
}

void Engine::FinishRoutine(RoutineState& r) {
    r.finished = true;
    MarkDone(r);
    if (r.handle) {
        r.handle.destroy();
        r.handle = {};
    }
    decltype(r.waiters) waiters;
    waiters.swap(r.waiters);
    for (unsigned w : waiters)
        if (RoutineState* p = FindRoutine(w);
            p && WaitOf(*p) == RoutineWait::Routine && p->awaiting == r.id) {
            p->awaiting = 0;
            Resume(*p);  // the caller goes on in the frame its callee ended
        }
}

void Engine::StopRoutineState(RoutineState& r) {
    if (r.stopped || r.finished) return;
    r.stopped = true;
    MarkDone(r);
    if (!r.running && r.handle) {
        r.handle.destroy();
        r.handle = {};
    }
    // A nested routine goes with its caller.
    for (size_t i = 0; i < r.children.size(); ++i)
        if (RoutineState* child = FindRoutine(r.children[i])) StopRoutineState(*child);
    // Whoever waited on a stopped routine goes on, as if it had ended.
    decltype(r.waiters) waiters;
    waiters.swap(r.waiters);
    for (unsigned w : waiters)
        if (RoutineState* p = FindRoutine(w);
            p && WaitOf(*p) == RoutineWait::Routine && p->awaiting == r.id) {
            p->awaiting = 0;
            Suspend(*p, RoutineWait::NextFrame);
        }
}

void Engine::StopRoutine(RoutineHandle handle) {
    if (RoutineState* r = FindRoutine(handle.id)) StopRoutineState(*r);
}

void Engine::StopRoutines(const Component& owner, std::string_view name) {
    const auto& list = owner.object_->routines_;
    for (size_t i = 0; i < list.size(); ++i) {
        RoutineState& r = *list[i];
        if (r.ownerKey == &owner && !r.nested && r.name == name) StopRoutineState(r);
    }
}

void Engine::StopAllRoutines(const Component& owner) {
    const auto& list = owner.object_->routines_;
    for (size_t i = 0; i < list.size(); ++i) {
        RoutineState& r = *list[i];
        if (r.ownerKey == &owner) StopRoutineState(r);
    }
}

void Engine::ForgetRoutines(GameObject& o) {
    // Its work was stopped when it was marked for destroying and nothing starts on it since,
    // so this stops nothing; it keeps a routine from ever resuming into a freed component.
    for (size_t i = 0; i < o.routines_.size(); ++i)
        if (RoutineState* r = o.routines_[i]; !r->stopped && !r->finished) StopRoutineState(*r);
    for (RoutineState* r : o.routines_) r->ownerObject = nullptr;
    o.routines_.clear();
}

namespace {
// Whether a routine waiting so may go on now; a wait on another routine ends only when that
// one does, which resumes the waiter itself.
bool MayGoOn(RoutineWait wait, double wakeTime, double clock, double unscaledClock) {
    switch (wait) {
        case RoutineWait::NextFrame:
        case RoutineWait::Until:
        case RoutineWait::While:
            return true;
        case RoutineWait::Seconds:
            return Due(wakeTime, clock);
        case RoutineWait::SecondsRealtime:
            return Due(wakeTime, unscaledClock);
        case RoutineWait::Routine:
        case RoutineWait::None:
            break;
    }
    return false;
}
}  // namespace

void Engine::RunRoutines() {
    // Routines started during the walk are not reached: they already ran to their first wait.
    // Resumes may append to the list, so entries are read by index each time.
    const size_t n = routineSlots_.size();
    for (size_t i = 0; i < n; ++i) {
        // Most entries are passed by, so the ones that will resume are asked for further ahead:
        // their state and frame, and the first two lines of the component the routine works
        // on, all named by the entry itself.
        if (i + kPrefetchAhead < n) {
            const RoutineSlot& ahead = routineSlots_[i + kPrefetchAhead];
            if (MayGoOn(ahead.wait, ahead.wakeTime, clock_, unscaledClock_)) {
                const char* owner = static_cast<const char*>(ahead.owner);
                Prefetch(ahead.state.get());
                Prefetch(ahead.frame);
                Prefetch(owner);
                Prefetch(owner + 64);
            }
        }
        const RoutineWait wait = routineSlots_[i].wait;
        if (!MayGoOn(wait, routineSlots_[i].wakeTime, clock_, unscaledClock_)) continue;
        RoutineState& r = *routineSlots_[i].state;
        // No routine outlives its component (see ForgetRoutines), so its owner needs no asking.
        if (r.finished || r.stopped || r.running || r.suspendedFrame >= frameCount_) continue;
        bool ready = true;
        if (wait == RoutineWait::Until) ready = r.condition && r.condition();
        if (wait == RoutineWait::While) ready = !r.condition || !r.condition();
        if (ready) Resume(r);
    }
}

void Engine::SweepRoutines() {
    if (routinesDone_.empty()) return;
    size_t kept = 0;
    for (RoutineState* r : routinesDone_) {
        if (r->running) {  // stopped from inside itself: freed once it has suspended
            routinesDone_[kept++] = r;
            continue;
        }
        if (r->handle) {
            r->handle.destroy();
            r->handle = {};
        }
        routineById_.erase(r->id);
        if (r->ownerObject) std::erase(r->ownerObject->routines_, r);
        if (r->nested)
            if (RoutineState* p = FindRoutine(r->parent)) std::erase(p->children, r->id);
        routineSlots_[r->slot] = RoutineSlot{};
        ++routineHoles_;
    }
    routinesDone_.resize(kept);
    if (routineHoles_ > 16 && routineHoles_ * 2 > routineSlots_.size()) {
        size_t out = 0;
        for (RoutineSlot& slot : routineSlots_) {
            if (!slot.state) continue;
            slot.state->slot = static_cast<unsigned>(out);
            if (&routineSlots_[out] != &slot) routineSlots_[out] = std::move(slot);
            ++out;
        }
        routineSlots_.resize(out);
        routineHoles_ = 0;
    }
}

// ---------------------------------------------------------------- free functions

namespace {
Engine& E() { return *Engine::Current(); }
}  // namespace

GameObject* NewObject(std::string name, Transform* parent) { return E().NewObject(std::move(name), parent); }
GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return E().Instantiate(prefab, parent); }
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    return E().Instantiate(prefab, position, rotation, parent);
}
void Destroy(GameObject* object, float delay) { E().Destroy(object, delay); }
void Destroy(Component* component) { E().Destroy(component); }
void DontDestroyOnLoad(GameObject* object) { E().DontDestroyOnLoad(object); }
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    return E().FindGameObjectsWithTag(tag);
}
GameObject* Find(std::string_view nameOrPath) { return E().Find(nameOrPath); }
void LoadScene(int buildIndex) { E().LoadScene(buildIndex); }
void LoadScene(std::string_view name) { E().LoadScene(name); }

}  // namespace vrpg
