// How the button rebuilds its bitmaps: caption and glyph placement, drop-down geometry and arrow, global
// opacity, greying, the prepare event and the preferred size.
#include "button_fixture.h"
#include "kestobitmap/text.h"
#include "pack/KestoButtonLayout.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

// Feeds the caption layout hand-made numbers, so every expected position can be worked out without
// a font or a window. Sizes with odd halves pin rounding to the even neighbour: a caption 41 wide
// starts at 62 - 20 (20.5 goes down), one 43 wide at 62 - 22 (21.5 goes up).
TEST(KestoButtonLayout, PlacementTables) {
  struct TCase {
    const char* name;
    TKestoCaptionInput in;
    TKestoCaptionPlacement at; // only the fields named in `check`
    // A false checkGlyph means the two zeros at the end of the expected placement are fillers and
    // aren't compared.
    bool checkText, checkGlyph;
  };
  // Glyph width decides whether the case has a glyph at all; with the default of 0 the layout is
  // told there is none.
  auto in = [](TSize caption, TKestoTextAlign a, TKestoTextVAlign v, int gw = 0, int gh = 0) {
    TKestoCaptionInput r;
    r.Width = 123;
    r.Height = 33;
    r.Caption = caption;
    r.Align = a;
    r.VAlign = v;
    r.HasGlyph = gw > 0;
    r.GlyphWidth = gw;
    r.GlyphHeight = gh;
    return r;
  };
  // The reserved 16 pixels shift both centred and right-aligned captions: the centre becomes (126
  // - 16) / 2 = 55, and a 40 wide caption on the right starts at 126 - 5 - 16 - 40 = 65.
  auto dropDown = [](TKestoCaptionInput r) {
    r.Width = 126;
    r.DropDownWidth = 16;
    return r;
  };
  auto pressed = [](TKestoCaptionInput r) {
    r.Pressed = true;
    return r;
  };
  // The margin is 5 at the sides and also between glyph and caption, so a left glyph 16 wide puts
  // the caption at 5 + 16 + 5 = 26. Pressing moves both by one pixel right and down, here from 26,
  // 8 to 27, 9.
  const TCase cases[] = {
      // tx = 62 - round(cx / 2), ty = 16 - round(cy / 2)
      {"centre 41x15", in({41, 15}, btaCenter, btvaCenter), {62 - 20, 16 - 8, 0, 0}, true, false},
      {"centre 43x17", in({43, 17}, btaCenter, btvaCenter), {62 - 22, 16 - 8, 0, 0}, true, false},
      {"left, no glyph", in({40, 15}, btaLeft, btvaCenter), {5, 8, 0, 0}, true, false},
      {"left, glyph 16", in({40, 15}, btaLeft, btvaCenter, 16, 16), {26, 8, 5, 8}, true, true},
      {"centre, glyph 16, cx 40", in({40, 15}, btaCenter, btvaCenter, 16, 16), {53, 8, 32, 8}, true, true},
      {"right, no glyph", in({40, 15}, btaRight, btvaCenter), {123 - 5 - 40, 8, 0, 0}, true, false},
      {"right, glyph",
       in({40, 15}, btaRight, btvaCenter, 16, 16),
       {123 - 5 - 40, 8, 123 - 5 - 16 - 5 - 40, 8},
       true,
       true},
      {"right, drop-down", dropDown(in({40, 15}, btaRight, btvaCenter)), {126 - 5 - 16 - 40, 8, 0, 0}, true, false},
      {"centre, drop-down", dropDown(in({40, 15}, btaCenter, btvaCenter)), {55 - 20, 8, 0, 0}, true, false},
      {"top, tall glyph", in({40, 15}, btaLeft, btvaTop, 24, 24), {34, 15, 5, 3}, true, true},
      {"top, short glyph", in({40, 15}, btaLeft, btvaTop, 10, 10), {20, 3, 5, 3 + 2}, true, true},
      {"top, no glyph", in({40, 15}, btaLeft, btvaTop), {5, 3, 0, 0}, true, false},
      {"bottom, no glyph", in({40, 15}, btaLeft, btvaBottom), {5, 33 - 1 - 2 - 15, 0, 0}, true, false},
      {"bottom, tall glyph", in({40, 15}, btaLeft, btvaBottom, 24, 24), {34, 6 + 12, 5, 33 - 1 - 24 - 2}, true, true},
      // round(15/2 - 12/2) = round(1.5) = 2, rounded once.
      {"bottom, short glyph", in({40, 15}, btaLeft, btvaBottom, 12, 12), {22, 15, 5, 17}, true, true},
      {"centre, glyph", in({40, 15}, btaLeft, btvaCenter, 12, 11), {22, 8, 5, 16 - 6}, true, true},
      {"pressed", pressed(in({40, 15}, btaLeft, btvaCenter, 16, 16)), {27, 9, 6, 9}, true, true},
  };
  for (const TCase& c : cases) {
    const TKestoCaptionPlacement p = PlaceKestoCaption(c.in);
    if (c.checkText) {
      EXPECT_EQ(p.TextX, c.at.TextX) << c.name;
      EXPECT_EQ(p.TextY, c.at.TextY) << c.name;
    }
    // The glyph is compared separately, since most rows describe a caption alone.
    if (c.checkGlyph) {
      EXPECT_EQ(p.GlyphX, c.at.GlyphX) << c.name;
      EXPECT_EQ(p.GlyphY, c.at.GlyphY) << c.name;
    }
  }
}

