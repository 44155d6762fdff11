#pragma once
// The engine's physics service: the enabled colliders, their trigger contacts and ray casts.
//
// In the physics phase of every frame each enabled trigger on an active object is tested
// against every other enabled collider (colliders of one object never touch each other).
// Candidates come from a grid over the ground (x and z); both objects' components
// then hear, with the other collider as argument:
//   OnTriggerEnter  the frame a contact begins: by movement, or because a collider was
//                   enabled or an object activated inside the other's volume;
//   OnTriggerStay   every later frame while it lasts;
//   OnTriggerExit   the frame it ends because the shapes moved apart.
// A collider that is disabled, deactivated or destroyed simply leaves: its contacts are
// forgotten without an exit, and a fresh enable inside a volume enters again. Disabled
// components hear contacts too, so a handler can switch its own component back on.
//
// A still collider costs the phase nothing: the world keeps each collider's shape, bounds and
// grid cells, and looks again only at those the engine reports moved or switched (see
// ObjectWatcher), those registered or unregistered since, and, after any collider setting was
// written, at all of them.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/world_shape.h"

namespace vrpg {

class Engine;
class Collider;
class GameObject;

class PhysicsWorld final : public ObjectWatcher {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Colliders call these from their enable and disable callbacks.
    void Register(Collider& collider);
    void Unregister(Collider& collider);

    // The physics phase: finds this frame's contacts and sends the trigger callbacks.
    void UpdateTriggers();

    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                      QueryTriggers triggers) const;

    // Calls `visit(shape)` for every solid (non-trigger) collider of another object whose
    // shape, where it stands now, overlaps `probe`.
    // In slot order, as a walk over every collider would meet them.
    template <class F>
    void ForEachSolid(const WorldShape& probe, const GameObject* except, F&& visit) const {
        const std::vector<uint32_t>& near = Candidates(probe.min, probe.max, probeScratch_);
        for (uint32_t i : near) {
            const Collider* c = slots_[i].collider;
            if (!c || !SolidFor(*c, except)) continue;
            const WorldShape& shape = ShapeOf(i);
            if (BoundsOverlap(shape, probe) && ShapesOverlapNow(shape, probe)) visit(shape);
        }
    }

    void OnWatchedMoved(GameObject& o) override { QueueObject(o); }
    void OnWatchedStateChanged(GameObject& o) override { QueueObject(o); }

    int colliderCount() const { return colliderCount_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    // Whether the two colliders were in contact at the last physics phase.
    bool InContact(const Collider& a, const Collider& b) const;

  private:
    enum class Phase : uint8_t { Enter, Stay, Exit };
    struct Slot {
        Collider* collider = nullptr;
        uint32_t generation = 0;  // bumped when the slot is freed, so stale events are dropped
    };
    struct Event {
        uint32_t a, b;
        uint32_t generationA, generationB;
        Phase phase;
    };
    static constexpr uint32_t kNoSlot = ~0u;
    static bool SolidFor(const Collider& c, const GameObject* except);
    // The slots whose colliders may touch the box [min, max] now, ascending: those gridded in
    // its cells, the wide ones and those changed since the last phase; every registered slot
    // when the grid cannot tell.
    const std::vector<uint32_t>& Candidates(Vector3 min, Vector3 max, std::vector<uint32_t>& out) const;
    // Asks the next phase to look at the slot again.
    void Queue(uint32_t slot);
    void QueueObject(const GameObject& o);
    void Link(uint32_t slot, GameObject& o);
    void Unlink(uint32_t slot, GameObject& o);
    void Refresh(uint32_t slot);
    void LeaveGrid(uint32_t slot);
    // The slot's collider's shape where it stands now: the kept one while its inputs and its
    // object's world pose are unchanged.
    const WorldShape& ShapeOf(uint32_t slot) const;
    static bool ShapesOverlapNow(const WorldShape& a, const WorldShape& b);
    static uint64_t Key(uint32_t a, uint32_t b);
    bool Alive(uint32_t slot, uint32_t generation) const;
    void CollectContacts();
    void BroadPhase(size_t freshCount);  // only the pairs with a shape looked at again; sorted
    void BroadPhaseAll();                // every pair sharing a cell
    void UpdateGrid();                   // sorts in the entries that Refresh set joining
    void TestPair(uint32_t a, uint32_t b);
    void DiffContacts();
    void SendEvents();
    static void Deliver(Collider& self, Collider& other, Phase phase);

    Engine& engine_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    int colliderCount_ = 0;
    // By slot: each collider's shape and what it was made from, kept until those change.
    mutable std::vector<WorldShape> shapes_;
    mutable std::vector<ShapeInputs> shapeInputs_;
    mutable std::vector<uint8_t> shapeKept_;
    // Kept between frames, so a steady scene allocates nothing.
    struct Bounds {
        Vector3 min, max;
    };
    // The cells a gridded shape covers, inclusive.
    struct CellRange {
        int64_t x0, x1, z0, z1;
        bool operator==(const CellRange&) const = default;
    };
    // By slot: whether it took part at the last phase, and then what the pair tests read.
    std::vector<uint8_t> live_;
    std::vector<Bounds> bounds_;
    std::vector<const void*> owners_;
    std::vector<uint8_t> trigger_;
    int liveTriggers_ = 0;
    // By slot: whether its entries are in the grid (2: leaving this phase), the cells they cover.
    std::vector<uint8_t> inGrid_;
    std::vector<CellRange> gridCells_;
    std::vector<uint8_t> queued_;         // by slot: in queue_
    std::vector<uint8_t> fresh_;          // by slot: live and looked at again in this phase
    std::vector<uint32_t> queue_;         // slots to look at again at the next phase
    std::vector<uint32_t> looking_;       // scratch: the queue being worked through
    std::vector<uint32_t> nextOnObject_;  // by slot: the next registered collider of its object
    uint32_t settingWritesSeen_ = 0;
    mutable std::vector<uint32_t> rayScratch_, probeScratch_;
    struct CellEntry {
        uint64_t cell;
        uint32_t slot;
    };
    // Every gridded shape in each cell it covers, by cell then slot. Kept between frames: a
    // shape whose cells are the same as last frame keeps its entries, so a crowd that stands
    // or walks inside its cells costs no sorting.
    std::vector<CellEntry> cells_;
    std::vector<CellEntry> joining_, merged_;  // scratch for the entries that change
    std::vector<uint32_t> leaving_;            // scratch: slots whose entries go this phase
    std::vector<CellEntry> asks_;              // scratch: the cells a phase looks in, and for whom
    std::vector<uint32_t> wide_;               // live slots of shapes tested against all, in order
    std::vector<uint64_t> contacts_, found_;   // sorted pair keys: last frame's, this frame's
    std::vector<uint64_t> mergedPairs_;        // scratch: found_ put in order
    std::vector<Event> events_;
};

}  // namespace vrpg
