#pragma once
// TKestoOpaqueSpans: where a picture is fully opaque, one run per row (the longest run of alpha 255),
// found once when a cached picture is made. Drawing the picture over something copies that run, which
// gives exactly the bytes of blending it (an opaque source replaces what is under it), and blends only
// the rest of the row.
#include <vector>

#include "kestobitmap/bitmap.h"

namespace kesto {

struct TKestoOpaqueSpan {
  int Left{0}, Right{0}; // [Left, Right) of the row; empty when Left == Right
  friend bool operator==(const TKestoOpaqueSpan&, const TKestoOpaqueSpan&) = default;
};

class TKestoOpaqueSpans {
public:
  TKestoOpaqueSpans() = default;
  // Scans every row of `b`.
  static TKestoOpaqueSpans Of(const TKestoBitmap& b);

  // The spans of a picture of this size (a picture of another size is not the one they were found in).
  bool Fits(const TKestoBitmap& b) const { return m_width == b.Width() && int(m_rows.size()) == b.Height(); }
  const TKestoOpaqueSpan& Row(int y) const { return m_rows[size_t(y)]; }
  // A rectangle inside the spans: the middle row's span, as many rows up and down as hold it all.
  const TRect& Core() const { return m_core; }

private:
  int m_width{0};
  std::vector<TKestoOpaqueSpan> m_rows;
  TRect m_core{};
};

} // namespace kesto