// An opaque green square glyph: easy to find in the rendered bitmap.
void SetSquareGlyph(TKestoButton& b, int size) {
  TBitmap g(size, size);
  g.AsKestoBitmap().Fill(KestoRGBA(0, 255, 0));
  b.SetGlyph(g);
}

// Copies just the pixels that are exactly opaque green into an empty mask and takes the mask's
// bounds. A glyph blended with anything, or faded, no longer matches, and the result is then the
// empty rectangle 0, 0, 0, 0, which the opacity test relies on.
TRect GreenBounds(const TKestoBitmap& bmp) {
  TKestoBitmap mask(bmp.Width(), bmp.Height());
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x)
      if (bmp.GetPixel(x, y) == KestoRGBA(0, 255, 0)) mask.SetPixel(x, y, KestoWhite);
  return mask.GetImageBounds();
}

// One button in the top left corner of a 300 x 80 form, leaving (200, 60) free as a place to park
// the mouse outside it. Tests use a width of 126 when they need the drop-down style.
struct TRenderFixture : TButtonFixture {
  TKestoButton* b;
  explicit TRenderFixture(const std::string& caption = "", int width = 123) : TButtonFixture(300, 80) {
    b = Add(0, 0, caption, width, 33);
    Show();
  }
  // Forces a paint and hands out the button's own bitmap for the given state. The state doesn't
  // choose the look that is painted: mouse, Down and Enabled must be set up beforehand. The result
  // is a reference to the cached bitmap, so a test that compares two renderings of one state has
  // to copy the first.
  const TKestoBitmap& Shown(TCustomKestoButtonState s) {
    b->Invalidate();
    Pixels();
    return *b->StateBitmap(s);
  }
};

// Without a caption the alignment has no effect: centre and left both give (123 - 16) div 2 = 53.
// In the drop-down case the glyph sits at (126 - 16) div 2 = 55, which puts its middle at 63, half
// of the full width.
TEST(KestoButtonRender, GlyphPlacement) {
  struct TCase {
    const char* name;
    std::string caption;
    TKestoButtStyle style;
    int width;
    TKestoTextAlign align;
    int x;
  };
  const TCase cases[] = {
      {"left", "Caption", bbtButton, 123, btaLeft, 5},
      {"glyph only", "", bbtButton, 123, btaCenter, 53},
      {"glyph only, drop-down", "", bbtDropDown, 126, btaCenter, 55},
      {"glyph only, left", "", bbtButton, 123, btaLeft, 53},
  };
  for (const TCase& c : cases) {
    TRenderFixture fx(c.caption, c.width);
    fx.b->SetStyle(c.style);
    fx.b->SetTextAlign(c.align);
    fx.b->SetTextShadow(false);
    SetSquareGlyph(*fx.b, 16);
    const TRect g = GreenBounds(fx.Shown(bstPrepareNormal));
    EXPECT_EQ(g.Left, c.x) << c.name;
    EXPECT_EQ(g.Width(), 16) << c.name;
    EXPECT_EQ(g.Top, 16 - 8) << c.name;
  }
}

