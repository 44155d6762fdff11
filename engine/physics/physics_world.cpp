#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape_tests.h"

namespace vrpg {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    engine.AddPhaseHook(FramePhase::Physics, [this] { UpdateTriggers(); });
    engine.SetObjectWatcher(this);
    settingWritesSeen_ = detail::colliderSettingWrites;
}

PhysicsWorld::~PhysicsWorld() { engine_.SetObjectWatcher(nullptr); }

uint64_t PhysicsWorld::Key(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

bool PhysicsWorld::Alive(uint32_t slot, uint32_t generation) const {
    return slot < slots_.size() && slots_[slot].collider && slots_[slot].generation == generation;
}

void PhysicsWorld::Queue(uint32_t slot) {
    if (queued_[slot]) return;
    queued_[slot] = 1;
    queue_.push_back(slot);
}

void PhysicsWorld::QueueObject(const GameObject& o) {
    for (uint32_t s = o.watchTag() - 1; s != kNoSlot; s = nextOnObject_[s]) Queue(s);
}

// The object's tag names its first registered collider; the others follow in nextOnObject_.
void PhysicsWorld::Link(uint32_t slot, GameObject& o) {
    uint32_t head = o.watchTag() - 1;
    nextOnObject_[slot] = head;
    o.SetWatchTag(slot + 1);
}

void PhysicsWorld::Unlink(uint32_t slot, GameObject& o) {
    uint32_t head = o.watchTag() - 1;
    if (head == slot) {
        o.SetWatchTag(nextOnObject_[slot] + 1);
        return;
    }
    for (uint32_t s = head; s != kNoSlot; s = nextOnObject_[s])
        if (nextOnObject_[s] == slot) {
            nextOnObject_[s] = nextOnObject_[slot];
            return;
        }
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
        live_.push_back(0);
        bounds_.emplace_back();
        owners_.push_back(nullptr);
        trigger_.push_back(0);
        inGrid_.push_back(0);
        gridCells_.emplace_back();
        queued_.push_back(0);
        fresh_.push_back(0);
        nextOnObject_.push_back(kNoSlot);
    }
    shapeKept_[slot] = 0;
    slots_[slot].collider = &c;
    c.world_ = this;
    c.slot_ = static_cast<int>(slot);
    ++colliderCount_;
    Link(slot, c.gameObject());
    Queue(slot);
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c.world_ != this || c.slot_ < 0) return;
    auto slot = static_cast<uint32_t>(c.slot_);
    Unlink(slot, c.gameObject());
    slots_[slot].collider = nullptr;
    ++slots_[slot].generation;
    freeSlots_.push_back(slot);
    c.world_ = nullptr;
    c.slot_ = -1;
    --colliderCount_;
    Queue(slot);  // the next phase takes it out of the grid
    // Leaving forgets every contact: no exit is sent for them.
    std::erase_if(contacts_, [slot](uint64_t k) { return (k >> 32) == slot || (k & 0xffffffffu) == slot; });
}

void PhysicsWorld::UpdateTriggers() {
    CollectContacts();
    DiffContacts();
    SendEvents();
}

void PhysicsWorld::CollectContacts() {
    // A setting written anywhere may have reshaped any collider: look at all of them.
    if (settingWritesSeen_ != detail::colliderSettingWrites) {
        settingWritesSeen_ = detail::colliderSettingWrites;
        for (uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].collider) Queue(i);
    }
    // In slot order, so that colliders found leaving free their slots in the order a walk over
    // every slot would.
    looking_.swap(queue_);
    queue_.clear();
    std::sort(looking_.begin(), looking_.end());
    joining_.clear();
    leaving_.clear();
    const size_t n = looking_.size();
    size_t freshCount = 0;
    for (size_t k = 0; k < n; ++k) {
        // Each collider and then its object are asked for ahead, as the frame's updates do.
        if (k + kPrefetchAhead < n) Prefetch(slots_[looking_[k + kPrefetchAhead]].collider);
        if (k + kPrefetchAhead / 2 < n)
            if (const Collider* ahead = slots_[looking_[k + kPrefetchAhead / 2]].collider)
                Prefetch(&ahead->gameObject());
        Refresh(looking_[k]);
        queued_[looking_[k]] = 0;
        fresh_[looking_[k]] = live_[looking_[k]];
        freshCount += live_[looking_[k]];
    }
    UpdateGrid();
    found_.clear();
    if (liveTriggers_ > 0) BroadPhase(freshCount);
    for (uint32_t slot : looking_) fresh_[slot] = 0;
}

