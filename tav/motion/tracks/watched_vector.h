// Where an array may have changed since its owner last took stock of it.
//
// Something derived from a whole array, like the body route's arc table from its keys, can be
// brought up to date from the first element that changed on, and everything before it kept. To
// find that element without comparing the whole array with a copy, the array notes the lowest
// index that any access able to write it has reached. The note is a bound, never a guess: an
// access that only reads but goes through a non-const path still counts, and a copy counts as
// changed throughout, since its new owner took stock of something else.
//
// A reference or iterator taken before the owner takes stock must not be written through after it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace vantor::tav {

/// The lowest index that may have changed since `Clear`. A new or copied mark starts at 0.
class EditedFrom {
 public:
  EditedFrom() = default;
  EditedFrom(const EditedFrom& /*other*/) noexcept {}
  EditedFrom& operator=(const EditedFrom& /*other*/) noexcept {
    first_ = 0;
    return *this;
  }

  void Note(std::ptrdiff_t index) { first_ = std::min(first_, index); }
  void Clear() { first_ = std::numeric_limits<std::ptrdiff_t>::max(); }

  /// The first index that may differ, no greater than `size`.
  int First(std::ptrdiff_t size) const { return static_cast<int>(std::min(first_, size)); }

 private:
  std::ptrdiff_t first_ = 0;
};

/// A `std::vector` whose writable accesses note the lowest index that they reach.
template <class T>
class WatchedVector {
  using Vector = std::vector<T>;

 public:
  using value_type = T;
  using size_type = typename Vector::size_type;
  using difference_type = typename Vector::difference_type;
  using reference = T&;
  using const_reference = const T&;
  using iterator = typename Vector::iterator;
  using const_iterator = typename Vector::const_iterator;

  WatchedVector() = default;
  WatchedVector(std::initializer_list<T> items) : items_(items) {}

  // Reading.
  size_type size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  size_type capacity() const { return items_.capacity(); }
  const T& operator[](size_type i) const { return items_[i]; }
  const T& at(size_type i) const { return items_.at(i); }
  const T& front() const { return items_.front(); }
  const T& back() const { return items_.back(); }
  const T* data() const { return items_.data(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  operator const Vector&() const { return items_; }

  // Writing. An iterator or pointer may reach every element.
  T& operator[](size_type i) { return items_[Noted(i)]; }
  T& at(size_type i) { return items_.at(Noted(i)); }
  T& front() { return items_[Noted(0)]; }
  T& back() { return items_[Noted(size() - 1)]; }
  T* data() { return items_.data() + Noted(0); }
  iterator begin() { return items_.begin() + Noted(0); }
  iterator end() {
    Noted(0);
    return items_.end();
  }

  void push_back(const T& item) {
    Noted(size());
    items_.push_back(item);
  }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    Noted(size());
    return items_.emplace_back(std::forward<Args>(args)...);
  }
  void pop_back() {
    Noted(size() - 1);
    items_.pop_back();
  }
  void resize(size_type n) {
    Noted(std::min(n, size()));
    items_.resize(n);
  }
  void assign(size_type n, const T& item) {
    Noted(0);
    items_.assign(n, item);
  }
  void clear() {
    Noted(0);
    items_.clear();
  }
  iterator erase(const_iterator at) {
    Noted(at - items_.cbegin());
    return items_.erase(at);
  }
  void reserve(size_type n) { items_.reserve(n); }
  void shrink_to_fit() { items_.shrink_to_fit(); }

  /// The first index that may have changed since `ForgetEdits`, at most `size()`.
  int FirstEdited() const { return mark_.First(static_cast<std::ptrdiff_t>(size())); }
  void ForgetEdits() { mark_.Clear(); }

  friend bool operator==(const WatchedVector& a, const WatchedVector& b) {
    return a.items_ == b.items_;
  }

 private:
  size_type Noted(size_type i) {
    mark_.Note(static_cast<std::ptrdiff_t>(i));
    return i;
  }

  Vector items_;
  EditedFrom mark_;
};

}  // namespace vantor::tav