TEST(KestoButtonRender, PressedMainPartShiftsCaptionAndGlyph) {
  TRenderFixture fx("Caption");
  SetSquareGlyph(*fx.b, 10);
  const TRect normal = GreenBounds(fx.Shown(bstPrepareNormal));
  // The move comes first so that the button is already under the mouse when the press arrives.
  fx.s->MouseMove(*fx.f, 60, 16);
  fx.s->MouseDown(*fx.f, 60, 16);
  const TRect pressed = GreenBounds(fx.Shown(bstPrepareClick));
  EXPECT_EQ(pressed.Left, normal.Left + 1);
  EXPECT_EQ(pressed.Top, normal.Top + 1);
  fx.s->MouseUp(*fx.f, 60, 16);
  // Rebuilt for Down without a press: no shift.
  fx.b->SetDown(true);
  // Changing a corner radius makes the cached face stale, so the clicked bitmap is built again
  // instead of being reused from the press, where its contents were shifted.
  fx.b->SetRoundX(2);
  fx.s->MouseMove(*fx.f, 200, 60);
  EXPECT_EQ(GreenBounds(fx.Shown(bstPrepareClick)), normal);
}

// A 126 wide button is split into a main bitmap of 109 and an arrow bitmap of 18. Together that is
// 127, because the arrow part starts at 108 and covers the main part's last column: 108 + 18 =
// 126.
TEST(KestoButtonRender, DropDownGeometryAndPrepareRectangles) {
  TRenderFixture fx("Caption", 126);
  std::vector<std::pair<TCustomKestoButtonState, TRect>> prepared;
  // Attached after the fixture has shown the form, and the single paint below must then prepare
  // exactly two bitmaps, the main part before the arrow part.
  fx.b->OnAfterPrepareKestoButton = [&](TObject*, TKestoBitmap& bmp, TRect r, TCustomKestoButtonState s) {
    prepared.push_back({s, r});
    bmp.SetPixel(0, 0, KestoRGBA(1, 2, 3)); // kept with the cached bitmap
  };
  fx.b->SetStyle(bbtDropDown);
  fx.b->Invalidate();
  const TKestoBitmap& form = fx.Pixels();
  const TKestoBitmap* main = fx.b->StateBitmap(bstPrepareNormal);
  const TKestoBitmap* arrow = fx.b->StateBitmap(bstPrepareNormalA);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(main->Width(), 109);
  EXPECT_EQ(arrow->Width(), 18);
  EXPECT_EQ(arrow->Height(), 33);
  ASSERT_EQ(prepared.size(), 2u);
  EXPECT_EQ(prepared[0].first, bstPrepareNormal);
  // The main part's rectangle ends on its last pixel, 108 and 32, while the arrow part's further
  // down ends one past it, 18 and 33. Handlers see this difference, so the two must not be unified
  // unnoticed.
  EXPECT_EQ(prepared[0].second, Rect(0, 0, 108, 32));
  EXPECT_EQ(prepared[1].first, bstPrepareNormalA);
  EXPECT_EQ(prepared[1].second, Rect(0, 0, 18, 33));
  // The drop-down part is drawn from x = 108 (opaque pixels come through unchanged).
  EXPECT_EQ(form.GetPixel(108, 0), KestoRGBA(1, 2, 3));
  EXPECT_EQ(form.GetPixel(108 + 9, 16), arrow->GetPixel(9, 16));
}

TEST(KestoButtonRender, ArrowTriangleAndItsMoves) {
  TRenderFixture fx("", 126);
  fx.b->SetStyle(bbtDropDown);
  // With no body fill and no border the arrow is the one thing left in the bitmap, so the image
  // bounds are the arrow's bounds. The clicked body is cleared as well for the pressed check.
  for (TBody* body : {&fx.b->BodyNormal(), &fx.b->BodyClicked()}) {
    body->SetStyle(bbsClear);
    body->SetBorderStyle(bboNone);
  }
  // A copy, not a reference: the same state is rendered again below with the arrow flipped.
  const TKestoBitmap down = fx.Shown(bstPrepareNormalA);
  // Tip (9, 18), corners (13, 14) and (5, 14): vertices on pixel centres.
  EXPECT_EQ(down.GetImageBounds(), Rect(5, 14, 14, 19));
  const TKestoPixel ink = down.GetPixel(9, 15);
  // TColor keeps blue in the higher byte, so a font colour of 0x0072412A comes out as red 0x2A,
  // green 0x41, blue 0x72.
  EXPECT_EQ(ink, KestoRGBA(0x2A, 0x41, 0x72)) << "the normal body's font colour, " << Hex(ink);
  // x = 115 lies right of 108, so the press hits the arrow part, and its triangle moves by one
  // pixel each way.
  fx.s->MouseMove(*fx.f, 115, 10);
  fx.s->MouseDown(*fx.f, 115, 10);
  EXPECT_EQ(fx.Shown(bstPrepareClickA).GetImageBounds(), Rect(6, 15, 15, 20));
  fx.s->MouseUp(*fx.f, 115, 10);
  fx.s->MouseMove(*fx.f, 200, 60);
  fx.b->SetFlipArrow(true);
  // Bounds can't tell the two directions apart, because rows 14 to 18 mirror onto themselves (32 -
  // 14 = 18). Hence the comparison of all pixels with a flipped copy.
  TKestoBitmap mirrored = down;
  mirrored.FlipVertical(); // row y to row 32 - y
  const TKestoBitmap& up = fx.Shown(bstPrepareNormalA);
  EXPECT_TRUE(std::equal(up.Data(), up.Data() + up.PixelCount(), mirrored.Data()));
}

