#pragma once
// The engine: owns every object, runs the frame loop, routines, timed calls and scenes.
//
// One Engine::Step(dt) is one frame, in this order:
//   1 deliver finished async work   2 Start of new components   3 physics triggers
//   4 Update                         5 due timed calls            6 routines resume
//   7 animation                      8 LateUpdate                 9 end of frame: destroys, scene load
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/routine_memory.h"
#include "engine/core/scene.h"
#include "engine/core/slot_list.h"

namespace vrpg {

enum class FramePhase {
    Deliver,
    Start,
    Physics,
    Update,
    Timed,
    Routines,
    Animation,
    LateUpdate,
    EndOfFrame,
    Count
};

struct EngineConfig {
    float frameStep = 1.0f / 60.0f;
    uint64_t seed = 1;
};

struct RoutineState;

// A timed call: runs in due order, ties in the order the calls were (re)scheduled.
struct InvokeKey {
    double due;
    uint64_t seq;
    bool operator<(const InvokeKey& o) const { return due < o.due || (due == o.due && seq < o.seq); }
};
struct InvokeEntry {
    Ref<Component> target;
    const Component* owner;
    GameObject* object;  // the owner's object, which lists it
    std::string method;
    InvokeKey key;
    float rate;
};

// A service that keeps what it derived from some objects (physics: its colliders' shapes and
// whether they take part) hears here when that may have gone out of date, so that it need not
// read every object every frame. It marks the objects it keeps with GameObject::SetWatchTag.
class ObjectWatcher {
  public:
    // The object's world pose may have changed.
    virtual void OnWatchedMoved(GameObject& o) = 0;
    // Its being active in the hierarchy or its being destroyed changed, or one of its
    // components is being destroyed.
    virtual void OnWatchedStateChanged(GameObject& o) = 0;

  protected:
    ~ObjectWatcher() = default;
};

class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; null when none exists.
    static Engine* Current() { return current_; }
    // The running engine's deltaTime() in one load, as a crowd's updates ask it each frame; 0
    // when none exists.
    static float CurrentDeltaTime() { return currentDeltaTime_; }

    // Frame loop.
    void Step() { Step(config_.frameStep); }
    void Step(float dt);
    void RunFrames(int frames);
    // Steps whole frames of the fixed step until at least `seconds` of real time passed.
    void RunSeconds(float seconds);
    float frameStep() const { return config_.frameStep; }
    void SetFrameStep(float dt) { config_.frameStep = dt; }

    // Time.
    float time() const { return static_cast<float>(clock_); }
    // Game time kept in double, so that waits of whole frames land on the frame they name.
    double preciseTime() const { return clock_; }
    double preciseUnscaledTime() const { return unscaledClock_; }
    float deltaTime() const { return deltaTime_; }
    float unscaledTime() const { return static_cast<float>(unscaledClock_); }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    int64_t frameCount() const { return frameCount_; }

    RandomStream& random() { return random_; }

