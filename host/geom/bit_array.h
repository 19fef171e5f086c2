// A row of yes-or-no marks, such as the selection among a mesh's points.

#pragma once

#include <algorithm>
#include <vector>

namespace vantor {

/// A bit outside the array reads as clear, and writing it does nothing.
class BitArray {
 public:
  BitArray() = default;
  explicit BitArray(int size) { SetSize(size); }

  int Size() const { return static_cast<int>(bits_.size()); }

  /// Bits that are new, or not kept, are clear.
  void SetSize(int size, bool keepBits = false) {
    if (!keepBits) bits_.clear();
    bits_.resize(std::max(size, 0));
    numberSet_ = static_cast<int>(std::count(bits_.begin(), bits_.end(), true));
  }

  bool operator[](int index) const { return Has(index) && bits_[index]; }

  void Set(int index, bool value = true) {
    if (!Has(index)) return;
    numberSet_ += value - bits_[index];
    bits_[index] = value;
  }
  void Clear(int index) { Set(index, false); }
  void SetAll() { Fill(true); }
  void ClearAll() { Fill(false); }

  /// Takes constant time.
  int NumberSet() const { return numberSet_; }

  /// Opens or closes a place; the bits after it shift along.
  void Insert(int index, bool value) {
    if (index < 0 || index > Size()) return;
    bits_.insert(bits_.begin() + index, value);
    numberSet_ += value;
  }
  void Erase(int index) {
    if (!Has(index)) return;
    numberSet_ -= bits_[index];
    bits_.erase(bits_.begin() + index);
  }

  friend bool operator==(const BitArray&, const BitArray&) = default;

 private:
  bool Has(int index) const { return index >= 0 && index < Size(); }

  void Fill(bool value) {
    bits_.assign(bits_.size(), value);
    numberSet_ = value ? Size() : 0;
  }

  std::vector<bool> bits_;
  int numberSet_ = 0;
};

}  // namespace vantor
