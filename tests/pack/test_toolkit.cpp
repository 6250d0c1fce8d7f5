// The pack's shared pieces on their own: the option base and the face cache.
#include <algorithm>
#include <cmath>
#include <vector>

#include "button_fixture.h"
#include "pack/KestoFaceCache.h"
#include "pack/KestoOptions.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

struct TSampleValues {
  int Width{1};
  float Percent{50};
  TColor Colour{clRed};
  // Compares member by member, which is how the tests can check a whole copied struct in one
  // expectation.
  bool operator==(const TSampleValues&) const = default;
};

// A minimal option class: each setter hands the field and the new value to Set, which decides
// whether anything changed and notifies the control.
class TSampleOptions : public TKestoOptions<TSampleValues> {
public:
  KESTO_CLASS(TSampleOptions)
  using TKestoOptions::TKestoOptions;
  int Width() const { return m_v.Width; }
  void SetWidth(int v) { Set(m_v.Width, v); }
  float Percent() const { return m_v.Percent; }
  void SetPercent(float v) { Set(m_v.Percent, v); }
};

// Has a different value type, so it can serve as the source that Assign must refuse.
class TOtherOptions : public TKestoOptions<int> {
public:
  KESTO_CLASS(TOtherOptions)
  using TKestoOptions::TKestoOptions;
};

// Counts the font-changed message as well.
class TFontCountingControl : public TCountingControl {
public:
  using TCountingControl::TCountingControl;
  int FontChanges{0};
  // The message is counted and then passed on, so the base class still does its own counting and
  // handling.
  void WndProc(TMessage& m) override {
    if (m.Msg == CM_FONTCHANGED) ++FontChanges;
    TCountingControl::WndProc(m);
  }
};

TEST(KestoOptions, EffectiveChangesSendTheirMessageAtOnceAndRepaint) {
  THeadlessSession s;
  TFontCountingControl c(nullptr);
  TSampleOptions body(&c);
  TSampleOptions text(&c, CM_FONTCHANGED);
  body.SetWidth(1);
  // NaN is unequal to every number, so a plain comparison would take it for a change; it must
  // cause neither a message nor a repaint.
  body.SetPercent(std::nanf(""));
  EXPECT_EQ(c.Changes, 0);
  EXPECT_EQ(c.Invalidations, 0);
  body.SetWidth(2);
  EXPECT_EQ(c.Changes, 1); // synchronously, before the setter returns
  EXPECT_EQ(c.Invalidations, 1);
  text.SetPercent(10);
  EXPECT_EQ(c.Changes, 1);
  EXPECT_EQ(c.FontChanges, 1);
  EXPECT_EQ(c.Invalidations, 2);
  TSampleOptions orphan(nullptr);
  orphan.SetWidth(7); // no control, nobody to tell
  EXPECT_EQ(orphan.Width(), 7);
}

TEST(KestoOptions, AssignCopiesTheWholeStructAndNotifiesOnce) {
  THeadlessSession s;
  TCountingControl a(nullptr), b(nullptr);
  TSampleOptions src(&a), dst(&b);
  // The source reports to control a, so these setters leave b's counter at 0 for the checks below.
  src.SetWidth(9);
  src.SetPercent(12.5f);
  dst.Assign(src);
  EXPECT_EQ(dst.Values(), src.Values());
  EXPECT_EQ(dst.Control(), &b); // the owner stays
  EXPECT_EQ(b.Changes, 1);
  dst.Assign(src); // equal values notify too: Assign means "take this look"
  EXPECT_EQ(b.Changes, 2);
  // Unlike Assign, SetValues compares first and stays silent when the values are equal.
  dst.SetValues(src.Values());
  EXPECT_EQ(b.Changes, 2);
  TOtherOptions other(nullptr);
  EXPECT_THROW(dst.Assign(other), EKestoError);
}

TEST(KestoFaceCache, EnsureBuildsOnlyStaleFacesThatExist) {
  std::vector<size_t> built;
  // Each build notes its state and makes the bitmap state + 1 wide, so a width of 2 shows that the
  // face really came from the build for state 1.
  TKestoFaceCache<3> cache([&](size_t state, TKestoBitmap& bmp) {
    built.push_back(state);
    bmp.SetSize(int(state) + 1, 1);
  });
  cache.Create(0, 4, 4);
  cache.Create(1, 4, 4);
  // One bit per slot: the two created slots are stale, while slot 2 does not exist yet and has no
  // bit set.
  EXPECT_EQ(cache.Stale(), 0b011u);
  EXPECT_EQ(cache.Ensure(2), nullptr); // empty slot: nothing built, still stale once created
  ASSERT_NE(cache.Ensure(1), nullptr);
  EXPECT_EQ(cache.Ensure(1)->Width(), 2);
  EXPECT_EQ(built, (std::vector<size_t>{1}));
  EXPECT_FALSE(cache.IsStale(1));
  EXPECT_TRUE(cache.IsStale(0));
  cache.MarkAllStale();
  // Marking everything sets the bit of the empty slot 2 as well, unlike the creation of single
  // slots above.
  EXPECT_EQ(cache.Stale(), TKestoFaceCache<3>::AllStates);
  cache.Ensure(0);
  // The second call finds the face fresh and returns it without a build, so state 0 appears only
  // once in the list.
  cache.Ensure(0);
  EXPECT_EQ(built, (std::vector<size_t>{1, 0}));
  EXPECT_EQ(cache.Builds(), 2);
  cache.Release(0);
  EXPECT_EQ(cache.Ensure(0), nullptr);
}