TEST(KestoButtonRender, GlobalOpacityFadesTheMainBodyOnly) {
  TRenderFixture fx("", 126);
  fx.b->SetStyle(bbtDropDown);
  fx.b->SetTextAlign(btaLeft);
  SetSquareGlyph(*fx.b, 4);
  fx.b->SetGlobalOpacity(128);
  const TKestoBitmap& main = fx.Shown(bstPrepareNormal);
  // Row 3 is above the 4 pixel glyph, which is centred near row 16, so this reads the plain body.
  EXPECT_EQ(main.GetPixel(90, 3).alpha, 128); // ((128 + 1) * 255) div 256
  const TRect glyph = GreenBounds(main);
  EXPECT_EQ(glyph.Width(), 4) << "glyph at full alpha";
  EXPECT_EQ(fx.b->StateBitmap(bstPrepareNormalA)->GetPixel(3, 3).alpha, 255);
  fx.b->SetTextApplyGlobalOpacity(true);
  const TKestoBitmap& faded = fx.Shown(bstPrepareNormal);
  EXPECT_EQ(GreenBounds(faded), Rect(0, 0, 0, 0)) << "glyph faded with the body";
  // Uses the glyph position measured before the fade, since the faded glyph can no longer be found
  // by its colour.
  EXPECT_EQ(faded.GetPixel(glyph.Left + 1, glyph.Top + 1).alpha, 128);
  EXPECT_EQ(fx.b->StateBitmap(bstPrepareNormalA)->GetPixel(3, 3).alpha, 255);
}

TEST(KestoButtonRender, TheOpaqueRectIsOpaqueInTheShownFaceAndUnknownWhileItIsStale) {
  TRenderFixture fx("Caption", 123);
  fx.b->SetRoundX(8);
  fx.b->SetRoundY(8);
  const TControl& c = *fx.b;
  const TKestoBitmap& face = fx.Shown(bstPrepareNormal);
  const TRect r = c.OpaqueRect();
  ASSERT_FALSE(r.IsEmpty());
  EXPECT_EQ(IntersectRect(r, c.ClientRect()), r);
  // The rectangle has to cover more than a third of the face; without this bound a tiny but
  // correct rectangle would pass as well.
  EXPECT_GT(3 * r.Width() * r.Height(), face.Width() * face.Height());
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) ASSERT_EQ(face.GetPixel(x, y).alpha, 255) << x << "," << y;
  // No paint follows before the check, so the answer must be empty even though the previous face
  // is still in the cache.
  fx.b->SetRoundX(9); // the face is stale until the next paint
  EXPECT_TRUE(c.OpaqueRect().IsEmpty());
  fx.b->SetGlobalOpacity(128); // nothing of it is opaque any more, the caption neither
  fx.b->SetTextApplyGlobalOpacity(true);
  fx.Shown(bstPrepareNormal);
  EXPECT_TRUE(c.OpaqueRect().IsEmpty());
}

