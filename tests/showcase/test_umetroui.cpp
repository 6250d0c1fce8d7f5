// The Metro window on its own: its accent tiles, their flat style and their text after a resize.
#include "showcase/umetroui.h"
#include "pack/kestosamples_tiles.h"
#include "tests/showcase/tile_windows_fixture.h"

using namespace kesto;
using namespace kesto::tiletest;

namespace {

// Checks that the Metro tiles are flat, solid buttons in their own colours whose text stays a
// third of the tile height. The fixture creates and shows a plain main form along with frmMetroUI,
// then processes messages so the tests see a settled window. The tile helpers shared with other
// windows find the tiles and resize the form. The MetroStyle tests do without this fixture and
// call the styling routines directly, on one button or on a small control tree.
struct MetroWindow : ::testing::Test {
  MetroWindow() {
    Application.CreateForm(main);
    Application.CreateForm(frmMetroUI);
    main->Show();
    frmMetroUI->Show();
    Application.ProcessMessages();
  }
  THeadlessSession session;
  TForm* main{nullptr};
};

TEST_F(MetroWindow, DesignedTilesWearTheirOwnAccent) {
  ExpectTileWindow<TKestoButton>(*frmMetroUI, "Metro UI");
  EXPECT_EQ(frmMetroUI->Position(), poMainFormCenter);
  for (TKestoButton* t : TilesOf<TKestoButton>(*frmMetroUI)) {
    EXPECT_EQ(t->BodyNormal().Style(), bbsColor) << t->Caption();
    EXPECT_EQ(t->BodyNormal().Color(), t->Color()) << t->Caption();
    EXPECT_EQ(t->BodyClicked().BorderColor(), t->Color()) << t->Caption();
    // Hover is the one state that ignores the tile's own colour.
    EXPECT_EQ(t->BodyHover().Color(), TColor(0x00FFFFFF)) << t->Caption();
  }
}

TEST(MetroStyle, SolidBodiesWhiteTextAndAWhiteHover) {
  // No owner, parent or session is needed, because only properties are set and read.
  TKestoButton b{nullptr};
  ApplyMetroStyle(b, TColor(0x00A9AB00));
  EXPECT_TRUE(b.TextShadow());
  EXPECT_EQ(b.TextShadowOffsetX(), 1);
  EXPECT_EQ(b.TextShadowOffsetY(), 1);
  EXPECT_EQ(b.TextShadowRadius(), 1);
  // Holds a reference to the button's body, so b must outlive the table.
  struct Case {
    const char* name;
    const TBody& body;
    TColor color;
  } cases[] = {{"normal", b.BodyNormal(), 0x00A9AB00},
               {"hover", b.BodyHover(), 0x00FFFFFF},
               {"clicked", b.BodyClicked(), 0x00A9AB00}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.body.Style(), bbsColor) << c.name;
    EXPECT_EQ(c.body.Color(), c.color) << c.name;
    EXPECT_EQ(c.body.ColorOpacity(), 255) << c.name;
    EXPECT_EQ(c.body.BorderColor(), c.color) << c.name;
    EXPECT_EQ(c.body.BorderColorOpacity(), 255) << c.name;
    EXPECT_EQ(c.body.BorderStyle(), bboSolid) << c.name;
    EXPECT_EQ(c.body.Font().Color(), TColor(0x00FFFFFF)) << c.name;
    EXPECT_EQ(c.body.Font().Name(), "Segoe WP Light") << c.name;
  }
}

// Buttons deep inside panels are styled too; other controls are left as they are.
TEST(MetroStyle, TheWalkReachesNestedButtonsOnly) {
  THeadlessSession session;
  TForm* f{nullptr};
  Application.CreateForm(f);
  auto* panel = new TWinControl(f);
  panel->SetParent(f);
  auto* inner = new TKestoButton(f);
  // Owned by the form but parented to the panel, so it sits two levels down in the control tree.
  inner->SetParent(panel);
  // Set before styling, since the walk takes the accent from the button's current colour.
  inner->SetColor(TColor(0x00339933));
  ApplyMetroStyles(f);
  EXPECT_EQ(inner->BodyNormal().Color(), TColor(0x00339933));
  EXPECT_EQ(inner->BodyNormal().Style(), bbsColor);
  // A null root must simply return.
  ApplyMetroStyles(nullptr);
}

TEST_F(MetroWindow, TileTextIsAThirdOfTheTileFromTheFirstShow) {
  // Nothing has been resized yet, so the 28 must come from creating or showing the window.
  for (TKestoButton* t : TilesOf<TKestoButton>(*frmMetroUI))
    for (TBody* body : {&t->BodyNormal(), &t->BodyHover(), &t->BodyClicked()})
      EXPECT_EQ(body->Font().Height(), 84 / 3) << t->Caption();
}

TEST_F(MetroWindow, TileTextIsAThirdOfTheTileAfterAResize) {
  // Gives text heights of 30, 28 and 20. All three divide evenly by 3, so rounding is not covered.
  for (int height : {90, 84, 60}) {
    for (TKestoButton* t : ResizeForTileHeight<TKestoButton>(session.Backend(), *frmMetroUI, height)) {
      ASSERT_EQ(t->Height(), height) << t->Caption();
      EXPECT_EQ(t->BodyNormal().Font().Height(), height / 3) << t->Caption();
      EXPECT_EQ(t->BodyHover().Font().Height(), height / 3) << t->Caption();
      EXPECT_EQ(t->BodyClicked().Font().Height(), height / 3) << t->Caption();
    }
  }
}

} // namespace
