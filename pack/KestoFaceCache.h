#pragma once
// TKestoFaceCache: the cached faces of a control, one bitmap per state (a slot may be empty when the
// control does not show that state at present), a stale set and the routine that builds a face.
// Every change of look marks faces stale; painting only calls Ensure and draws what it returns, so a
// face is rebuilt once, right before it is shown, and only when stale. A created slot gets its bitmap
// at its first use: a form of many controls pays for no face it never shows. Each build also finds the
// face's opaque spans, which painting copies instead of blending.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/opaque_spans.h"

namespace kesto {

template <size_t N>
class TKestoFaceCache {
  static_assert(N > 0 && N <= 32, "the stale set is one 32-bit word");

public:
  using TStates = uint32_t; // a set of (1 << state)
  static constexpr TStates AllStates = N == 32 ? ~TStates{0} : (TStates{1} << N) - 1;
  // Draws the face of `state` into `bitmap` (sizing it as it needs).
  using TBuild = std::function<void(size_t state, TKestoBitmap& bitmap)>;

  explicit TKestoFaceCache(TBuild build) : m_build(std::move(build)) {}

  // Gives `state` a (fully transparent) bitmap of the given size, kept if it has one, and marks it stale.
  void Create(size_t state, int width, int height) {
    if (!m_faces.at(state) && !Deferred(state)) {
      m_deferred |= TStates{1} << state;
      m_sizes[state] = {width, height};
    }
    MarkStale(state);
  }
  // Empties the slot: Ensure returns null for it until Create.
  void Release(size_t state) {
    m_faces.at(state).reset();
    m_opaque[state] = {};
    m_deferred &= ~(TStates{1} << state);
  }
  void ReleaseAll() {
    for (auto& f : m_faces) f.reset();
    m_opaque = {};
    m_deferred = 0;
  }

  void MarkStale(size_t state) { m_stale |= TStates{1} << state; }
  void MarkAllStale() { m_stale = AllStates; }
  bool IsStale(size_t state) const { return (m_stale >> state) & 1; }
  TStates Stale() const { return m_stale; }

  // The face as it is now, null for an empty slot. Whoever may change it through this pointer voids its
  // opaque spans.
  TKestoBitmap* Face(size_t state) const {
    m_opaque.at(state) = {};
    return Made(state);
  }
  // The face to read only (its opaque spans stay).
  const TKestoBitmap* View(size_t state) const { return Made(state); }
  // The face, rebuilt first when stale; null for an empty slot (which stays stale).
  TKestoBitmap* Ensure(size_t state) {
    TKestoBitmap* f = Made(state);
    if (!f || !IsStale(state)) return f;
    m_stale &= ~(TStates{1} << state);
    ++m_builds;
    if (m_build) m_build(state, *f);
    // A face marked stale during its build is built again before it is shown: no spans for it yet.
    m_opaque[state] = IsStale(state) ? TKestoOpaqueSpans{} : TKestoOpaqueSpans::Of(*f);
    return f;
  }
  // The opaque spans of the face as Ensure last built it (they fit no face when unknown).
  const TKestoOpaqueSpans& Opaque(size_t state) const { return m_opaque.at(state); }
  // Rebuilds done by Ensure so far.
  int Builds() const { return m_builds; }

private:
  bool Deferred(size_t state) const { return (m_deferred >> state) & 1; }
  TKestoBitmap* Made(size_t state) const {
    if (Deferred(state)) {
      m_faces[state] = std::make_unique<TKestoBitmap>(m_sizes[state][0], m_sizes[state][1]);
      m_deferred &= ~(TStates{1} << state);
    }
    return m_faces.at(state).get();
  }

  TBuild m_build;
  // A slot is empty, deferred (created, its bitmap not made yet: m_sizes holds its size) or made.
  mutable std::array<std::unique_ptr<TKestoBitmap>, N> m_faces;
  mutable std::array<TKestoOpaqueSpans, N> m_opaque;
  mutable TStates m_deferred{0};
  std::array<std::array<int, 2>, N> m_sizes{};
  TStates m_stale{0};
  int m_builds{0};
};

} // namespace kesto