TEST(KestoButtonRender, DisabledLooksAreGreyWithTransparentCornersKept) {
  TRenderFixture fx("Caption", 126);
  fx.b->SetStyle(bbtDropDown);
  fx.b->SetRoundX(8);
  fx.b->SetRoundY(8);
  fx.b->SetEnabled(false);
  for (TCustomKestoButtonState s : {bstPrepareNormal, bstPrepareNormalA}) {
    const TKestoBitmap& bmp = fx.Shown(s);
    // Compared as a whole pixel: greying must not give colour or alpha to the cut-off corners. The
    // main part's bottom right corner is included, although the drop-down part adjoins it.
    EXPECT_EQ(bmp.GetPixel(0, 0), KestoTransparent);
    EXPECT_EQ(bmp.GetPixel(bmp.Width() - 1, bmp.Height() - 1), KestoTransparent);
    for (int y = 0; y < bmp.Height(); ++y)
      for (int x = 0; x < bmp.Width(); ++x) {
        const TKestoPixel p = bmp.GetPixel(x, y);
        ASSERT_TRUE(p.red == p.green && p.green == p.blue) << x << "," << y << " " << Hex(p);
      }
  }
}

// The height of 40 set on the hover font must be ignored in favour of the normal font's, while its
// bold style is kept. The font is read from the bitmap in the prepare event, after the caption
// settings were applied to it.
TEST(KestoButtonRender, HoverCaptionTakesTheNormalFontsHeight) {
  TRenderFixture fx("Caption");
  fx.b->BodyHover().Font().SetHeight(40);
  fx.b->BodyHover().Font().SetStyle(fsBold);
  TKestoFontSettings used;
  fx.b->OnAfterPrepareKestoButton = [&](TObject*, TKestoBitmap& bmp, TRect, TCustomKestoButtonState) {
    used = bmp.Font();
  };
  fx.s->MouseMove(*fx.f, 60, 16);
  fx.Shown(bstPrepareHover);
  EXPECT_EQ(used.Height, fx.b->BodyNormal().Font().PixelHeight());
  EXPECT_EQ(used.Style, fsBold);
  EXPECT_EQ(used.Quality, fqFineAntialiasing);
}

TEST(KestoButtonRender, PreferredSize) {
  TButtonFixture fx;
  // The preferred size stays 0 without a parent window, so the form needs its handle before the
  // first measurement.
  fx.f->HandleNeeded();
  TKestoButton* b = fx.Add(0, 0);
  int w = 0, h = 0;
  b->GetPreferredSize(w, h, true);
  // With neither caption nor glyph the padding remains: 24 across and 8 down.
  EXPECT_EQ(w, 24);
  EXPECT_EQ(h, 8);
  b->SetCaption("Caption");
  TKestoFontSettings font = b->BodyNormal().Font().ToKestoFontSettings();
  const TSize text = TextSize(font, "Caption");
  // With the default shadow (radius 5, offsets 5): 60 x 15 would give 104 x 43.
  b->GetPreferredSize(w, h, true);
  EXPECT_EQ(w, text.cx + 10 + 10 + 24);
  EXPECT_EQ(h, text.cy + 10 + 10 + 8);
  b->SetStyle(bbtDropDown);
  b->SetTextShadow(false);
  TBitmap g(20, 40);
  b->SetGlyph(g);
  b->GetPreferredSize(w, h, true);
  // Caption, 2 extra for the drop-down style, its 16, the gap of 5, the glyph's 20 and the
  // padding. A caption 60 wide would give 127. The height follows the glyph, which is taller than
  // the text.
  EXPECT_EQ(w, text.cx + 2 + 16 + 5 + 20 + 24);
  EXPECT_EQ(h, 40 + 8);
  b->SetCaption("");
  b->GetPreferredSize(w, h, true);
  // The gap of 5 goes away together with the caption, leaving 62.
  EXPECT_EQ(w, 2 + 16 + 20 + 24);
  EXPECT_EQ(h, 40 + 8);
  b->SetAutoSize(true);
  EXPECT_EQ(b->Width(), 2 + 16 + 20 + 24);
  EXPECT_EQ(b->Height(), 48);
  // The last argument replaces the padding of 24, and because AutoSize is on the button shrinks at
  // once, from 62 to 42.
  b->SetSizeMetrics(8, 16, 2, 4);
  EXPECT_EQ(b->Width(), 2 + 16 + 20 + 4);
}

TEST(KestoButtonRender, NoPreferenceWithoutAParentWindow) {
  THeadlessSession s;
  TKestoButton b(nullptr);
  b.SetCaption("Caption");
  // Starting at -1 shows that the call really writes both zeros, and the caption rules out an
  // empty button as their cause.
  int w = -1, h = -1;
  b.GetPreferredSize(w, h, true);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
}

} // namespace

