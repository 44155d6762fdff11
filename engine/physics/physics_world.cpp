#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape_tests.h"

namespace vrpg {

PhysicsWorld::PhysicsWorld(Engine& engine) {
    engine.AddPhaseHook(FramePhase::Physics, [this] { UpdateTriggers(); });
}

uint64_t PhysicsWorld::Key(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

bool PhysicsWorld::Alive(uint32_t slot, uint32_t generation) const {
    return slot < slots_.size() && slots_[slot].collider && slots_[slot].generation == generation;
}

void PhysicsWorld::Register(Collider& c) {
    if (c.world_ == this) return;
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        shapes_.emplace_back();
        shapeInputs_.emplace_back();
        shapeKept_.push_back(0);
        bounds_.emplace_back();
        owners_.push_back(nullptr);
        trigger_.push_back(0);
        inGrid_.push_back(0);
        gridCells_.emplace_back();
        liveFrame_.push_back(0);
    }
    shapeKept_[slot] = 0;
    slots_[slot].collider = &c;
    c.world_ = this;
    c.slot_ = static_cast<int>(slot);
    ++colliderCount_;
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c.world_ != this || c.slot_ < 0) return;
    auto slot = static_cast<uint32_t>(c.slot_);
    slots_[slot].collider = nullptr;
    ++slots_[slot].generation;
    freeSlots_.push_back(slot);
    c.world_ = nullptr;
    c.slot_ = -1;
    --colliderCount_;
    // Leaving forgets every contact: no exit is sent for them.
    std::erase_if(contacts_, [slot](uint64_t k) { return (k >> 32) == slot || (k & 0xffffffffu) == slot; });
}

void PhysicsWorld::UpdateTriggers() {
    CollectContacts();
    DiffContacts();
    SendEvents();
}

void PhysicsWorld::CollectContacts() {
    live_.clear();
    ++frame_;
    bool anyTrigger = false;
    const size_t n = slots_.size();
    for (uint32_t i = 0; i < n; ++i) {
        // Each collider and then its object are asked for ahead, as the frame's updates do.
        if (i + kPrefetchAhead < n) Prefetch(slots_[i + kPrefetchAhead].collider);
        if (i + kPrefetchAhead / 2 < n)
            if (const Collider* ahead = slots_[i + kPrefetchAhead / 2].collider)
                Prefetch(&ahead->gameObject());
        Collider* c = slots_[i].collider;
        if (!c) continue;
        // Still registered but being destroyed: it leaves now, quietly.
        if (!c->isActiveAndEnabled()) {
            Unregister(*c);
            continue;
        }
        const WorldShape& shape = ShapeOf(i);
        live_.push_back(i);
        bounds_[i] = {shape.min, shape.max};
        owners_[i] = &c->gameObject();
        trigger_[i] = c->isTrigger;
        liveFrame_[i] = frame_;
        anyTrigger = anyTrigger || c->isTrigger;
    }
    found_.clear();
    if (!anyTrigger) return;
    BroadPhase();
    std::sort(found_.begin(), found_.end());
}

namespace {
// Cells of the ground grid: a crowd spread over x and z finds its neighbours in its own cells,
// where a sweep along one axis would look along a whole row.
constexpr float kCellSize = 4.0f;
// A shape over more cells than this (a wide trigger area) is tested against every shape instead.
constexpr int64_t kMaxCellsPerShape = 64;
constexpr float kGridReach = 1.0e6f;  // beyond this (or not a number) a shape is not gridded

int64_t CellOf(float v) { return static_cast<int64_t>(std::floor(v / kCellSize)); }
uint64_t CellKey(int64_t x, int64_t z) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}
bool Gridded(const Vector3& min, const Vector3& max) {
    return min.x >= -kGridReach && max.x <= kGridReach && min.z >= -kGridReach && max.z <= kGridReach &&
           min.x <= max.x && min.z <= max.z;
}
}  // namespace

