/*
 * Checks text measuring, layout and drawing mostly by looking at the ink: a caption is drawn on a
 * fresh bitmap, the rectangle around its marked pixels is found, and that is held against the
 * measured size. Where an exact picture is needed, the expected one comes from a plainer call,
 * such as TextOut at a position worked out by hand, and both bitmaps must match pixel for pixel.
 * Tolerances are used where the result depends on the font. Two tests write sample sheets to be
 * looked at, and one changes the screen's subpixel order and has to set it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "kestobitmap/composite.h"
#include "kestobitmap/font.h"
#include "kestobitmap/glyph_cache.h"
#include "kestobitmap/text.h"
#include "kestobitmap/text_raster_p.h"
#include "sample_png.h"

using namespace kesto;

namespace {

// Fields not set here keep their defaults, including the family name; tests that need another face
// or no antialiasing change the returned copy.
TKestoFontSettings Font(int height, TFontStyles style = 0, TKestoFontQuality q = fqFineAntialiasing) {
  TKestoFontSettings f;
  f.Height = height;
  f.Style = style;
  f.Quality = q;
  return f;
}

// Smallest rectangle holding every pixel with alpha (or, on an opaque bitmap, any pixel unlike `bg`).
TRect Ink(const TKestoBitmap& b, TKestoPixel bg = KestoTransparent) {
  // Starts inside out, so the first marked pixel sets all four sides. With no ink it stays that
  // way and the result is the empty rectangle at the origin.
  TRect r{b.Width(), b.Height(), 0, 0};
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (bg.alpha ? !(b.GetPixel(x, y) == bg) : b.GetPixel(x, y).alpha != 0) {
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        // Right and Bottom lie one past the last marked pixel, so Width and Height are plain pixel
        // counts.
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
  return r.IsEmpty() ? TRect{} : r;
}

// An Ink result without ink sits at (0, 0), so it passes only where outer includes the origin;
// other tests check for ink separately.
bool Inside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

bool SamePixels(const TKestoBitmap& a, const TKestoBitmap& b) {
  // Sizes come first because std::equal takes its length from a alone and would read past the end
  // of a smaller b.
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Data(), a.Data() + a.PixelCount(), b.Data());
}

} // namespace

TEST(Text, LineHeightIsTheRequestedHeight) {
  for (int h : {8, 12, 14, 16, 24, 33, 48}) {
    SCOPED_TRACE(h);
    const TSize s = TextSize(Font(h), "Hg");
    EXPECT_EQ(s.cy, h);
    const TKestoFontMetrics& m = KestoFont(Font(h)).Metrics();
    EXPECT_NEAR(m.Ascent + m.Descent, h, 0.01);
    EXPECT_GT(m.Baseline, h / 2);
    EXPECT_LT(m.Baseline, h);
    // Accented capitals and descenders stay within the line box, give or take the font's own overshoot.
    TKestoBitmap b(200, h + 20);
    // Drawn 10 rows down in a bitmap 20 rows taller than the line, so an accent or descender that
    // leaves the line box is recorded and not cut off by the edge.
    TextOut(b, Font(h), 5, 10, "\xC3\x89gjp|\xC3\x85", TKestoPaint::Solid(KestoBlack));
    const TRect ink = Ink(b);
    EXPECT_GE(ink.Top, 10 - 2);
    EXPECT_LE(ink.Bottom, 10 + h + 2);
    EXPECT_GT(ink.Height(), h / 2);
  }
}

TEST(Text, BoldIsWiderAndItalicSlants) {
  const TSize regular = TextSize(Font(16), "Hello World");
  EXPECT_GT(TextSize(Font(16, fsBold), "Hello World").cx, regular.cx);
  EXPECT_EQ(TextSize(Font(16, fsBold), "Hello World").cy, 16);
  // The top of an upright "l" sits further right in italics than its foot.
  auto topMinusFoot = [](TFontStyles style) {
    TKestoBitmap b(40, 40);
    TextOut(b, Font(32, style), 10, 4, "l", TKestoPaint::Solid(KestoBlack));
    const TRect ink = Ink(b);
    // The alpha-weighted mean column of a row, which follows a soft-edged stem to a fraction of a
    // pixel. A row without ink gives 0 instead of dividing by zero.
    auto centre = [&](int y) {
      long sum = 0, n = 0;
      for (int x = 0; x < b.Width(); ++x) {
        sum += long(x) * b.GetPixel(x, y).alpha;
        n += b.GetPixel(x, y).alpha;
      }
      return n ? double(sum) / double(n) : 0.0;
    };
    // One row in from either end, since the outermost rows may be only faintly covered. Bottom is
    // exclusive, so Bottom - 2 is the last row but one.
    return centre(ink.Top + 1) - centre(ink.Bottom - 2);
  };
  EXPECT_NEAR(topMinusFoot(0), 0, 0.5);
  EXPECT_GT(topMinusFoot(fsItalic), 3);
}

// Real faces where the family has them, synthesised ones where it does not: heavier ink for bold, a
// slant for italic, in every family.
TEST(Text, StylesHoldForRealAndSynthesisedFaces) {
  // Returns the total alpha as a measure of weight, and how much further right the left stem of
  // the "H" begins near the top than near the foot.
  auto inkAndSlant = [](const std::string& family, TFontStyles style) {
    TKestoFontSettings f = Font(32, style);
    f.Name = family;
    TKestoBitmap b(120, 40);
    TextOut(b, f, 10, 4, "H", TKestoPaint::Solid(KestoBlack));
    long ink = 0;
    for (int i = 0; i < b.PixelCount(); ++i) ink += b.Data()[i].alpha;
    const TRect box = Ink(b);
    auto firstInk = [&](int y) {
      // Half coverage counts as the edge; a row that never reaches it gives the bitmap's width,
      // which keeps the loop within the row.
      int x = 0;
      while (x < b.Width() && b.GetPixel(x, y).alpha < 128) ++x;
      return x;
    };
    return std::make_pair(ink, firstInk(box.Top + 2) - firstInk(box.Bottom - 3));
  };
  for (const char* family : {"default", "DejaVu Serif", "DejaVu Sans Mono", "Noto Mono"}) {
    SCOPED_TRACE(family);
    const auto regular = inkAndSlant(family, 0);
    // Both comparisons are with the family's own regular face, as weight and stem position differ
    // between families. Bold needs over a quarter more ink, italic a shift of at least 3 pixels at
    // height 32.
    EXPECT_GT(inkAndSlant(family, fsBold).first, regular.first * 5 / 4);
    EXPECT_GE(inkAndSlant(family, fsItalic).second, regular.second + 3);
    const TKestoFaceInfo bold = ResolveKestoFace(family, fsBold);
    EXPECT_FALSE(bold.File.empty());
    EXPECT_EQ(ResolveKestoFace(family, fsBold | fsUnderline).File, bold.File); // decorations pick no face
  }
}

TEST(Text, MeasureIsStableAndGrowsWithText) {
  // Empty text has no width but keeps the line height, so a layout can still reserve a row for it.
  EXPECT_EQ(TextSize(Font(16), ""), (TSize{0, 16}));
  const TSize a = TextSize(Font(16), "Hello");
  EXPECT_EQ(TextSize(Font(16), "Hello"), a);
  EXPECT_GT(a.cx, 20);
  EXPECT_LT(a.cx, 60);
  EXPECT_GT(TextSize(Font(16), "Hello World").cx, a.cx);
  // Twice the height, about twice the width.
  EXPECT_NEAR(TextSize(Font(32), "Hello").cx, 2 * a.cx, 3);
  // Unknown names and the empty name are the default font.
  TKestoFontSettings missing = Font(16);
  missing.Name = "No Such Font Family 123";
  EXPECT_EQ(TextSize(missing, "Hello"), a);
  missing.Name = "";
  EXPECT_EQ(TextSize(missing, "Hello"), a);
}

TEST(Text, InkStaysInsideTheMeasuredBox) {
  struct Case {
    const char* text;
    int height;
    TKestoFontQuality quality;
    TFontStyles style;
  };
  const Case cases[] = {
      {"Hello World", 16, fqFineAntialiasing, 0},
      {"Hello World", 16, fqSystem, 0},
      {"Quartz 0123", 24, fqFineAntialiasing, fsBold},
      {"Caption", 13, fqSystemClearType, 0},
      {"AVATAR WAVE", 20, fqFineAntialiasing, 0},
      {"underlined", 18, fqFineAntialiasing, fsUnderline | fsStrikeOut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TKestoFontSettings f = Font(c.height, c.style, c.quality);
    const TSize s = TextSize(f, c.text);
    // Leaves 20 pixels free around the box, so ink that escapes it is still on the bitmap and
    // makes the check fail.
    TKestoBitmap b(s.cx + 40, s.cy + 40);
    TextOut(b, f, 20, 20, c.text, TKestoPaint::Solid(KestoBlack));
    const TRect ink = Ink(b);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(Inside(ink, {20, 20, 20 + s.cx, 20 + s.cy}))
        << ink.Left << "," << ink.Top << "-" << ink.Right << "," << ink.Bottom << " box " << s.cx << "x" << s.cy;
    // Being inside would also hold for a caption that is missing most of its letters; this makes
    // it fill at least three quarters of the width.
    EXPECT_GT(ink.Width(), s.cx * 3 / 4);
  }
}

TEST(Text, AlignedTextOutAnchorsAtTheReferencePoint) {
  const TKestoFontSettings f = Font(16, 0, fqSystem);
  const int w = TextSize(f, "Centre").cx;
  struct Case {
    TTextAlign align;
    int left;
  };
  // The reference column stays at 100 and the text moves: with a width of 50 it would start at
  // 100, 75 or 50. Ink is compared with ink, not with these columns, because a letter may begin
  // slightly inside its box.
  for (const Case& c : {Case{taLeftJustify, 100}, Case{taCenter, 100 - w / 2}, Case{taRightJustify, 100 - w}}) {
    TKestoBitmap b(200, 30), ref(200, 30);
    TextOut(b, f, 100, 5, "Centre", TKestoPaint::Solid(KestoBlack), c.align);
    TextOut(ref, f, float(c.left), 5, "Centre", TKestoPaint::Solid(KestoBlack));
    EXPECT_NEAR(Ink(b).Left, Ink(ref).Left, 1) << int(c.align);
  }
}

TEST(Text, TextRectAlignsAndLaysOut) {
  const TKestoFontSettings f = Font(16);
  const TRect r{10, 10, 190, 90};
  const TSize s = TextSize(f, "Mid");
  struct Case {
    TTextAlign align;
    TTextLayout layout;
    int boxLeft, boxTop;
  };
  // Left and top alignment start at the x and y arguments, 14 and 12, while the others use the
  // rectangle and ignore them. Centred vertically the box starts at 10 + (80 - 16) / 2 = 42, at
  // the bottom at 74. An odd remainder rounds half to even: a width of 27 leaves 153, and 76.5
  // becomes 76.
  const Case cases[] = {
      {taLeftJustify, tlTop, 14, 12},
      {taCenter, tlTop, 10 + RoundHalfEven((180 - s.cx) / 2.0), 12},
      {taRightJustify, tlTop, 190 - s.cx, 12},
      {taLeftJustify, tlCenter, 14, 10 + RoundHalfEven((80 - 16) / 2.0)},
      {taCenter, tlBottom, 10 + RoundHalfEven((180 - s.cx) / 2.0), 90 - 16},
      {taRightJustify, tlCenter, 190 - s.cx, 10 + RoundHalfEven((80 - 16) / 2.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.align) << "/" << int(c.layout));
    TTextStyle st;
    st.Alignment = c.align;
    st.Layout = c.layout;
    TKestoBitmap b(200, 100), ref(200, 100);
    TextRect(b, f, r, 14, 12, "Mid", st, TKestoPaint::Solid(KestoBlack));
    TextOut(ref, f, float(c.boxLeft), float(c.boxTop), "Mid", TKestoPaint::Solid(KestoBlack));
    // Equal bitmaps show that TextRect adds nothing to the placement: the same glyphs land at the
    // same position.
    EXPECT_TRUE(SamePixels(b, ref));
    EXPECT_TRUE(Inside(Ink(b), r));
  }
}

TEST(Text, WordBreakWrapsBetweenWordsAndCutsOnlyLongWords) {
  const TKestoFontSettings f = Font(16);
  TTextStyle st;
  st.WordBreak = true;
  // Just wide enough for "three four" with 2 pixels to spare, so the whole sentence cannot fit and
  // has to wrap.
  const int width = TextSize(f, "three four").cx + 2;
  const auto lines = TextLines(f, "one two three four five", st, width);
  ASSERT_GE(lines.size(), 2u);
  std::string joined;
  for (const TTextLine& l : lines) {
    EXPECT_LE(l.Width, width) << l.Text;
    EXPECT_FALSE(l.Text.empty());
    EXPECT_NE(l.Text.front(), ' ');
    EXPECT_NE(l.Text.back(), ' ');
    // Lines come back without the space they were broken at, so joining them with single spaces
    // must give the original. A word cut in two would come back with an extra space.
    joined += (joined.empty() ? "" : " ") + l.Text;
  }
  EXPECT_EQ(joined, "one two three four five"); // every break fell on a space

  // No space to break at and only 40 pixels, so this word has to be split inside.
  const auto cut = TextLines(f, "Supercalifragilistic", st, 40);
  ASSERT_GE(cut.size(), 2u);
  for (const TTextLine& l : cut) EXPECT_LE(l.Width, 40) << l.Text;

  // Drawn: several lines, nothing beyond the rectangle's width; without word break one clipped line.
  TKestoBitmap b(200, 120);
  TextRect(b, f, {0, 0, width, 120}, 0, 0, "one two three four five", st, TKestoPaint::Solid(KestoBlack));
  // More than two line heights of ink takes at least three drawn lines.
  EXPECT_GT(Ink(b).Height(), 2 * 16);
  EXPECT_LE(Ink(b).Right, width);
  TKestoBitmap one(200, 120);
  TextRect(one, f, {0, 0, width, 120}, 0, 0, "one two three four five", {}, TKestoPaint::Solid(KestoBlack));
  EXPECT_LE(Ink(one).Bottom, 16);
  // The line was cut at the edge, not wrapped or shortened: its ink comes within a few pixels of
  // the limit.
  EXPECT_GT(Ink(one).Right, width - 4);
  // Explicit line breaks start new lines unless SingleLine.
  EXPECT_EQ(TextLines(f, "a\nb\r\nc", {}, 0).size(), 3u);
  TTextStyle single;
  single.SingleLine = true;
  EXPECT_EQ(TextLines(f, "a\nb\r\nc", single, 0).size(), 1u);
}

TEST(Text, ClippingKeepsTextInsideTheRectangle) {
  const TKestoFontSettings f = Font(24);
  // The text starts above and to the left of this rectangle, and at 24 pixels it is taller than
  // the 12 rows here. Unclipped it must therefore stick out, which is what the second round of the
  // loop expects.
  const TRect r{20, 10, 60, 22};
  for (bool clip : {true, false}) {
    TTextStyle st;
    st.Clipping = clip;
    TKestoBitmap b(200, 60);
    TextRect(b, f, r, 10, 5, "Clipped text", st, TKestoPaint::Solid(KestoBlack));
    EXPECT_EQ(Inside(Ink(b), r), clip);
  }
  // An extra clip narrows further, also for TextOut.
  TKestoBitmap b(200, 60);
  // Covers the full height, so only the columns 30 to 49 limit the drawing.
  const TRect extra{30, 0, 50, 60};
  TextOut(b, f, 10, 5, "Clipped text", TKestoPaint::Solid(KestoBlack), taLeftJustify, &extra);
  EXPECT_TRUE(Inside(Ink(b), extra));
  EXPECT_FALSE(Ink(b).IsEmpty());
}

TEST(Text, UnderlineAndStrikeOutAreFullRows) {
  const int h = 20;
  const TKestoFontMetrics& m = KestoFont(Font(h)).Metrics();
  EXPECT_GT(m.UnderlineTop, m.Baseline - 1);
  EXPECT_LT(m.StrikeOutTop + m.StrikeOutThickness, m.Baseline);
  struct Case {
    TFontStyles style;
    int top, rows;
  };
  for (const Case& c : {Case{fsUnderline, m.UnderlineTop, m.UnderlineThickness},
                        Case{fsStrikeOut, m.StrikeOutTop, m.StrikeOutThickness}}) {
    const TKestoFontSettings f = Font(h, c.style);
    const int w = TextSize(f, "    ").cx; // spaces: the bar is all the ink
    // Without a measurable width the rectangle below would be empty and the comparison would prove
    // nothing.
    ASSERT_GT(w, 4);
    TKestoBitmap b(100, 40);
    TextOut(b, f, 10, 5, "    ", TKestoPaint::Solid(KestoBlack));
    // An exact match, so the bar has to be solid from the first to the last measured column, with
    // no soft rows above or below. For a width of 16 it would span columns 10 to 25.
    EXPECT_EQ(Ink(b), (TRect{10, 5 + c.top, 10 + w, 5 + c.top + c.rows}));
    EXPECT_EQ(b.GetPixel(10 + w / 2, 5 + c.top), KestoBlack);
  }
}

TEST(Text, PrefixAndEllipsis) {
  const TKestoFontSettings f = Font(16);
  TTextStyle st;
  st.ShowPrefix = true;
  auto lines = TextLines(f, "&File && more", st, 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Text, "File & more");
  // The index counts in the text as shown, after the marks are removed, so the "F" is at 0.
  EXPECT_EQ(lines[0].PrefixAt, 0);
  // The prefixed letter is underlined: ink under the baseline where plain "F" has none.
  TKestoBitmap with(100, 30), without(100, 30);
  TextRect(with, f, {0, 0, 100, 30}, 0, 0, "&File", st, TKestoPaint::Solid(KestoBlack));
  TextRect(without, f, {0, 0, 100, 30}, 0, 0, "File", {}, TKestoPaint::Solid(KestoBlack));
  EXPECT_GT(Ink(with).Bottom, Ink(without).Bottom);

  TTextStyle el;
  el.EndEllipsis = true;
  lines = TextLines(f, "A caption far too wide for its box", el, 80);
  // Asserted, since the next lines index the first entry.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_LE(lines[0].Width, 80);
  // The ellipsis is one character but three bytes in UTF-8, hence the last three bytes of the
  // string.
  EXPECT_EQ(lines[0].Text.substr(lines[0].Text.size() - 3), "\xE2\x80\xA6");
  EXPECT_EQ(TextLines(f, "Fits", el, 80)[0].Text, "Fits");
}

TEST(Text, MnemonicCaptionsResolveTheirAmpersands) {
  // prefixAt is the marked letter's byte position in the shown text, or -1 without a mark, and key
  // is its capital or 0. In "&&&x" the first two become one ampersand and the third marks the x,
  // now at 1. A lone ampersand at the end disappears. The literal with the accented letter is
  // split because "b" and "e" are hex digits and would be read as part of the escape before them.
  const struct {
    const char* caption;
    const char* shown;
    int prefixAt;
    char key;
  } cases[] = {
      {"&Save", "Save", 0, 'S'},          {"Save &as", "Save as", 5, 'A'}, {"A&&B", "A&B", -1, 0},
      {"&&&x", "&x", 1, 'X'},             {"No mark", "No mark", -1, 0},   {"end&", "end", -1, 0},
      {"&1st", "1st", 0, '1'},            {"two &a &b", "two a b", 4, 'A'}, // the first mark counts
      {"&\xC3\xBC" "ber", "\xC3\xBC" "ber", 0, 0}, // marked, but no key for a letter beyond ASCII
      {"&-", "-", 0, 0},                  {"tab\there", "tab here", -1, 0}, {"", "", -1, 0},
  };
  for (const auto& c : cases) {
    const TMnemonicText m = ParseMnemonic(c.caption);
    EXPECT_EQ(m.Text, c.shown) << c.caption;
    EXPECT_EQ(m.PrefixAt, c.prefixAt) << c.caption;
    EXPECT_EQ(m.Key(), c.key) << c.caption;
  }
}

TEST(Text, MnemonicTextDrawsOneAmpersandAndUnderlinesOnlyTheMarkedLetter) {
  const TKestoPixel ink = KestoRGBA(20, 30, 40);
  // Both ways draw with the bitmap's own font at the same fractional position, so a difference can
  // only come from the handling of the mark.
  auto draw = [&](const std::string& caption, bool mnemonic) {
    TKestoBitmap b(140, 30);
    b.Font() = Font(16);
    if (mnemonic) TextOutMnemonic(b, 3.5f, 2, ParseMnemonic(caption), ink);
    else TextOut(b, 3.5f, 2, caption, ink);
    return b;
  };
  auto same = [](const TKestoBitmap& a, const TKestoBitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (!(a.GetPixel(x, y) == b.GetPixel(x, y))) return false;
    return true;
  };
  // Without a mark the picture is TextOut's, pixel for pixel; "&&" is drawn as the one ampersand.
  EXPECT_TRUE(same(draw("Save as", true), draw("Save as", false)));
  EXPECT_TRUE(same(draw("Fish && chips", true), draw("Fish & chips", false)));

  const TKestoFontMetrics& m = KestoFont(Font(16)).Metrics();
  const TKestoBitmap marked = draw("Save &as", true), plain = draw("Save as", false);
  // The rows of the bar, from the text's top at 2 and the font's own metrics.
  const int rowTop = 2 + m.UnderlineTop, rowBottom = rowTop + m.UnderlineThickness;
  // The columns come from measuring the text before the letter and up to its end. The position of
  // 3.5 is cut down to 3 here, which is why the bar may run one column past aRight below.
  const int aLeft = 3 + TextSize(Font(16), "Save ").cx, aRight = 3 + TextSize(Font(16), "Save a").cx;
  for (int y = 0; y < marked.Height(); ++y)
    for (int x = 0; x < marked.Width(); ++x) {
      const bool bar = y >= rowTop && y < rowBottom && x >= aLeft && x <= aRight + 1;
      if (!bar) {
        // Everywhere outside the bar the marked caption must equal the plain one, so the mark may
        // not shift a single letter.
        ASSERT_EQ(marked.GetPixel(x, y), plain.GetPixel(x, y)) << x << "," << y;
      }
    }
  // The bar itself: solid under the middle of the "a".
  EXPECT_EQ(marked.GetPixel((aLeft + aRight) / 2, rowTop), ink);
}

TEST(Text, QualitiesRenderAsAsked) {
  auto draw = [](TKestoFontSettings f, TKestoPixel bg) {
    TKestoBitmap b(120, 30, bg);
    // Starts at a quarter pixel, which makes partly covered stems likely in the antialiased
    // qualities.
    TextOut(b, f, 4.25f, 4, "Wavy lines", TKestoPaint::Solid(KestoBlack));
    return b;
  };
  auto count = [](const TKestoBitmap& b, auto pred) {
    int n = 0;
    for (int i = 0; i < b.PixelCount(); ++i) n += pred(b.Data()[i]);
    return n;
  };
  // Grey anti-aliasing on white: only greys, some partial.
  const TKestoBitmap grey = draw(Font(16), KestoWhite);
  EXPECT_EQ(count(grey, [](TKestoPixel p) { return p.red != p.green || p.green != p.blue; }), 0);
  EXPECT_GT(count(grey, [](TKestoPixel p) { return p.red > 40 && p.red < 215; }), 10);
  // Subpixel quality on an opaque background: coloured fringes; on a transparent one, grey alpha.
  const TKestoBitmap lcd = draw(Font(16, 0, fqFineClearTypeRGB), KestoWhite);
  // Grey antialiasing keeps red and blue equal, so a gap of over 30 can only come from shifting
  // the channels against each other.
  EXPECT_GT(count(lcd, [](TKestoPixel p) { return std::abs(p.red - p.blue) > 30; }), 10);
  const TKestoBitmap lcdClear = draw(Font(16, 0, fqFineClearTypeRGB), KestoTransparent);
  EXPECT_GT(count(lcdClear, [](TKestoPixel p) { return p.alpha > 0; }), 10);
  // Anti-aliasing off: every pixel fully in or out.
  TKestoFontSettings mono = Font(16);
  mono.Antialiasing = false;
  const TKestoBitmap hard = draw(mono, KestoTransparent);
  // Transparent ground makes alpha the coverage itself, so any value between the extremes would be
  // leftover smoothing.
  EXPECT_EQ(count(hard, [](TKestoPixel p) { return p.alpha != 0 && p.alpha != 255; }), 0);
  EXPECT_GT(count(hard, [](TKestoPixel p) { return p.alpha == 255; }), 20);
}

// A white stem on a dark opaque background at the four quarter-pixel offsets.
TKestoBitmap WhiteStems(TKestoFontQuality q) {
  TKestoBitmap b(64, 24, KestoRGBA(20, 20, 20));
  for (int i = 0; i < 4; ++i)
    TextOut(b, Font(16, 0, q), 4 + 14 * i + 0.25f * i, 2, "l|", TKestoPaint::Solid(KestoWhite));
  return b;
}

// The widest gap between the channels of any one pixel. Grey pixels give 0, so it measures how
// strongly the edges are coloured.
int MaxChroma(const TKestoBitmap& b) {
  int worst = 0;
  for (int i = 0; i < b.PixelCount(); ++i) {
    const TKestoPixel p = b.Data()[i];
    worst = std::max(worst, std::max({p.red, p.green, p.blue}) - std::min({p.red, p.green, p.blue}));
  }
  return worst;
}

TEST(Text, SubpixelFringesOfAWhiteStemStayWithinTheFilter) {
  // The five-tap filter lets an edge pixel's channels differ by at most the two largest neighbouring
  // weights, (86 + 77) / 256 of the contrast; unfiltered subpixels would differ by all of it (235 here).
  const int contrast = 255 - 20;
  // Works out as 163 * 235 / 256 = 149 in whole numbers, plus 2 for rounding in the blend.
  const int bound = (86 + 77) * contrast / 256 + 2;
  for (TKestoFontQuality q : {fqFineClearTypeRGB, fqFineClearTypeBGR}) {
    const int chroma = MaxChroma(WhiteStems(q));
    EXPECT_LE(chroma, bound) << int(q);
    // Plain grey text would pass the upper bound with 0, so a lower one is needed as well.
    EXPECT_GT(chroma, 40) << int(q) << ": still subpixel";
  }
}

TEST(Text, SystemSubpixelQualityFollowsTheScreensOrder) {
  const TKestoBitmap rgb = WhiteStems(fqFineClearTypeRGB), bgr = WhiteStems(fqFineClearTypeBGR);
  // The expected picture when there is no horizontal subpixel order: for none and for both
  // vertical orders the system quality has to fall back to hinted grey.
  const TKestoBitmap hintedGrey = WhiteStems(fqSystem);
  const struct {
    TKestoSubpixelOrder order;
    const TKestoBitmap& expected;
  } cases[] = {{spoRGB, rgb}, {spoBGR, bgr}, {spoNone, hintedGrey}, {spoVRGB, hintedGrey}, {spoVBGR, hintedGrey}};
  for (const auto& c : cases) {
    // This setting outlives the test, so it must be undone after the loop. The checks in the loop
    // are EXPECT and not ASSERT, because an early return would leave the last order in force for
    // later tests.
    SetKestoSubpixelOrder(c.order);
    EXPECT_EQ(KestoSubpixelOrder(), c.order);
    EXPECT_TRUE(SamePixels(WhiteStems(fqSystemClearType), c.expected)) << int(c.order);
  }
  SetKestoSubpixelOrder(spoUnknown); // fontconfig's answer again
  EXPECT_EQ(MaxChroma(hintedGrey), 0);
  // The two orders mirror each other channel for channel.
  for (int i = 0; i < rgb.PixelCount(); ++i) {
    // Swapping red and blue turns one picture into the other, and green, the middle stripe in both
    // orders, stays the same.
    ASSERT_EQ(rgb.Data()[i].red, bgr.Data()[i].blue) << i;
    ASSERT_EQ(rgb.Data()[i].green, bgr.Data()[i].green) << i;
  }
}

TEST(Text, QuarterPixelPositionsInFineQualityWholePixelsWhenHinted) {
  auto at = [](TKestoFontSettings f, float x) {
    TKestoBitmap b(100, 30);
    TextOut(b, f, x, 5, "Hi", TKestoPaint::Solid(KestoBlack));
    return b;
  };
  // Half a pixel apart, fine quality must place the glyphs differently.
  EXPECT_FALSE(SamePixels(at(Font(16), 10.0f), at(Font(16), 10.5f)));
  const TKestoFontSettings hinted = Font(16, 0, fqSystem);
  // Hinted text snaps to whole pixels, so 10.0 and 10.2 give one picture, while a full pixel moves
  // the ink by exactly one column.
  EXPECT_TRUE(SamePixels(at(hinted, 10.0f), at(hinted, 10.2f)));
  EXPECT_EQ(Ink(at(hinted, 11.0f)).Left, Ink(at(hinted, 10.0f)).Left + 1);
}

TEST(Text, RepeatedCaptionsComeFromTheCacheWithIdenticalPixels) {
  const TKestoFontSettings f = Font(17);
  TKestoBitmap first(160, 30), second(160, 30);
  TextOut(first, f, 3.5f, 2, "Cached caption", TKestoPaint::Solid(KestoRGBA(20, 40, 200)));
  TKestoGlyphCache& cache = KestoFont(f).Glyphs();
  // Taken after the first drawing, when all glyphs of this caption at this position are held. The
  // second must add none, and the same colour and position let the pixels be compared directly.
  const size_t glyphs = cache.Count();
  TextOut(second, f, 3.5f, 2, "Cached caption", TKestoPaint::Solid(KestoRGBA(20, 40, 200)));
  EXPECT_EQ(cache.Count(), glyphs);
  EXPECT_TRUE(SamePixels(first, second));
  // After the cache is dropped the glyphs render again to the same pixels.
  cache.Clear();
  TKestoBitmap third(160, 30);
  TextOut(third, f, 3.5f, 2, "Cached caption", TKestoPaint::Solid(KestoRGBA(20, 40, 200)));
  EXPECT_TRUE(SamePixels(first, third));
}

TEST(Text, PaintAndDrawModes) {
  // A paint that changes along the row: stripes 8 pixels wide, blue for columns 0 to 7, red for 8
  // to 15 and so on. Text filled with one fixed colour could not show both.
  struct Stripes : TKestoCustomScanner {
    void ScanLine(int x, int, int count, TKestoPixel* out) override {
      for (int i = 0; i < count; ++i) out[i] = ((x + i) / 8) % 2 ? KestoRGBA(255, 0, 0) : KestoRGBA(0, 0, 255);
    }
  } stripes;
  TKestoBitmap b(120, 40);
  TextOut(b, Font(30, fsBold), 2, 2, "MMMM", TKestoPaint::Of(stripes));
  bool red = false, blue = false;
  for (int i = 0; i < b.PixelCount(); ++i) {
    // Only fully covered pixels count, as their colour comes from the paint without any mixing at
    // the glyph edges.
    red |= b.Data()[i].alpha == 255 && b.Data()[i].red == 255;
    blue |= b.Data()[i].alpha == 255 && b.Data()[i].blue == 255;
  }
  EXPECT_TRUE(red && blue);
  // Translucent colour blends over what is there.
  TKestoBitmap w(60, 40, KestoWhite);
  TextOut(w, Font(30, fsBold), 2, 2, "I", TKestoPaint::Solid(KestoRGBA(0, 0, 0, 128)));
  uint8_t darkest = 255;
  // The stem of the "I" is wide enough to be fully covered, so its darkest pixel shows the blend
  // alone: 255 * (255 - 128) / 255 = 127.
  for (int i = 0; i < w.PixelCount(); ++i) darkest = std::min(darkest, w.Data()[i].red);
  EXPECT_NEAR(darkest, 127, 2);
}

TEST(Text, HostileInputIsHarmless) {
  TKestoBitmap b(50, 20);
  // Negative, zero, tiny and enormous heights must still measure at least one row, so that callers
  // can divide or advance by it.
  for (int h : {-5, 0, 1, 100000}) {
    TKestoFontSettings f = Font(h);
    EXPECT_GE(TextSize(f, "x").cy, 1);
    TextOut(b, f, 0, 0, "x", TKestoPaint::Solid(KestoBlack));
  }
  // These positions are beyond or close to the limits of a 32-bit integer, where converting a
  // float or adding a glyph's offset could overflow.
  TextOut(b, Font(16), 1e30f, -1e30f, "far away", TKestoPaint::Solid(KestoBlack));
  TextOut(b, Font(16), -2e9f, 0, "far away", TKestoPaint::Solid(KestoBlack));
  // Two bytes that never occur in UTF-8, a lead byte without its second byte, two control
  // characters, and a sequence that breaks off at the end. The readable part must still give the
  // text a width.
  const std::string bad = "\xFF\xFE\xC3 bad \x01\x02 utf8 \xE2\x82";
  EXPECT_GT(TextSize(Font(16), bad).cx, 0);
  TextOut(b, Font(16), 0, 0, bad, TKestoPaint::Solid(KestoBlack));
  TTextStyle st;
  st.WordBreak = true;
  // One pixel is narrower than any letter, so wrapping has to move forward even where nothing
  // fits, or it would never end.
  TextRect(b, Font(16), {0, 0, 1, 20}, 0, 0, bad, st, TKestoPaint::Solid(KestoBlack));
  // Right and bottom lie before left and top, so width and height are negative.
  TextRect(b, Font(16), {10, 10, 0, 0}, 0, 0, "inverted", st, TKestoPaint::Solid(KestoBlack));
  TKestoBitmap empty;
  TextOut(empty, Font(16), 0, 0, "nothing", TKestoPaint::Solid(KestoBlack));
}

TEST(Text, SampleTextRectAlignments) {
  TKestoBitmap b(390, 272, KestoWhite);
  const TKestoFontSettings f = Font(16);
  const TTextAlign aligns[] = {taLeftJustify, taCenter, taRightJustify};
  const TTextLayout layouts[] = {tlTop, tlCenter, tlBottom};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // Boxes of 120 by 70, set 125 apart across and 80 down. The last row ends at 240, which
      // leaves room for the subpixel line at 250.
      const TRect r{10 + col * 125, 10 + row * 80, 130 + col * 125, 80 + row * 80};
      for (int x = r.Left; x < r.Right; ++x) {
        b.SetPixel(x, r.Top, KestoRGBA(200, 200, 200));
        b.SetPixel(x, r.Bottom - 1, KestoRGBA(200, 200, 200));
      }
      for (int y = r.Top; y < r.Bottom; ++y) {
        b.SetPixel(r.Left, y, KestoRGBA(200, 200, 200));
        b.SetPixel(r.Right - 1, y, KestoRGBA(200, 200, 200));
      }
      TTextStyle st;
      st.Alignment = aligns[col];
      st.Layout = layouts[row];
      // Only the middle row wraps, and it gets the longer text, so one sheet shows vertical
      // centring for several lines.
      st.WordBreak = row == 1;
      TextRect(b, f, r, r.Left + 2, r.Top + 2, row == 1 ? "Words wrap inside the box" : "Aligned", st,
               TKestoPaint::Solid(KestoRGBA(0x2A, 0x41, 0x72)));
    }
  TKestoFontSettings lcd = Font(14, fsUnderline, fqSystemClearType);
  TextOut(b, lcd, 10, 250, "Subpixel quality, underlined", TKestoPaint::Solid(KestoBlack));
  EXPECT_TRUE(sample::WriteSamplePng(b, "text_rect_alignments.png"));
}

TEST(Text, FastCaptionBlendMatchesCompositeMask) {
  uint32_t seed = 12345;
  auto next = [&] {
    // A small generator with a fixed seed. The top byte is used because the low bits of such a
    // sequence repeat after a few steps.
    seed = seed * 1664525u + 1013904223u;
    return seed >> 24;
  };
  // The alphas include both ends and their neighbours, 0, 1, 254 and 255, where a shortcut for
  // full or empty paint is most likely to differ from the general blend.
  for (TKestoPixel color : {KestoRGBA(10, 200, 30), KestoRGBA(250, 5, 99, 128), KestoRGBA(1, 2, 3, 1),
                            KestoRGBA(0, 0, 0, 0), KestoRGBA(255, 255, 255, 254)}) {
    const int w = 37, h = 9;
    std::vector<uint8_t> mask(size_t(w * h));
    for (uint8_t& m : mask) {
      const uint32_t r = next();
      // Roughly a third of the mask is empty and a fifth full, so both come up often next to
      // partial values, as they do in real glyphs.
      m = r < 80 ? 0 : r > 200 ? 255 : uint8_t(next());
    }
    // Larger than the mask by 3 columns and 2 rows on each side, so writing outside the mask's
    // area shows up as a difference too.
    TKestoBitmap a(w + 6, h + 4);
    for (int i = 0; i < a.PixelCount(); ++i) {
      // Opaque rows (the fast lanes) alternate with rows of mixed alpha (the per-pixel fallback).
      const uint32_t kind = (i / a.Width()) % 2 ? 3 : next() % 4;
      a.Data()[i] =
          kind == 0 ? KestoTransparent
                    : KestoRGBA(uint8_t(next()), uint8_t(next()), uint8_t(next()), kind == 1 ? uint8_t(next()) : 255);
    }
    // Copied only after all pixels are set, so both blends start from the same destination.
    TKestoBitmap b = a;
    CompositeTextMask(a, 3, 2, mask.data(), w, h, w, TKestoPaint::Solid(color), dmDrawWithTransparency);
    CompositeMask(b, 3, 2, mask.data(), w, h, w, TKestoPaint::Solid(color), dmDrawWithTransparency);
    EXPECT_TRUE(SamePixels(a, b)) << int(color.alpha);
  }
}

TEST(Text, SampleQualitiesAndStyles) {
  struct Line {
    const char* label;
    TKestoFontSettings font;
  };
  TKestoFontSettings mono = Font(16);
  mono.Antialiasing = false;
  const Line lines[] = {
      {"Fine anti-aliased 16 px", Font(16)},
      {"System (hinted) 16 px", Font(16, 0, fqSystem)},
      {"System ClearType 16 px", Font(16, 0, fqSystemClearType)},
      {"Fine ClearType BGR 16 px", Font(16, 0, fqFineClearTypeBGR)},
      {"Anti-aliasing off 16 px", mono},
      {"Bold Italic Underline", Font(18, fsBold | fsItalic | fsUnderline)},
      {"Struck out, 12 px", Font(12, fsStrikeOut)},
      {"Serif: DejaVu Serif 20",
       [] {
         // The helper takes no family name, so these entries build their settings in a lambda that
         // is called on the spot.
         TKestoFontSettings f = Font(20);
         f.Name = "DejaVu Serif";
         return f;
       }()},
      {"Missing face falls back",
       [] {
         TKestoFontSettings f = Font(16);
         f.Name = "Segoe WP Light";
         return f;
       }()},
      {"Mono, bold italic",
       [] {
         TKestoFontSettings f = Font(18, fsBold | fsItalic);
         f.Name = "Noto Mono";
         return f;
       }()},
  };
  // 24 rows per entry are enough for the largest font here, 20 pixels, and the 8 extra rows are
  // split above and below.
  TKestoBitmap b(260, 8 + 24 * int(std::size(lines)), KestoWhite);
  int y = 4;
  for (const Line& l : lines) {
    TextOut(b, l.font, 6, float(y), l.label, TKestoPaint::Solid(KestoRGBA(0x20, 0x20, 0x30)));
    y += 24;
  }
  // Only the writing of the file is checked; whether the qualities look right is left to the eye.
  EXPECT_TRUE(sample::WriteSamplePng(b, "text_qualities.png"));
}
