#pragma once
// The UI event service (engine.Service<UiSystem>()): knows the screen, the enabled
// graphics, canvases and event systems, and routes pointer input to handlers.
//
// Routing, per pointer:
//   down  the top-most raycast target under the pointer is hit; the nearest object from it
//         upward with a down handler takes the press (else the nearest click handler), and
//         the nearest with a drag handler will take a drag.
//   move  once the pointer is more than the drag threshold (pixels, from the current
//         EventSystem) away from where it went down, the drag begins: begin-drag, then a
//         drag on every move. If the drag goes elsewhere than the press, the press is let go.
//   up    up to the press; a click when the release is over the same click handler and
//         the press was not let go; end-drag when a drag ran.
// Top-most: the higher canvas sorting order, then the later in hierarchy order. Only
// enabled, raycast-target graphics of active objects under an enabled screen canvas are hit.
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/pointer_events.h"

namespace vrpg {

class Canvas;
class Component;
class Engine;
class EventSystem;
class GameObject;
class Graphic;

class UiSystem {
  public:
    static constexpr int kDefaultDragThreshold = 10;

    explicit UiSystem(Engine& engine) : engine_(engine) {}
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    Engine& engine() const { return engine_; }

    Vector2 screenSize() const { return screenSize_; }
    // Refits every root screen canvas.
    void SetScreenSize(Vector2 size);

    // The one entry point for pointer input.
    void Route(const UiPointerInput& input);
    // Down and up at one spot.
    void Tap(Vector2 position, int pointerId = 0);
    // Ends every pointer as if released where it last was (focus lost, scene change).
    void ReleaseAll();

    // The top-most raycast target at a screen position; null over empty screen.
    GameObject* RaycastTop(Vector2 screenPosition) const;
    // True when something drawn above the element, outside its own subtree, is hit at the
    // centre of its rectangle (a block window over a button). False for an element without
    // an area on a screen canvas.
    bool IsCovered(const GameObject& element) const;

    EventSystem* currentEventSystem() const {
        return eventSystems_.empty() ? nullptr : eventSystems_.front();
    }
    int dragThreshold() const;
    int activePointerCount() const { return static_cast<int>(pointers_.size()); }

    // Kept up to date by the components themselves (UiMembership), which hold their place in
    // the list in `slot`.
    void Add(Graphic& g, int& slot) { graphics_.Add(&g, slot); }
    void Remove(Graphic& g, int& slot) { graphics_.Remove(&g, slot); }
    void Add(Canvas& c, int& slot);
    void Remove(Canvas& c, int& slot) { canvases_.Remove(&c, slot); }
    void Add(EventSystem& e, int&) { eventSystems_.push_back(&e); }
    void Remove(EventSystem& e, int&) { Erase(eventSystems_, &e); }

  private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> press;
        Ref<GameObject> drag;
        bool eligibleForClick = true;
    };

    // Members in the order they joined: one leaving leaves a hole (null, skipped by walks),
    // squeezed out once holes are half the list, so a crowd of name plates leaves in
    // amortised O(1) each.
    template <class T>
    class Members {
      public:
        void Add(T* item, int& slot) {
            slot = static_cast<int>(items_.size());
            items_.push_back({item, &slot});
        }
        void Remove(T* item, int& slot) {
            if (slot < 0 || static_cast<size_t>(slot) >= items_.size() || items_[slot].item != item) return;
            items_[slot] = {nullptr, nullptr};
            slot = -1;
            if (++holes_ * 2 <= items_.size()) return;
            size_t out = 0;
            for (Entry e : items_) {
                if (!e.item) continue;
                *e.slot = static_cast<int>(out);
                items_[out++] = e;
            }
            items_.resize(out);
            holes_ = 0;
        }
        template <class F>
        void ForEach(F visit) const {
            for (const Entry& e : items_)
                if (e.item) visit(e.item);
        }

      private:
        struct Entry {
            T* item;
            int* slot;
        };
        std::vector<Entry> items_;
        size_t holes_ = 0;
    };
    template <class T>
    static void Erase(std::vector<T*>& list, T* item) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == item) {
                list.erase(list.begin() + static_cast<long>(i));
                return;
            }
    }
    void Down(const UiPointerInput& input);
    void Move(const UiPointerInput& input);
    void Up(const UiPointerInput& input);
    PointerState* Find(int pointerId);
    template <class H, class F>
    void Send(GameObject* target, PointerState& state, F call);

    Engine& engine_;
    Vector2 screenSize_{1280, 720};
    Members<Graphic> graphics_;
    Members<Canvas> canvases_;
    std::vector<EventSystem*> eventSystems_;
    std::vector<PointerState> pointers_;
    std::vector<Ref<Component>> receivers_;  // reused by Send; handlers may route again
};

// The UiSystem of the engine a component lives in.
UiSystem& UiSystemOf(const Component& c);

}  // namespace vrpg
