#pragma once
// An ordered list of pointers whose entries know their place in it, so a removal costs
// amortised O(1) and the order of adding is kept: a removed entry leaves a hole (null) that
// walks skip, and the holes are squeezed out once they make up half the list.
//
// `Slot` names the entry's int member holding its index here (-1 when not listed). Squeezing
// moves entries, so a caller must not hold indexes across a removal; walks by index that
// remove nothing (or only at their end) are safe.
//
// An entry is the item's pointer, or a struct `Entry` whose member `item` is that pointer
// and which also carries what a walk reads of every item before deciding anything, built
// once from the pointer (`Entry(item)`) and fixed for as long as the item is listed; a
// default `Entry` is a hole.
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace vrpg {

template <class T, int T::*Slot, class Entry = T*>
class SlotList {
  public:
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // Appends; entries are kept in the order they were added.
    void PushBack(T* item) {
        item->*Slot = static_cast<int>(items_.size());
        items_.push_back(Entry(item));
    }
    // Puts the entry where `before(other, item)` stops holding, keeping the rest in order:
    // O(n), for the rare entry that joins out of turn.
    template <class Less>
    void Insert(T* item, Less before) {
        Squeeze();
        auto at = std::lower_bound(items_.begin(), items_.end(), item,
                                   [&](const Entry& e, T* i) { return before(ItemOf(e), i); });
        at = items_.insert(at, Entry(item));
        for (auto it = at; it != items_.end(); ++it)
            ItemOf(*it)->*Slot = static_cast<int>(it - items_.begin());
    }
    void Remove(T* item) {
        int slot = item->*Slot;
        if (slot < 0 || static_cast<size_t>(slot) >= items_.size() || ItemOf(items_[slot]) != item) return;
        items_[slot] = Entry();
        item->*Slot = -1;
        ++holes_;
        if (holes_ > 16 && holes_ * 2 > items_.size()) Squeeze();
    }
    void Squeeze() {
        if (holes_ == 0) return;
        size_t out = 0;
        for (const Entry& e : items_) {
            T* item = ItemOf(e);
            if (!item) continue;
            item->*Slot = static_cast<int>(out);
            items_[out++] = e;
        }
        items_.resize(out);
        holes_ = 0;
    }
    void Clear() {
        for (const Entry& e : items_)
            if (T* item = ItemOf(e)) item->*Slot = -1;
        items_.clear();
        holes_ = 0;
    }

    // Holes read null.
    size_t extent() const { return items_.size(); }
    T* operator[](size_t i) const { return ItemOf(items_[i]); }
    const Entry& entry(size_t i) const { return items_[i]; }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    size_t size() const { return items_.size() - holes_; }
    bool empty() const { return size() == 0; }

  private:
    static T* ItemOf(const Entry& e) {
        if constexpr (std::is_same_v<Entry, T*>)
            return e;
        else
            return e.item;
    }

    std::vector<Entry> items_;
    size_t holes_ = 0;
};

}  // namespace vrpg
