// The text shadow and outline options: construction values, the font-changed notification of their
// setters, and copying.
#include <stdexcept>

#include "label_fixture.h"
#include "pack/KestoTextFXTypes.h"

using namespace kesto;
using namespace kesto::labeltest;

namespace {

// The session is declared first, so it exists before the control is built and is destroyed after
// it.
struct TextEffects : ::testing::Test {
  THeadlessSession s;
  TFontCountingControl owner{nullptr};
};

TEST_F(TextEffects, NewShadowAndOutlineHaveTheirOwnLooks) {
  TKestoTextEffectShadow shadow(&owner);
  TKestoTextEffectOutline outline(&owner);
  EXPECT_EQ(shadow.Color(), clBlack);
  EXPECT_EQ(shadow.Alpha(), 255);
  EXPECT_TRUE(shadow.Visible());
  EXPECT_EQ(shadow.OffsetX(), 1);
  EXPECT_EQ(shadow.OffsetY(), 1);
  EXPECT_EQ(shadow.Radius(), 1);
  EXPECT_EQ(outline.Color(), clWhite);
  EXPECT_EQ(outline.Alpha(), 255);
  EXPECT_TRUE(outline.Visible());
  EXPECT_EQ(outline.OffsetX(), 0);
  EXPECT_EQ(outline.OffsetY(), 0);
  EXPECT_EQ(outline.Texture(), nullptr);
  EXPECT_EQ(owner.FontChanges, 0) << "construction values are not changes";
}

TEST_F(TextEffects, EverySetterSendsOneFontChangedMessageAndRepaintOnlyOnAChange) {
  TKestoTextEffectShadow shadow(&owner);
  using TSetter = void (*)(TKestoTextEffectShadow&, bool other);
  // Each entry sets the construction value for false and a different one for true, so a new setter
  // can be added as one line that follows the same convention.
  const TSetter setters[] = {
      [](TKestoTextEffectShadow& e, bool o) { e.SetAlpha(o ? 10 : 255); },
      [](TKestoTextEffectShadow& e, bool o) { e.SetColor(o ? clRed : clBlack); },
      [](TKestoTextEffectShadow& e, bool o) { e.SetOffsetX(o ? -4 : 1); },
      [](TKestoTextEffectShadow& e, bool o) { e.SetOffsetY(o ? -4 : 1); },
      [](TKestoTextEffectShadow& e, bool o) { e.SetVisible(!o); },
      [](TKestoTextEffectShadow& e, bool o) { e.SetRadius(o ? -2 : 1); },
  };
  for (size_t i = 0; i < std::size(setters); ++i) {
    // Both counters restart for each setter. Changes is left alone, so its check covers all
    // setters run so far.
    owner.FontChanges = owner.Invalidations = 0;
    setters[i](shadow, false); // the current value
    EXPECT_EQ(owner.FontChanges, 0) << "setter " << i;
    EXPECT_EQ(owner.Invalidations, 0) << "setter " << i;
    setters[i](shadow, true);
    EXPECT_EQ(owner.FontChanges, 1) << "setter " << i;
    // Only a lower bound, unlike the message count: how many repaints one change causes is left
    // open.
    EXPECT_GE(owner.Invalidations, 1) << "setter " << i;
    EXPECT_EQ(owner.Changes, 0) << "setter " << i << ": not the control-changed message";
  }
  // The last setter of the table left the radius at -2.
  EXPECT_EQ(shadow.Radius(), -2) << "nothing is clamped";
}

TEST_F(TextEffects, AssignCopiesEveryValueOfTheSameClassOnly) {
  TKestoTextEffectShadow a(&owner), b(&owner);
  a.SetAlpha(7);
  a.SetColor(0x00123456);
  a.SetOffsetX(-3);
  a.SetOffsetY(9);
  a.SetVisible(false);
  a.SetRadius(11);
  // Both shadows report to the same owner, so the messages from a's setters are dropped here.
  // Copying the six values must then send a single message, not one per value.
  owner.FontChanges = 0;
  b.Assign(a);
  EXPECT_EQ(b.Values(), a.Values());
  EXPECT_EQ(owner.FontChanges, 1);

  TKestoTextEffectOutline outline(&owner);
  EXPECT_THROW(outline.Assign(a), std::exception);
  // The refused copy must leave the target untouched: the colour is still white, not the one set
  // on the shadow.
  EXPECT_EQ(outline.Color(), clWhite);
}

} // namespace
