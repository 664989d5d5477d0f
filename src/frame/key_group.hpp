// A group of save keys of one file, read or written in one burst: a short list of ranges of the
// key table, built at compile time where it can be.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>

#include "frame/save_keys.hpp"

namespace fg {

// A list with a fixed capacity, usable in constant expressions.
template <class T, std::size_t N>
class FixedList {
 public:
  constexpr FixedList() = default;
  constexpr FixedList(std::initializer_list<T> items) {
    for (const T& item : items) push_back(item);
  }
  constexpr void push_back(const T& item) {
    if (size_ == N) throw std::length_error("fixed list is full");
    items_[size_++] = item;
  }
  constexpr std::size_t size() const { return size_; }
  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + size_; }

 private:
  std::array<T, N> items_{};
  std::size_t size_ = 0;
};

class KeyGroup {
 public:
  static constexpr std::size_t kCapacity = 24;

  constexpr KeyGroup(std::initializer_list<KeyRange> ranges) {
    for (const KeyRange& range : ranges) add(range);
  }
  constexpr KeyGroup& add(KeyRange range) {
    if (range.count == 0 || range.first + (range.count - 1) * range.stride >= kKeyCount) {
      throw std::out_of_range("key range outside the key table");
    }
    if (ranges_.size() == 0) file_ = key_file(range.at(0));
    for (int i = 0; i < range.count; ++i) {
      if (key_file(range.at(i)) != file_) throw std::invalid_argument("a burst opens one file");
    }
    ranges_.push_back(range);
    return *this;
  }

  constexpr SaveFile file() const { return file_; }
  constexpr int size() const {
    int n = 0;
    for (const KeyRange& range : ranges_) n += range.count;
    return n;
  }
  template <class F>
  constexpr void each(F&& fn) const {
    for (const KeyRange& range : ranges_) {
      for (int i = 0; i < range.count; ++i) fn(range.at(i));
    }
  }
  constexpr bool contains(KeyId id) const {
    bool found = false;
    each([&](KeyId k) { found = found || k == id; });
    return found;
  }
  // No key of the group is one that the game only reads.
  constexpr bool writable() const {
    bool ok = true;
    each([&](KeyId k) { ok = ok && !key_read_only(k); });
    return ok;
  }

 private:
  FixedList<KeyRange, kCapacity> ranges_;
  SaveFile file_ = SaveFile::datacs;
};

}  // namespace fg
