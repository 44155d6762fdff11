/*
 * Finds what lies under a pointer and carries each press, drag and release to the handlers. Down
 * picks the press and drag targets and stores them per pointer; Move and Up work from that stored
 * state. Handlers run in the middle of these steps and may route input themselves, so the steps
 * work on a copy of the state and look the pointer up again instead of holding a reference into
 * pointers_. Send delivers the calls and shares one receiver buffer among nested sends.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hierarchy_order.h"
#include "engine/ui/rect_transform.h"

namespace vrpg {
namespace {

// The nearest object from `start` upward with an enabled component that takes H.
template <class H>
GameObject* HandlerAbove(GameObject* start) {
    // The search includes the start object. A disabled handler does not end it, so a parent can
    // still take the event.
    for (GameObject* o = start; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        for (auto& c : o->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

int SortingOrderOf(const GameObject& o) {
    const Canvas* c = o.GetComponentInParent<Canvas>();
    return c ? c->sortingOrder : 0;
}

bool DrawnAbove(const GameObject& a, int orderA, const GameObject& b, int orderB) {
    // Sorting order decides first: an element on a canvas of order 5 is above one of order 0
    // wherever they sit in the hierarchy.
    if (orderA != orderB) return orderA > orderB;
    return HierarchyBefore(b, a);
}

const Canvas* ScreenCanvasOf(const GameObject& o) {
    const Canvas* c = o.GetComponentInParent<Canvas>();
    // Null means the object cannot be hit by a screen pointer.
    return c && c->isActiveAndEnabled() && c->renderMode == CanvasRenderMode::ScreenSpace ? c : nullptr;
}

}  // namespace

UiSystem& UiSystemOf(const Component& c) { return c.gameObject().engine().Service<UiSystem>(); }

void UiSystem::SetScreenSize(Vector2 size) {
    // Written as a negation so that NaN is refused as well.
    if (!(size.x > 0 && size.y > 0)) {
        Log::Warning("UI: screen size must be above 0; ignored");
        return;
    }
    screenSize_ = size;
    canvases_.ForEach([](Canvas* c) { c->Layout(); });
}

void UiSystem::Add(Canvas& c, int& slot) { canvases_.Add(&c, slot); }

int UiSystem::dragThreshold() const {
    const EventSystem* e = currentEventSystem();
    return e ? e->pixelDragThreshold : kDefaultDragThreshold;
}

GameObject* UiSystem::RaycastTop(Vector2 p) const {
    GameObject* best = nullptr;
    int bestOrder = 0;
    graphics_.ForEach([&](Graphic* g) {
        if (!g->raycastTarget || !g->isActiveAndEnabled()) return;
        const Canvas* canvas = ScreenCanvasOf(g->gameObject());
        const RectTransform* rt = g->rectTransform();
        if (!canvas || !rt || !rt->worldRect().Contains(p)) return;
        // Graphics are visited in the order they joined, not the order they are drawn, so each
        // candidate is compared with the best so far.
        if (!best || DrawnAbove(g->gameObject(), canvas->sortingOrder, *best, bestOrder)) {
            best = &g->gameObject();
            bestOrder = canvas->sortingOrder;
        }
    });
    return best;
}

bool UiSystem::IsCovered(const GameObject& element) const {
    const RectTransform* rt = element.GetComponent<RectTransform>();
    if (!rt || !ScreenCanvasOf(element)) return false;
    Rect r = rt->worldRect();
    if (!r.hasArea()) return false;
    GameObject* top = RaycastTop(r.center());
    // A hit on the element's own label or icon does not cover it.
    if (!top || top->transform().IsChildOf(element.transform())) return false;
    // The hit may also lie below the element, when the element is not itself a raycast target;
    // that does not count as covered.
    return DrawnAbove(*top, SortingOrderOf(*top), element, SortingOrderOf(element));
}

UiSystem::PointerState* UiSystem::Find(int pointerId) {
    for (auto& p : pointers_)
        if (p.data.pointerId == pointerId) return &p;
    return nullptr;
}

template <class H, class F>
void UiSystem::Send(GameObject* target, PointerState& state, F call) {
    if (!target || !target->activeInHierarchy() || target->destroyPending()) return;
    // Refreshed for each send, because either object may have gone since the last one.
    state.data.pointerPress = state.press.get();
    state.data.pointerDrag = state.drag.get();
    // Handlers may switch things off or route more input: collect first, check each again.
    size_t first = receivers_.size();
    for (auto& c : target->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) receivers_.emplace_back(c.get());
    size_t last = receivers_.size();
    for (size_t i = first; i < last; ++i) {
        Component* c = receivers_[i].get();
        if (c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c), state.data);
    }
    receivers_.resize(first);
}

void UiSystem::Route(const UiPointerInput& input) {
    switch (input.phase) {
        case UiPointerPhase::Down:
            Down(input);
            break;
        case UiPointerPhase::Move:
            Move(input);
            break;
        case UiPointerPhase::Up:
            Up(input);
            break;
    }
}

void UiSystem::Tap(Vector2 position, int pointerId) {
    Route({pointerId, UiPointerPhase::Down, position});
    Route({pointerId, UiPointerPhase::Up, position});
}

void UiSystem::ReleaseAll() {
    // Each Up removes its pointer before calling handlers, so the list shrinks on every pass. The
    // input is built from copied values, as the reference d dies with that entry.
    while (!pointers_.empty()) {
        const PointerEventData& d = pointers_.front().data;
        Up({d.pointerId, UiPointerPhase::Up, d.position});
    }
}

void UiSystem::Down(const UiPointerInput& input) {
    // A second down without an up means the release was lost: finish that press first.
    if (PointerState* old = Find(input.pointerId))
        Up({input.pointerId, UiPointerPhase::Up, old->data.position});
    PointerState s;
    s.data.pointerId = input.pointerId;
    s.data.position = s.data.pressPosition = input.position;
    s.data.hit = RaycastTop(input.position);
    GameObject* down = HandlerAbove<PointerDownHandler>(s.data.hit);
    // The click handler is a fallback for the press target; it gets no down event, since the send
    // below uses down alone.
    s.press = down ? down : HandlerAbove<PointerClickHandler>(s.data.hit);
    s.drag = HandlerAbove<DragHandler>(s.data.hit);
    Send<PointerDownHandler>(down, s, [](PointerDownHandler& h, PointerEventData& e) { h.OnPointerDown(e); });
    pointers_.push_back(s);
}

void UiSystem::Move(const UiPointerInput& input) {
    PointerState* found = Find(input.pointerId);
    if (!found) return;
    PointerState s = *found;
    s.data.delta = input.position - s.data.position;
    s.data.position = input.position;
    GameObject* drag = s.drag.get();
    bool began = false;
    if (drag && !s.data.dragging) {
        float t = static_cast<float>(dragThreshold());
        // Squared lengths avoid a root, and the comparison is strict: with a threshold of 10, a
        // move of (6, 8) gives 100 and does not start a drag, while (6, 9) gives 117 and does.
        if ((input.position - s.data.pressPosition).sqrMagnitude() > t * t) {
            s.data.dragging = began = true;
            // When one object takes both press and drag, the press is kept, so a release over it
            // can still click.
            if (GameObject* press = s.press.get(); press != drag) {
                Send<PointerUpHandler>(press, s,
                                       [](PointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); });
                s.press.reset();
                s.eligibleForClick = false;
            }
            Send<BeginDragHandler>(drag, s,
                                   [](BeginDragHandler& h, PointerEventData& e) { h.OnBeginDrag(e); });
        }
    }
    // The move that begins a drag also sends the first drag event; after that, a move without any
    // change of position sends none.
    if (s.data.dragging && (began || s.data.delta.sqrMagnitude() > 0))
        Send<DragHandler>(s.drag.get(), s, [](DragHandler& h, PointerEventData& e) { h.OnDrag(e); });
    // A handler may have ended this pointer, in which case the copy is dropped.
    if (PointerState* again = Find(input.pointerId)) *again = s;
}

void UiSystem::Up(const UiPointerInput& input) {
    PointerState* found = Find(input.pointerId);
    if (!found) return;
    PointerState s = *found;
    // Removed before any handler runs, so a nested ReleaseAll cannot release the same pointer
    // twice. The copy above is needed because found is invalid from here on.
    pointers_.erase(pointers_.begin() + (found - pointers_.data()));
    s.data.delta = input.position - s.data.position;
    s.data.position = input.position;
    s.data.hit = RaycastTop(input.position);
    GameObject* press = s.press.get();
    Send<PointerUpHandler>(press, s, [](PointerUpHandler& h, PointerEventData& e) { h.OnPointerUp(e); });
    // The click handler is searched afresh from the release point: pressing a button on its label
    // and releasing on its icon still clicks, while releasing elsewhere does not.
    if (press && s.eligibleForClick && press == HandlerAbove<PointerClickHandler>(s.data.hit))
        Send<PointerClickHandler>(press, s,
                                  [](PointerClickHandler& h, PointerEventData& e) { h.OnPointerClick(e); });
    // End-drag comes last, after the up and any click, and goes to the drag target wherever the
    // pointer was released.
    if (s.data.dragging)
        Send<EndDragHandler>(s.drag.get(), s, [](EndDragHandler& h, PointerEventData& e) { h.OnEndDrag(e); });
}

}  // namespace vrpg