void PhysicsWorld::TestPair(uint32_t a, uint32_t b) {
    if (!(trigger_[a] || trigger_[b]) || owners_[a] == owners_[b]) return;
    const Bounds& ab = bounds_[a];
    const Bounds& bb = bounds_[b];
    if (ab.min.x > bb.max.x || bb.min.x > ab.max.x || ab.min.z > bb.max.z || bb.min.z > ab.max.z ||
        ab.min.y > bb.max.y || bb.min.y > ab.max.y)
        return;
    // The shape test takes the pair lowest x first, as a sweep along x would meet them.
    if (bb.min.x < ab.min.x || (bb.min.x == ab.min.x && b < a)) std::swap(a, b);
    if (ShapesOverlap(shapes_[a], shapes_[b])) found_.push_back(Key(a, b));
}

void PhysicsWorld::UpdateGrid() {
    // Which slots' entries go: those no longer live, no longer gridded, or over other cells.
    bool anyLeaving = false;
    auto leave = [&](uint32_t slot) {
        inGrid_[slot] = 2;  // its entries are dropped below
        anyLeaving = true;
    };
    for (uint32_t slot = 0; slot < inGrid_.size(); ++slot)
        if (inGrid_[slot] && liveFrame_[slot] != frame_) leave(slot);
    joining_.clear();
    wide_.clear();
    for (uint32_t slot : live_) {
        const Bounds& b = bounds_[slot];
        bool gridded = Gridded(b.min, b.max);
        CellRange r{};
        if (gridded) {
            r = {CellOf(b.min.x), CellOf(b.max.x), CellOf(b.min.z), CellOf(b.max.z)};
            gridded = (r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1) <= kMaxCellsPerShape;
        }
        if (!gridded) {
            if (inGrid_[slot] == 1) leave(slot);
            wide_.push_back(slot);
            continue;
        }
        if (inGrid_[slot] == 1 && gridCells_[slot] == r) continue;
        if (inGrid_[slot] == 1) leave(slot);
        gridCells_[slot] = r;
        for (int64_t x = r.x0; x <= r.x1; ++x)
            for (int64_t z = r.z0; z <= r.z1; ++z) joining_.push_back({CellKey(x, z), slot});
    }
    if (anyLeaving) {
        std::erase_if(cells_, [this](const CellEntry& e) { return inGrid_[e.slot] == 2; });
        for (uint8_t& g : inGrid_)
            if (g == 2) g = 0;
    }
    if (joining_.empty()) return;
    auto order = [](const CellEntry& a, const CellEntry& b) {
        return a.cell < b.cell || (a.cell == b.cell && a.slot < b.slot);
    };
    std::sort(joining_.begin(), joining_.end(), order);
    for (const CellEntry& e : joining_) inGrid_[e.slot] = 1;
    merged_.resize(cells_.size() + joining_.size());
    std::merge(cells_.begin(), cells_.end(), joining_.begin(), joining_.end(), merged_.begin(), order);
    cells_.swap(merged_);
}

void PhysicsWorld::BroadPhase() {
    UpdateGrid();
    for (size_t i = 0; i < cells_.size();) {
        size_t end = i + 1;
        while (end < cells_.size() && cells_[end].cell == cells_[i].cell) ++end;
        for (size_t p = i; p < end; ++p)
            for (size_t q = p + 1; q < end; ++q) {
                uint32_t a = cells_[p].slot, b = cells_[q].slot;
                // Two shapes sharing several cells are tested in the first of them only.
                const CellRange& ar = gridCells_[a];
                const CellRange& br = gridCells_[b];
                if (CellKey(std::max(ar.x0, br.x0), std::max(ar.z0, br.z0)) == cells_[i].cell) TestPair(a, b);
            }
        i = end;
    }
    // The wide shapes against everything: each pair once.
    for (size_t w = 0; w < wide_.size(); ++w) {
        uint32_t a = wide_[w];
        for (uint32_t b : live_) {
            if (b == a) continue;
            bool bWide = std::binary_search(wide_.begin(), wide_.end(), b);
            if (bWide && b < a) continue;
            TestPair(a, b);
        }
    }
}

void PhysicsWorld::DiffContacts() {
    events_.clear();
    auto push = [this](uint64_t key, Phase phase) {
        auto a = static_cast<uint32_t>(key >> 32), b = static_cast<uint32_t>(key & 0xffffffffu);
        events_.push_back({a, b, slots_[a].generation, slots_[b].generation, phase});
    };
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < found_.size()) {
        if (j == found_.size() || (i < contacts_.size() && contacts_[i] < found_[j])) {
            push(contacts_[i++], Phase::Exit);
        } else if (i == contacts_.size() || found_[j] < contacts_[i]) {
            push(found_[j++], Phase::Enter);
        } else {
            push(found_[j++], Phase::Stay);
            ++i;
        }
    }
    contacts_.swap(found_);
}