namespace {
// Cells of the ground grid: a crowd spread over x and z finds its neighbours in its own cells,
// where a sweep along one axis would look along a whole row.
constexpr float kCellSize = 4.0f;
// A shape over more cells than this (a wide trigger area) is tested against every shape instead.
constexpr int64_t kMaxCellsPerShape = 64;
constexpr float kGridReach = 1.0e6f;  // beyond this (or not a number) a shape is not gridded
constexpr size_t kFewEntries = 64;    // a grid this small is never walked whole

int64_t CellOf(float v) { return static_cast<int64_t>(std::floor(v / kCellSize)); }
uint64_t CellKey(int64_t x, int64_t z) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}
bool Gridded(const Vector3& min, const Vector3& max) {
    return min.x >= -kGridReach && max.x <= kGridReach && min.z >= -kGridReach && max.z <= kGridReach &&
           min.x <= max.x && min.z <= max.z;
}
Vector3 Lowest(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Highest(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
// The first entry at or after `from` whose cell is not below `cell`: by steps that double, then
// by halves, so a cell a few entries on costs a few looks nearby.
template <class It>
It FirstAtOrAfter(It from, It end, uint64_t cell) {
    std::ptrdiff_t step = 1;
    It lo = from;
    while (end - lo > step && (lo + step)->cell < cell) {
        lo += step;
        step *= 2;
    }
    It hi = end - lo > step ? lo + step : end;
    return std::lower_bound(lo, hi, cell, [](const auto& e, uint64_t c) { return e.cell < c; });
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

void PhysicsWorld::LeaveGrid(uint32_t slot) {
    if (inGrid_[slot] != 1) return;
    inGrid_[slot] = 2;  // its entries are dropped in UpdateGrid
    leaving_.push_back(slot);
}

void PhysicsWorld::Refresh(uint32_t slot) {
    Collider* c = slots_[slot].collider;
    // Still registered but being destroyed or switched off without being told: it leaves
    // now, quietly.
    if (c && !c->isActiveAndEnabled()) {
        Unregister(*c);
        c = nullptr;
    }
    auto wide = std::lower_bound(wide_.begin(), wide_.end(), slot);
    bool inWide = wide != wide_.end() && *wide == slot;
    if (!c) {
        if (live_[slot] && trigger_[slot]) --liveTriggers_;
        live_[slot] = 0;
        trigger_[slot] = 0;
        LeaveGrid(slot);
        if (inWide) wide_.erase(wide);
        return;
    }
    const WorldShape& shape = ShapeOf(slot);
    bool trigger = c->isTrigger;
    if (live_[slot] && trigger_[slot]) --liveTriggers_;
    if (trigger) ++liveTriggers_;
    live_[slot] = 1;
    trigger_[slot] = trigger;
    bounds_[slot] = {shape.min, shape.max};
    owners_[slot] = &c->gameObject();
    const Bounds& b = bounds_[slot];
    bool gridded = Gridded(b.min, b.max);
    CellRange r{};
    if (gridded) {
        r = {CellOf(b.min.x), CellOf(b.max.x), CellOf(b.min.z), CellOf(b.max.z)};
        gridded = (r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1) <= kMaxCellsPerShape;
    }
    if (!gridded) {
        LeaveGrid(slot);
        if (!inWide) wide_.insert(wide, slot);
        return;
    }
    if (inWide) wide_.erase(wide);
    if (inGrid_[slot] == 1 && gridCells_[slot] == r) return;
    LeaveGrid(slot);
    gridCells_[slot] = r;
    for (int64_t x = r.x0; x <= r.x1; ++x)
        for (int64_t z = r.z0; z <= r.z1; ++z) joining_.push_back({CellKey(x, z), slot});
}

void PhysicsWorld::UpdateGrid() {
    if (!leaving_.empty()) {
        std::erase_if(cells_, [this](const CellEntry& e) { return inGrid_[e.slot] == 2; });
        for (uint32_t slot : leaving_) inGrid_[slot] = 0;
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

void PhysicsWorld::BroadPhase(size_t freshCount) {
    // When much of a crowd moved, one walk over the cells costs less than looking up the
    // cells of each that moved.
    const size_t entries = cells_.size() + wide_.size();
    if (entries > kFewEntries && freshCount * 4 > entries) {
        BroadPhaseAll();
        std::sort(found_.begin(), found_.end());
        return;
    }
    // Two shapes that both stand as they stood at the last phase overlap as they did then;
    // taken from the last phase's list, they are in order already.
    for (uint64_t key : contacts_)
        if (!fresh_[key >> 32] && !fresh_[key & 0xffffffffu]) found_.push_back(key);
    const auto kept = static_cast<std::ptrdiff_t>(found_.size());
    // Each pair with a fresh shape in it is tested once: from its fresh end, or from the lower
    // slot when both are fresh.
    auto skip = [this](uint32_t a, uint32_t b) { return b == a || (fresh_[b] && b < a); };
    asks_.clear();
    for (uint32_t a : looking_) {
        if (!fresh_[a]) continue;
        if (inGrid_[a] != 1) {  // wide: against everything
            for (uint32_t b = 0; b < live_.size(); ++b)
                if (live_[b] && !skip(a, b)) TestPair(a, b);
            continue;
        }
        const CellRange& ar = gridCells_[a];
        for (int64_t x = ar.x0; x <= ar.x1; ++x)
            for (int64_t z = ar.z0; z <= ar.z1; ++z) asks_.push_back({CellKey(x, z), a});
        for (uint32_t b : wide_)
            if (!skip(a, b)) TestPair(a, b);
    }
    // The cells asked for in key order, each found onwards from the last, so that the grid is
    // walked once rather than searched from the start for every cell.
    std::sort(asks_.begin(), asks_.end(), [](const CellEntry& p, const CellEntry& q) {
        return p.cell < q.cell || (p.cell == q.cell && p.slot < q.slot);
    });
    auto from = cells_.cbegin();
    for (const CellEntry& ask : asks_) {
        from = FirstAtOrAfter(from, cells_.cend(), ask.cell);
        const uint32_t a = ask.slot;
        const CellRange& ar = gridCells_[a];
        for (auto it = from; it != cells_.cend() && it->cell == ask.cell; ++it) {
            uint32_t b = it->slot;
            if (skip(a, b)) continue;
            // Two shapes sharing several cells are tested in the first of them only.
            const CellRange& br = gridCells_[b];
            if (CellKey(std::max(ar.x0, br.x0), std::max(ar.z0, br.z0)) == ask.cell) TestPair(a, b);
        }
    }
    // Each pair found here has a fresh end, so none of them is among those kept: sorting only
    // these and merging the two runs puts the list in order without sorting a whole crowd's
    // standing contacts every phase.
    std::sort(found_.begin() + kept, found_.end());
    if (kept == 0 || kept == static_cast<std::ptrdiff_t>(found_.size())) return;
    mergedPairs_.clear();
    std::merge(found_.begin(), found_.begin() + kept, found_.begin() + kept, found_.end(),
               std::back_inserter(mergedPairs_));
    found_.swap(mergedPairs_);
}

void PhysicsWorld::BroadPhaseAll() {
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
    for (uint32_t a : wide_)
        for (uint32_t b = 0; b < live_.size(); ++b) {
            if (b == a || !live_[b]) continue;
            if (b < a && std::binary_search(wide_.begin(), wide_.end(), b)) continue;
            TestPair(a, b);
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
        // A stay nobody overrides is heard by nobody. Asked per event: a handler may add one.
        if (ev.phase == Phase::Stay && !engine_.anyHearsTriggerStay()) continue;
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

const std::vector<uint32_t>& PhysicsWorld::Candidates(Vector3 min, Vector3 max,
                                                      std::vector<uint32_t>& out) const {
    out.clear();
    auto everything = [&]() -> const std::vector<uint32_t>& {
        out.clear();
        for (uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].collider) out.push_back(i);
        return out;
    };
    // The grid holds what the last phase saw; after a setting was written it may be stale
    // anywhere.
    if (settingWritesSeen_ != detail::colliderSettingWrites) return everything();
    // A hair wider, so that rounding in the caller's box cannot leave out a cell it touches.
    const float margin =
        1e-3f + 1e-5f * std::max({std::fabs(min.x), std::fabs(min.z), std::fabs(max.x), std::fabs(max.z)});
    min.x -= margin, min.z -= margin, max.x += margin, max.z += margin;
    if (!Gridded(min, max)) return everything();
    const int64_t x0 = CellOf(min.x), x1 = CellOf(max.x), z0 = CellOf(min.z), z1 = CellOf(max.z);
    // Looking up more cells than there are entries costs more than walking every collider.
    if ((x1 - x0 + 1) * (z1 - z0 + 1) > static_cast<int64_t>(cells_.size()) + 16) return everything();
    auto byCell = [](const CellEntry& e, uint64_t cell) { return e.cell < cell; };
    for (int64_t x = x0; x <= x1; ++x)
        for (int64_t z = z0; z <= z1; ++z) {
            uint64_t cell = CellKey(x, z);
            for (auto it = std::lower_bound(cells_.begin(), cells_.end(), cell, byCell);
                 it != cells_.end() && it->cell == cell; ++it)
                out.push_back(it->slot);
        }
    out.insert(out.end(), wide_.begin(), wide_.end());
    out.insert(out.end(), queue_.begin(), queue_.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                int layerMask, QueryTriggers triggers) const {
    float length = direction.magnitude();
    if (length < 1e-6f || !(maxDistance >= 0)) return std::nullopt;
    Vector3 dir = direction / length;
    std::optional<RaycastHit> best;
    float reach = maxDistance;
    // Whatever the ray can meet has bounds that cross the box around it; an endless ray
    // crosses too many cells and walks every collider.
    Vector3 end = origin + dir * (std::isfinite(maxDistance) ? maxDistance : kGridReach * 4);
    const std::vector<uint32_t>& near = Candidates(Lowest(origin, end), Highest(origin, end), rayScratch_);
    for (uint32_t i : near) {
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