TEST(KestoFaceCache, ABuildFindsTheOpaqueSpansThatHandingOutTheFaceVoids) {
  // The builder needs the cache that it is being passed to, so it goes through a pointer that is
  // filled in once the cache exists.
  TKestoFaceCache<1>* self = nullptr;
  bool changeWhileBuilding = false;
  TKestoFaceCache<1> cache([&](size_t, TKestoBitmap& bmp) {
    bmp.SetSize(4, 2);
    // Columns 1 and 2 become opaque; the right edge is exclusive, which gives the span {1, 3} in
    // both rows.
    bmp.FillRect(Rect(1, 0, 3, 2), KestoWhite, dmSet);
    if (changeWhileBuilding) self->MarkStale(0);
  });
  self = &cache;
  cache.Create(0, 4, 2);
  const TKestoBitmap* f = cache.Ensure(0);
  ASSERT_TRUE(cache.Opaque(0).Fits(*f));
  EXPECT_EQ(cache.Opaque(0).Row(1), (TKestoOpaqueSpan{1, 3}));
  // Face gives out a bitmap that the caller may change, so the spans found by the build can no
  // longer be relied on and are dropped.
  cache.Face(0); // may be drawn on
  EXPECT_FALSE(cache.Opaque(0).Fits(*f));
  cache.MarkStale(0);
  changeWhileBuilding = true;
  cache.Ensure(0);
  EXPECT_FALSE(cache.Opaque(0).Fits(*f)); // built again before it is shown
  changeWhileBuilding = false;
  // The face was still stale after the interrupted build, so this call builds again, and now the
  // spans are kept.
  cache.Ensure(0);
  EXPECT_TRUE(cache.Opaque(0).Fits(*f));
}

TEST(KestoFaceCache, ACreatedSlotReadsAsAClearBitmapOfItsSizeUntilBuilt) {
  TKestoFaceCache<2> cache([](size_t, TKestoBitmap& bmp) { bmp.Fill(KestoWhite); });
  cache.Create(0, 5, 3);
  cache.Create(0, 9, 9); // a slot that exists keeps its size
  // Face does not run the builder: the white fill is missing until Ensure is called, which then
  // fills the same bitmap in place.
  const TKestoBitmap* f = cache.Face(0);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Width(), 5);
  EXPECT_EQ(f->Height(), 3);
  EXPECT_TRUE(std::all_of(f->Data(), f->Data() + f->PixelCount(), [](TKestoPixel p) { return p == KestoTransparent; }));
  EXPECT_EQ(cache.Ensure(0), f);
  EXPECT_EQ(f->GetPixel(4, 2), KestoWhite);
  // Released before its first use, a slot is empty; created again, it takes the new size.
  cache.Create(1, 2, 2);
  cache.Release(1);
  EXPECT_EQ(cache.Face(1), nullptr);
  cache.Create(1, 7, 1);
  EXPECT_EQ(cache.Ensure(1)->Width(), 7);
  cache.ReleaseAll();
  EXPECT_EQ(cache.Face(0), nullptr);
  EXPECT_EQ(cache.Face(1), nullptr);
}

TEST(KestoFaceCache, AFaceMarkedStaleWhileBuildingIsBuiltAgain) {
  TKestoFaceCache<2>* self = nullptr;
  int builds = 0;
  TKestoFaceCache<2> cache([&](size_t, TKestoBitmap&) {
    // Only the first build marks the faces stale, so the second one can finish clean.
    if (++builds == 1) self->MarkAllStale(); // the look changed under the build
  });
  self = &cache;
  cache.Create(0, 1, 1);
  cache.Ensure(0);
  // A mark made during a build must survive its end. If the finished build cleared it, the face
  // would keep showing the outdated look.
  EXPECT_TRUE(cache.IsStale(0));
  cache.Ensure(0);
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(cache.IsStale(0));
}

} // namespace