void PhysicsWorld::SendEvents() {
    // Handlers may switch colliders off or on, or destroy objects: every event checks that
    // both its colliders are still the ones it was made for before each delivery.
    for (size_t e = 0; e < events_.size(); ++e) {
        Event ev = events_[e];
        if (!Alive(ev.a, ev.generationA) || !Alive(ev.b, ev.generationB)) continue;
        Deliver(*slots_[ev.a].collider, *slots_[ev.b].collider, ev.phase);
        if (!Alive(ev.a, ev.generationA) || !Alive(ev.b, ev.generationB)) continue;
        Deliver(*slots_[ev.b].collider, *slots_[ev.a].collider, ev.phase);
    }
}

void PhysicsWorld::Deliver(Collider& self, Collider& other, Phase phase) {
    // A handler that tears the scene down at once (an immediate scene load) frees both
    // objects; stop as soon as either is gone.
    std::weak_ptr<char> selfLife = self.gameObject().life(), otherLife = other.life();
    const auto& components = self.gameObject().components();
    // A handler may add components; those join from the next contact on.
    size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component* c = components[i].get();
        switch (phase) {
            case Phase::Enter:
                Engine::Guarded(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
                break;
            case Phase::Stay:
                Engine::Guarded(*c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
                break;
            case Phase::Exit:
                Engine::Guarded(*c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
                break;
        }
        if (selfLife.expired() || otherLife.expired()) return;
    }
}

bool PhysicsWorld::InContact(const Collider& a, const Collider& b) const {
    if (a.world_ != this || b.world_ != this) return false;
    uint64_t key = Key(static_cast<uint32_t>(a.slot_), static_cast<uint32_t>(b.slot_));
    return std::binary_search(contacts_.begin(), contacts_.end(), key);
}

bool PhysicsWorld::SolidFor(const Collider& c, const GameObject* except) {
    return !c.isTrigger && &c.gameObject() != except && c.isActiveAndEnabled();
}

const WorldShape& PhysicsWorld::ShapeOf(uint32_t slot) const {
    const Collider& c = *slots_[slot].collider;
    ShapeInputs now = c.shapeInputs();
    now.poseVersion = c.transform().worldVersion();
    ShapeInputs& was = shapeInputs_[slot];
    // Bit for bit: every member is four bytes, so there is no padding to compare.
    if (!shapeKept_[slot] || std::memcmp(&now, &was, sizeof now) != 0) {
        shapes_[slot] = c.worldShape();
        was = now;
        shapeKept_[slot] = 1;
    }
    return shapes_[slot];
}

bool PhysicsWorld::ShapesOverlapNow(const WorldShape& a, const WorldShape& b) { return ShapesOverlap(a, b); }

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                int layerMask, QueryTriggers triggers) const {
    float length = direction.magnitude();
    if (length < 1e-6f || !(maxDistance >= 0)) return std::nullopt;
    Vector3 dir = direction / length;
    std::optional<RaycastHit> best;
    float reach = maxDistance;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Collider* c = slots_[i].collider;
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!Layers::InMask(c->gameObject().layer, layerMask)) continue;
        if (c->isTrigger && triggers == QueryTriggers::Ignore) continue;
        RayShapeHit h;
        if (!RayHitsShape(ShapeOf(i), origin, dir, reach, h)) continue;
        if (best && h.distance >= best->distance) continue;
        best =
            RaycastHit{c, &c->gameObject(), &c->transform(), origin + dir * h.distance, h.normal, h.distance};
        reach = h.distance;
    }
    return best;
}

namespace Physics {
std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                  QueryTriggers triggers) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("Physics::Raycast: no engine is running");
        return std::nullopt;
    }
    return engine->Service<PhysicsWorld>().Raycast(origin, direction, maxDistance, layerMask, triggers);
}
}  // namespace Physics

}  // namespace vrpg
