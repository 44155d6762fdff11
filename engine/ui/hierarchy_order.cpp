#include "engine/ui/hierarchy_order.h"

#include <vector>

#include "engine/core/engine.h"

namespace vrpg {
namespace {

void Chain(const GameObject& o, std::vector<const Transform*>& out) {
    out.clear();
    for (const Transform* t = &o.transform(); t; t = t->parent()) out.push_back(t);
}

void Visit(GameObject& o, bool includeInactive, const std::function<void(GameObject&)>& visit) {
    if (o.destroyPending() || (!includeInactive && !o.activeInHierarchy())) return;
    visit(o);
    // A visitor may add children; walk the ones there were.
    std::vector<Transform*> children = o.transform().children();
    for (Transform* c : children) Visit(c->gameObject(), includeInactive, visit);
}

}  // namespace

bool HierarchyBefore(const GameObject& a, const GameObject& b) {
    if (&a == &b) return false;
    thread_local std::vector<const Transform*> ca, cb;
    Chain(a, ca);
    Chain(b, cb);
    // Chains run leaf to root; walk them from the root down to where they part.
    auto ia = ca.rbegin(), ib = cb.rbegin();
    if (*ia != *ib) return (*ia)->gameObject().id() < (*ib)->gameObject().id();
    while (true) {
        auto na = std::next(ia), nb = std::next(ib);
        if (na == ca.rend()) return true;   // a is an ancestor of b
        if (nb == cb.rend()) return false;  // b is an ancestor of a
        if (*na != *nb) return (*na)->GetSiblingIndex() < (*nb)->GetSiblingIndex();
        ia = na;
        ib = nb;
    }
}

void ForEachInHierarchy(Engine& engine, bool includeInactive, const std::function<void(GameObject&)>& visit) {
    for (GameObject* o : engine.AllObjects())
        if (!o->transform().parent()) Visit(*o, includeInactive, visit);
}

}  // namespace vrpg