namespace {

TEST(KestoButtonRender, DropDownPartFollowsTheMainPartShown) {
  // The clicked look is the first one ever shown: the normal bitmap still has its construction width.
  TRenderFixture fx("Caption", 126);
  fx.b->SetStyle(bbtDropDown);
  fx.b->SetDown(true);
  fx.b->OnAfterPrepareKestoButton = [](TObject*, TKestoBitmap& bmp, TRect, TCustomKestoButtonState s) {
    // Marks just the normal arrow bitmap. Finding the mark on the form shows that Down leaves the
    // arrow part in its normal look, and finding it at 108 shows that the position comes from the
    // clicked main bitmap's width of 109.
    if (s == bstPrepareNormalA) bmp.SetPixel(0, 0, KestoRGBA(1, 2, 3));
  };
  fx.b->Invalidate();
  EXPECT_EQ(fx.Pixels().GetPixel(108, 0), KestoRGBA(1, 2, 3));
}

} // namespace

namespace {

TEST(KestoButtonRender, DegenerateSizesAndValuesPaintSafely) {
  struct TCase {
    int w, h, bw, round, radius, dropDown;
  };
  // Buttons narrower than the 16 pixel drop-down part, corner radii and borders larger than the
  // button, a shadow radius of 300 on a height of 2, and negative or zero metrics.
  const TCase cases[] = {{1, 1, 1, 1, 5, 16},       {5, 5, 3, 50, 5, 16},   {10, 33, 1, 1, 5, 16},
                         {123, 33, -2, -4, -3, 16}, {123, 33, 40, 1, 5, 0}, {60, 2, 1, 1, 300, 16},
                         {123, 33, 1, 1, 5, -8}};
  for (const TCase& c : cases) {
    TButtonFixture fx(200, 80);
    TKestoButton* b = fx.Add(0, 0, "Caption", c.w, c.h);
    b->SetStyle(bbtDropDown);
    b->SetBorderWidth(c.bw);
    b->SetRoundX(c.round);
    b->SetRoundY(c.round);
    b->SetTextShadowRadius(c.radius);
    b->SetSizeMetrics(8, c.dropDown, 8, 24);
    b->BodyNormal().SetLightWidth(2);
    fx.Show();
    // The last column is where the drop-down part would be, so the hover and pressed looks are
    // painted with the odd sizes too.
    fx.s->MouseMove(*fx.f, std::max(0, c.w - 1), 0);
    fx.s->MouseDown(*fx.f, std::max(0, c.w - 1), 0);
    fx.Pixels();
    fx.s->MouseUp(*fx.f, std::max(0, c.w - 1), 0);
    fx.Pixels();
    // Getting here without a crash is most of the test; the count shows that bitmaps were really
    // built.
    EXPECT_NE(b->RebuildCount(), 0) << c.w << "x" << c.h;
  }
}

} // namespace

namespace {

TEST(KestoButtonRender, ShadowBoxLandsAtTheCaption) {
  TRenderFixture fx("Shadow");
  // Clearing the body and border leaves the caption and its shadow as the whole image, so the
  // image bounds measure those two.
  fx.b->BodyNormal().SetStyle(bbsClear);
  fx.b->BodyNormal().SetBorderStyle(bboNone);
  TKestoFontSettings font = fx.b->BodyNormal().Font().ToKestoFontSettings();
  const TSize c = TextSize(font, "Shadow");
  // The same centring as in the placement table, with halves going to the even neighbour; another
  // rounding could be one pixel off.
  const int tx = 62 - RoundHalfEven(c.cx / 2.0), ty = 16 - RoundHalfEven(c.cy / 2.0);
  const TRect drawn = fx.Shown(bstPrepareNormal).GetImageBounds();
  // OX - R = OY - R = 0: the blurred (cx + 10) x (cy + 10) shadow starts at the caption's corner.
  EXPECT_GE(drawn.Left, tx);
  EXPECT_GE(drawn.Top, ty);
  EXPECT_LE(drawn.Right, tx + c.cx + 10);
  EXPECT_LE(drawn.Bottom, ty + c.cy + 10);
  EXPECT_GT(drawn.Right, tx + c.cx + 2) << "the shadow reaches past the caption";
  fx.b->SetTextShadow(false);
  const TRect text = fx.Shown(bstPrepareNormal).GetImageBounds();
  EXPECT_LE(text.Right, tx + c.cx);
  EXPECT_LT(text.Right, drawn.Right);
}

} // namespace