    // Objects.
    GameObject* NewObject(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);
    // The first live object with the tag, in creation order.
    GameObject* FindWithTag(std::string_view tag) const {
        if (tag.size() == foundTagSize_ &&
            (tag.empty() || std::memcmp(tag.data(), lastTag_, tag.size()) == 0))
            return lastFound_;
        return FindWithTagSlow(tag);
    }
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view nameOrPath) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (c && Visible(*c, includeInactive))
                if (auto* t = ComponentCast<T>(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && Visible(*c, includeInactive))
                if (auto* t = ComponentCast<T>(*c)) out.push_back(t);
        return out;
    }
    // Every live object in creation order (for front ends and tests).
    std::vector<GameObject*> AllObjects() const;
    size_t objectCount() const { return objects_.size(); }

    // Scenes.
    SceneRegistry& scenes() { return scenes_; }
    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    int activeSceneIndex() const { return activeSceneIndex_; }
    const std::string& activeSceneName() const { return activeSceneName_; }
    // Counts scene loads, so a service can tell what the current scene set from what an old one did.
    int sceneSerial() const { return sceneSerial_; }
    // Applies a load at once (start-up, tests); in-game code uses LoadScene. Asked for inside a
    // frame, it is logged and applied at the frame's end instead, as LoadScene would be: the frame
    // is still walking the objects the load would free.
    void LoadSceneNow(int buildIndex);
    void LoadSceneNow(std::string_view name);

    // Extension points for engine subsystems.
    void AddPhaseHook(FramePhase phase, std::function<void()> hook);
    // One watcher per engine; null stops the calls.
    void SetObjectWatcher(ObjectWatcher* watcher) { watcher_ = watcher; }
    // Whether a component that overrides OnTriggerStay was ever added, so physics can skip
    // the stay deliveries nobody hears.
    bool anyHearsTriggerStay() const { return hearsTriggerStay_; }
    template <class T>
    T& Service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end()) return static_cast<ServiceHolder<T>*>(it->second)->value;
        auto holder = std::make_unique<ServiceHolder<T>>(*this);
        T& ref = holder->value;
        services_.emplace(std::type_index(typeid(T)), holder.get());
        serviceStore_.push_back(std::move(holder));
        return ref;
    }
    template <class T>
    T* FindService() {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : &static_cast<ServiceHolder<T>*>(it->second)->value;
    }

    // Routines and timed calls (components call these through their own methods).
    RoutineHandle StartRoutine(Component& owner, Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(const Component& owner, std::string_view name);
    void StopAllRoutines(const Component& owner);
    bool RoutineRunning(unsigned id) const;
    void Invoke(Component& owner, std::string_view method, float delay, float rate);
    void CancelInvoke(const Component& owner, std::string_view method);
    bool IsInvoking(const Component& owner, std::string_view method) const;

    // Internal plumbing used by objects, components and routines.
    void OnComponentAttached(Component& c);
    void OnActiveChanged(GameObject& root, bool wasActive);
    void OnTagChanged(GameObject& o, const std::string& oldTag);
    void OnEnabledChanged(Component& c, bool on);
    RoutineState* FindRoutine(unsigned id) const;
    void AwaitRoutine(RoutineState& waiter, unsigned target);
    void StartNested(RoutineState& parent, Routine::Handle child);
    // A routine suspends on `wait` (until `wakeTime` on the clock the wait counts by).
    void Suspend(RoutineState& r, RoutineWait wait, double wakeTime = 0);
    RoutineWait WaitOf(const RoutineState& r) const;
    bool building() const { return building_ > 0; }
    void OnReparented(GameObject& o);
    void NoteWatchedMoved(GameObject& o) {
        if (watcher_) watcher_->OnWatchedMoved(o);
    }
    void NoteWatchedState(GameObject& o);

    // Runs one component callback. An exception is logged and ends only that callback, so one
    // faulty component cannot stop the others' work in the frame (routines already do this).
    template <class F>
    static void Guarded(const Component& c, const char* callback, F&& call) {
        try {
            call();
        } catch (...) {
            ReportCallbackException(c, callback);
        }
    }

  private:
    struct ServiceBase {
        virtual ~ServiceBase() = default;
    };
    template <class T>
    struct ServiceHolder : ServiceBase {
        explicit ServiceHolder(Engine& e) : value(e) {}
        T value;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };
    struct PendingLoad {
        int index = -1;
        std::string name;
        std::shared_ptr<AsyncOperation> op;
    };

    static void ReportCallbackException(const Component& c, const char* callback);
    static bool Visible(const Component& c, bool includeInactive);
    // Started, enabled, not being destroyed, on a live object: two compares, as the frame
    // asks it of every component with a callback.
    static bool ShouldRun(const Component& c) { return c.flags_.Runs() && c.object_->flags_.Live(); }
    struct UpdateEntry;
    static bool ShouldRun(const UpdateEntry& e);
    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunUpdates(bool late);
    template <class List, class Call>
    void Walk(const List& list, Call call);
    void RunInvokes();
    void RunRoutines();
    void EndOfFrame();
    void Resume(RoutineState& r);
    void FinishRoutine(RoutineState& r);
    void StopRoutineState(RoutineState& r);
    void MarkDone(RoutineState& r);
    RoutineState& AddRoutine(Routine::Handle handle, const Component& owner);
    void SweepRoutines();
    void StopObjectWork(GameObject& o);
    void EraseInvoke(InvokeEntry& e);
    void EraseInvokesOf(const Component& owner, std::string_view method);
    void ForgetRoutines(GameObject& o);
    void Wake(std::vector<Component*>& batch);
    void QueueStart(Component& c);
    void BeginBuild() { ++building_; }
    void EndBuild();
    void MarkDestroy(GameObject& o);
    void DestroyNow(std::vector<GameObject*> roots);
    void FreeObjects();
    void CollectSubtree(GameObject& o, std::vector<GameObject*>& out);
    void CollectBatch(GameObject& o, std::vector<GameObject*>& out);
    bool RequestLoad(int index, std::string name, std::shared_ptr<AsyncOperation> op);
    void Disable(Component& c);
    void EndComponent(Component& c);
    void ApplyLoad(const PendingLoad& load);
    void AdvanceAsyncLoads();

    static inline Engine* current_ = nullptr;
    static inline float currentDeltaTime_ = 0;  // current_'s deltaTime_, kept with it
    EngineConfig config_;
    double clock_ = 0, unscaledClock_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
    int64_t frameCount_ = 0;
    bool inFrame_ = false;
    RandomStream random_;

    // Creation order. The engine owns the objects listed here (freed in FreeObjects).
    SlotList<GameObject, &GameObject::objectSlot_> objects_;
    std::vector<GameObject*> freed_;  // destroyed this frame, deleted by FreeObjects
    // Creation order; the per-phase lists hold only the components whose class has that callback.
    SlotList<Component, &Component::slot_> components_;
    // An updater listed with its object (a component never changes object), so the walk
    // reads what decides a call from one array and two places it can ask for ahead.
    struct UpdateEntry {
        Component* item = nullptr;
        GameObject* object = nullptr;
        UpdateEntry() = default;
        explicit UpdateEntry(Component* c) : item(c), object(&c->gameObject()) {}
    };
    SlotList<Component, &Component::updateSlot_, UpdateEntry> updaters_;
    SlotList<Component, &Component::lateUpdateSlot_, UpdateEntry> lateUpdaters_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> buildBatch_;
    int building_ = 0;
    ObjectWatcher* watcher_ = nullptr;
    bool hearsTriggerStay_ = false;
    unsigned nextObjectId_ = 1;
    using TagList = SlotList<GameObject, &GameObject::tagSlot_>;
    std::unordered_map<std::string, TagList, StringHash, std::equal_to<>> tagIndex_;
    // Many components look the same tag up every frame; keys are never erased, so the
    // list a key maps to stays put and can be remembered. The tag is kept by value, in place,
    // so that comparing it reads no other memory (a literal's length is known where it is
    // inlined, which makes the compare a couple of word compares); a longer tag is not kept.
    // No tag is this long: the size kept while nothing is remembered.
    static constexpr size_t kNoTag = ~size_t{0};
    static constexpr size_t kKeptTagSize = 32;
    mutable char lastTag_[kKeptTagSize] = {};
    mutable size_t lastTagSize_ = kNoTag;
    mutable const TagList* lastTagList_ = nullptr;  // set whenever lastTagSize_ is not kNoTag
    bool IsLastTag(std::string_view tag) const {
        return tag.size() == lastTagSize_ &&
               (tag.empty() || std::memcmp(tag.data(), lastTag_, tag.size()) == 0);
    }
    // Inline for the common case, the tag looked up last (often every component every frame).
    const TagList& FindTagList(std::string_view tag) const {
        return IsLastTag(tag) ? *lastTagList_ : FindTagListSlow(tag);
    }
    // An empty list for a tag nobody has.
    const TagList& FindTagListSlow(std::string_view tag) const;
    GameObject* FindWithTagSlow(std::string_view tag) const;
    // What FindWithTag found for the remembered tag, kept while `foundTagSize_` is the
    // remembered tag's size (kNoTag: nothing kept). Everything that can change the answer
    // forgets it: an object made or freed, a tag set, an object's being active in the
    // hierarchy or its being destroyed changed; so does remembering another tag.
    void FindsMayChange() { foundTagSize_ = kNoTag; }
    mutable size_t foundTagSize_ = kNoTag;
    mutable GameObject* lastFound_ = nullptr;

    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    bool needsFree_ = false;

    // Ordered by due time, then by when they were (re)scheduled: the order they run in.
    std::map<InvokeKey, InvokeEntry> invokes_;
    uint64_t invokeSeq_ = 0;

    // Every routine in the order it was started, with what the routine phase reads of it each
    // frame: the walk passes routines waiting on another routine or on seconds not yet up
    // without touching their state. Freed routines leave holes (null), squeezed out once they
    // make up half the list.
    struct RoutineSlot {
        std::unique_ptr<RoutineState> state;
        void* frame = nullptr;        // the coroutine's frame, asked for ahead of its resume
        const void* owner = nullptr;  // the component it resumes into, asked for likewise
        double wakeTime = 0;
        RoutineWait wait = RoutineWait::None;
    };
    std::vector<RoutineSlot> routineSlots_;
    size_t routineHoles_ = 0;
    std::vector<RoutineState*> routinesDone_;  // finished or stopped, freed at the frame's end
    // Nodes from the routine pools: a nested routine started on every step costs no heap trip.
    std::unordered_map<unsigned, RoutineState*, std::hash<unsigned>, std::equal_to<unsigned>,
                       RoutineAllocator<std::pair<const unsigned, RoutineState*>>>
        routineById_;
    unsigned nextRoutineId_ = 1;

    SceneRegistry scenes_;
    int activeSceneIndex_ = -1;
    std::string activeSceneName_;
    int sceneSerial_ = 0;
    bool hasPendingLoad_ = false;
    PendingLoad pendingLoad_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    std::vector<PendingLoad> asyncRequests_;

    std::vector<std::function<void()>> hooks_[static_cast<int>(FramePhase::Count)];
    std::unordered_map<std::type_index, ServiceBase*> services_;
    std::vector<std::unique_ptr<ServiceBase>> serviceStore_;  // creation order
};

// Free functions on the running engine, as game code writes them.
GameObject* NewObject(std::string name, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
GameObject* Find(std::string_view nameOrPath);
void LoadScene(int buildIndex);
void LoadScene(std::string_view name);

namespace Time {
inline float time() { return Engine::Current()->time(); }
inline float deltaTime() { return Engine::CurrentDeltaTime(); }
inline float unscaledTime() { return Engine::Current()->unscaledTime(); }
inline float unscaledDeltaTime() { return Engine::Current()->unscaledDeltaTime(); }
inline float timeScale() { return Engine::Current()->timeScale(); }
inline void SetTimeScale(float scale) { Engine::Current()->SetTimeScale(scale); }
inline int64_t frameCount() { return Engine::Current()->frameCount(); }
}  // namespace Time

inline GameObject* FindWithTag(std::string_view tag) { return Engine::Current()->FindWithTag(tag); }

}  // namespace vrpg
