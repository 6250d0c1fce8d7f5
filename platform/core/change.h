#pragma once
// Change: the one compare-then-store step of every setter. It stores `v` and returns true when the
// value differs from the stored one, so a setter reads `if (Change(m_x, v)) Changed();`.
//
// Floating point follows one rule everywhere: a NaN never replaces a stored value (it is not a value
// a property can mean), so setting NaN is never a change; a stored NaN (from a struct copy) is
// replaced by any number. -0.0 and 0.0 are the same value.
#include <cmath>
#include <type_traits>

namespace kesto {

template <class T>
bool Change(T& field, const T& v) {
  if constexpr (std::is_floating_point_v<T>) {
    if (std::isnan(v)) return false;
  }
  if (field == v) return false;
  field = v;
  return true;
}

} // namespace kesto
