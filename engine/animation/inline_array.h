#pragma once
// A run of values sized once and then used in place, kept inside its owner while it fits in
// N, so that the common small case costs no heap block of its own to reach each frame.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vrpg {

template <class T, size_t N>
class InlineArray {
  public:
    void Assign(size_t n, const T& value) {
        heap_ = n > N ? std::make_unique<T[]>(n) : nullptr;
        size_ = static_cast<uint32_t>(n);
        std::fill_n(data(), n, value);
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return heap_ ? heap_.get() : inline_.data(); }
    const T* data() const { return heap_ ? heap_.get() : inline_.data(); }
    T& operator[](size_t i) { return data()[i]; }
    const T& operator[](size_t i) const { return data()[i]; }
    T* begin() { return data(); }
    T* end() { return data() + size_; }

  private:
    uint32_t size_ = 0;
    std::array<T, N> inline_{};
    std::unique_ptr<T[]> heap_;
};

}  // namespace vrpg
