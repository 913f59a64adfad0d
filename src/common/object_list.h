// The list behind every repeating group. It owns its items, they keep their address while it grows, and a copy of the
// list is a deep copy.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace zelt {

[[noreturn]] void ThrowListIndexError(int index);
[[noreturn]] void ThrowListNotSorted();

template <class T>
class TZeltObjectList {
  using Slots = std::vector<std::unique_ptr<T>>;

  template <class Item>
  struct Iterator {
    using iterator_category = std::forward_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = T;
    using pointer = Item*;
    using reference = Item&;

    Item& operator*() const { return **slot; }
    Item* operator->() const { return slot->get(); }
    Iterator& operator++() { return ++slot, *this; }
    Iterator operator++(int) { return {slot++}; }
    bool operator==(const Iterator&) const = default;

    const std::unique_ptr<T>* slot = nullptr;
  };

 public:
  TZeltObjectList() = default;
  TZeltObjectList(TZeltObjectList&&) noexcept = default;
  TZeltObjectList& operator=(TZeltObjectList&&) noexcept = default;
  TZeltObjectList(const TZeltObjectList& other) {
    items_.reserve(other.items_.size());
    for (const T& item : other) New(item);
  }
  TZeltObjectList& operator=(const TZeltObjectList& other) { return *this = TZeltObjectList(other); }

  // Creates an item at the end.
  template <class... Arguments>
  T& New(Arguments&&... arguments) {
    return Insert(Count(), std::make_unique<T>(std::forward<Arguments>(arguments)...));
  }

  T& Insert(int index, std::unique_ptr<T> item) {
    if (index < 0 || index > Count()) ThrowListIndexError(index);
    sorted_ = false;
    return **items_.insert(items_.begin() + index, std::move(item));
  }

  std::unique_ptr<T> Extract(int index) {
    std::unique_ptr<T> item = std::move(items_[Checked(index)]);
    items_.erase(items_.begin() + index);
    return item;
  }

  void Delete(int index) { Extract(index); }
  void Clear() { items_.clear(); }

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }

  // An index outside the list throws EListError.
  T& operator[](int index) { return *items_[Checked(index)]; }
  const T& operator[](int index) const { return *items_[Checked(index)]; }

  Iterator<T> begin() { return {items_.data()}; }
  Iterator<T> end() { return {items_.data() + items_.size()}; }
  Iterator<const T> begin() const { return {items_.data()}; }
  Iterator<const T> end() const { return {items_.data() + items_.size()}; }

  // `compare` gives a negative number, zero or a positive number.
  template <class Compare>
  void Sort(Compare compare) {
    std::stable_sort(items_.begin(), items_.end(), [&](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    sorted_ = true;
  }

  // The first item equal to `sought` in a sorted list. Without one: -1, or with `nearest` the place it would take.
  template <class Compare>
  int FindObject(const T& sought, Compare compare, bool nearest = false) const {
    if (!sorted_) ThrowListNotSorted();
    const auto place = std::partition_point(items_.begin(), items_.end(),
                                            [&](const auto& item) { return compare(sought, *item) > 0; });
    const bool found = place != items_.end() && compare(sought, **place) == 0;
    return found || nearest ? static_cast<int>(place - items_.begin()) : -1;
  }

 private:
  std::size_t Checked(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    return static_cast<std::size_t>(index);
  }

  Slots items_;
  bool sorted_ = false;
};

}  // namespace zelt
