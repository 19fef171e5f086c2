// Plain blocks of elements, for an owner that keeps the count itself and must outlive a failed
// allocation. The element type is a template argument; new elements have its default value.
#pragma once

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

namespace vantor::tav {

template <typename T>
using Array1D = std::unique_ptr<T[]>;

/// Null, with a message on standard error, if there is no room for `n` elements.
template <typename T>
Array1D<T> Alloc1DArray(int n) {
  Array1D<T> block(n < 0 ? nullptr : new (std::nothrow) T[n]());
  if (!block) std::fputs("****Error: Memory full...unable to 1d array!\n", stderr);
  return block;
}

/// A new block of `n` elements that begins with the first `kept` of `old`, or null.
template <typename T>
Array1D<T> Resize1DArray(const Array1D<T>& old, int kept, int n) {
  Array1D<T> block = Alloc1DArray<T>(n);
  if (block) std::copy_n(old.get(), std::min(kept, n), block.get());
  return block;
}

template <typename T>
void Free1DArray(Array1D<T>& block) {
  block.reset();
}

}  // namespace vantor::tav
