// Text in scripts the chosen face lacks (fallback faces from fontconfig), right-to-left items, and lines
// broken at the Unicode line-break opportunities.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kestobitmap/font.h"
#include "kestobitmap/font_p.h"
#include "kestobitmap/text.h"
#include "kestobitmap/text_run.h"
#include "sample_png.h"

using namespace kesto;

namespace {

constexpr const char* kMixed = "Grüße, 日本語, مرحبا";

TKestoFontSettings Font(int height) {
  TKestoFontSettings f;
  f.Height = height;
  return f;
}

// Whether any installed face has the character, so a test can tell a missing font from a fault.
bool SomeFaceHas(uint32_t cp) {
  if (!FcInit()) return false;
  FcPattern* pat = FcPatternCreate();
  FcCharSet* chars = FcCharSetCreate();
  FcCharSetAddChar(chars, cp);
  FcPatternAddCharSet(pat, FC_CHARSET, chars);
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* set = FcFontList(nullptr, pat, objects);
  const bool any = set && set->nfont > 0;
  if (set) FcFontSetDestroy(set);
  FcObjectSetDestroy(objects);
  FcCharSetDestroy(chars);
  FcPatternDestroy(pat);
  return any;
}

#define SKIP_UNLESS_A_FACE_HAS(cp, script) \
  if (!SomeFaceHas(cp))                    \
  GTEST_SKIP() << "no installed face covers " script " (Debian: fonts-droid-fallback, fonts-dejavu-core)"

size_t Offset(std::string_view text, std::string_view part) { return text.find(part); }

TEST(TextScripts, CharactersTheFaceLacksComeFromAFallbackFaceAtTheSameEm) {
  SKIP_UNLESS_A_FACE_HAS(0x65E5, "Japanese");
  TKestoFont& font = KestoFont(Font(16));
  if (KestoFontHasChar(font, 0x65E5)) GTEST_SKIP() << "the default face has ideographs itself";
  const TKestoShapedRun& cjk = font.Shape("日本語");
  ASSERT_EQ(cjk.Glyphs.size(), 3u);
  for (const TKestoShapedGlyph& g : cjk.Glyphs) {
    EXPECT_NE(g.Glyph, 0u) << "a missing-glyph box";
    ASSERT_NE(g.Font, nullptr);
    EXPECT_NE(g.Font->Face().File, font.Face().File);
    EXPECT_FLOAT_EQ(g.Font->PixelsPerEm(), font.PixelsPerEm());
    EXPECT_GT(g.Advance, 0);
  }
  // In a mixed line only the ideographs change face.
  const std::string mixed = "Grüße, 日本語!";
  const size_t from = Offset(mixed, "日"), to = Offset(mixed, "!");
  for (const TKestoShapedGlyph& g : font.Shape(mixed).Glyphs) {
    EXPECT_NE(g.Glyph, 0u) << g.Cluster;
    EXPECT_EQ(g.Font != nullptr, g.Cluster >= from && g.Cluster < to) << g.Cluster;
  }
}

TEST(TextScripts, TheFacesOwnGlyphsKeepTheirPixelsBesideFallbackText) {
  SKIP_UNLESS_A_FACE_HAS(0x65E5, "Japanese");
  const TKestoFontSettings f = Font(16);
  const std::string latin = "Grüße, ";
  TKestoBitmap alone(300, 24), mixed(300, 24);
  TextOut(alone, f, 3.25f, 2, latin, TKestoPaint::Solid(KestoBlack));
  TextOut(mixed, f, 3.25f, 2, latin + "日本語", TKestoPaint::Solid(KestoBlack));
  const int columns = 3 + TextSize(f, "Grüße,").cx;
  for (int y = 0; y < alone.Height(); ++y)
    for (int x = 0; x < columns; ++x) ASSERT_EQ(alone.GetPixel(x, y), mixed.GetPixel(x, y)) << x << "," << y;
  EXPECT_EQ(TextSize(f, latin).cx + TextSize(f, "日本語").cx, TextSize(f, latin + "日本語").cx);
}

TEST(TextScripts, ArabicIsJoinedAndReadsRightToLeftInsideALeftToRightLine) {
  SKIP_UNLESS_A_FACE_HAS(0x0645, "Arabic");
  TKestoFont& font = KestoFont(Font(16));
  const std::string word = "مرحبا"; // meem, reh, hah, beh, alef
  const TKestoShapedRun& alone = font.Shape(word);
  ASSERT_GE(alone.Glyphs.size(), 4u);
  for (const TKestoShapedGlyph& g : alone.Glyphs) EXPECT_NE(g.Glyph, 0u);
  // Visual order: the last letter is leftmost, the first letter (cluster 0) rightmost.
  EXPECT_GT(alone.Glyphs.front().Cluster, alone.Glyphs.back().Cluster);
  EXPECT_EQ(alone.Glyphs.back().Cluster, 0u);
  // The first meem takes its initial (joined) form, not the isolated one.
  const uint32_t isolated = font.Shape("م").Glyphs.at(0).Glyph;
  EXPECT_NE(alone.Glyphs.back().Glyph, isolated);

  // Inside the mixed line the Arabic word is shaped the same, at the end of the line.
  std::vector<uint32_t> expected, found;
  for (const TKestoShapedGlyph& g : alone.Glyphs) expected.push_back(g.Glyph);
  const std::string line = kMixed;
  const size_t at = Offset(line, word);
  const TKestoShapedRun& mixed = font.Shape(line);
  for (const TKestoShapedGlyph& g : mixed.Glyphs) {
    EXPECT_NE(g.Glyph, 0u) << g.Cluster;
    if (g.Cluster >= at) found.push_back(g.Glyph);
  }
  EXPECT_EQ(found, expected);
  EXPECT_GE(mixed.Glyphs.back().Cluster, at);
}

TEST(TextScripts, ALineThatStartsRightToLeftReadsItsItemsFromTheRight) {
  SKIP_UNLESS_A_FACE_HAS(0x0645, "Arabic");
  TKestoFont& font = KestoFont(Font(16));
  const std::string line = "مرحبا ABC 日本";
  const TKestoShapedRun& run = font.Shape(line);
  ASSERT_FALSE(run.Glyphs.empty());
  // The left-to-right stretch stands left of the Arabic word and keeps its own order.
  std::vector<uint32_t> clusters;
  for (const TKestoShapedGlyph& g : run.Glyphs) clusters.push_back(g.Cluster);
  const uint32_t latin = uint32_t(Offset(line, "A"));
  const auto ltr = std::count_if(clusters.begin(), clusters.end(), [&](uint32_t c) { return c >= latin; });
  EXPECT_EQ(clusters.front(), latin);
  EXPECT_TRUE(std::is_sorted(clusters.begin(), clusters.begin() + ltr)) << "ABC 日本 first, in order";
  EXPECT_EQ(clusters.back(), 0u) << "the Arabic word's first letter is rightmost";
}

TEST(TextScripts, CharactersNoFaceHasAreBoxesOfTheFontItself) {
  TKestoFont& font = KestoFont(Font(16));
  const std::string text =
      "a\xF4\x8F\xBF\xBD"
      "b"; // U+10FFFD, a private-use code point
  if (SomeFaceHas(0x10FFFD)) GTEST_SKIP() << "a face covers U+10FFFD";
  const TKestoShapedRun& run = font.Shape(text);
  ASSERT_EQ(run.Glyphs.size(), 3u);
  EXPECT_EQ(run.Glyphs[1].Glyph, 0u);
  for (const TKestoShapedGlyph& g : run.Glyphs) EXPECT_EQ(g.Font, nullptr);
  // Malformed UTF-8 between scripts is harmless too.
  for (const char* bad : {"\xE6\x97", "日\xFF本", "\xD9", "م\xC3(\x80"})
    EXPECT_GE(TextSize(Font(16), bad).cx, 0) << bad;
}

std::vector<std::string> Wrapped(const std::string& text, int width) {
  TTextStyle style;
  style.WordBreak = true;
  std::vector<std::string> lines;
  for (const TTextLine& l : TextLines(Font(16), text, style, width)) lines.push_back(l.Text);
  return lines;
}

TEST(TextScripts, LinesBreakAtUnicodeLineBreakOpportunities) {
  const TKestoFontSettings f = Font(16);
  const struct {
    std::string text, fits; // the first line is `fits` when the width is exactly its width
    std::vector<std::string> lines;
  } cases[] = {
      {"alpha beta gamma", "alpha beta", {"alpha beta", "gamma"}},
      {"state-of-the-art design", "state-of-the-", {"state-of-the-", "art design"}},
      {"100\u00A0km to go", "100\u00A0km", {"100\u00A0km", "to go"}},
      {"日本語日本語", "日本語", {"日本語", "日本語"}},
      {"日本語、日本語。", "日本語、", {"日本語、", "日本語。"}}, // punctuation stays with what it closes
  };
  for (const auto& c : cases) EXPECT_EQ(Wrapped(c.text, TextSize(f, c.fits).cx), c.lines) << c.text;
  // No opportunity before a closing mark or in "km": a narrower line cuts inside the word instead.
  EXPECT_EQ(Wrapped("100\u00A0km", TextSize(f, "100\u00A0k").cx).front(), "100\u00A0k");
}

TEST(TextScripts, ALongCjkCaptionWrapsInsideItsRectangle) {
  SKIP_UNLESS_A_FACE_HAS(0x65E5, "Japanese");
  const std::string caption = "日本語の長いキャプションは矩形の中で折り返されます";
  const TKestoFontSettings f = Font(16);
  const TRect box{10, 10, 130, 110};
  TKestoBitmap b(140, 120, KestoWhite);
  TTextStyle style;
  style.WordBreak = true;
  TextRect(b, f, box, box.Left, box.Top, caption, style, TKestoPaint::Solid(KestoBlack));
  const auto lines = TextLines(f, caption, style, box.Width());
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  for (const TTextLine& l : lines) {
    EXPECT_LE(l.Width, box.Width()) << l.Text;
    joined += l.Text;
  }
  EXPECT_EQ(joined, caption); // nothing lost or doubled at the breaks
  int inkRows = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      const bool ink = b.GetPixel(x, y) != KestoWhite;
      if (ink) { EXPECT_TRUE(x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom) << x << "," << y; }
      if (ink && x == box.Left + 8) ++inkRows;
    }
  EXPECT_GT(inkRows, 16); // more than one line of ideographs
}

TEST(TextScripts, SampleScripts) {
  TKestoBitmap b(420, 200, KestoWhite);
  int y = 6;
  for (TKestoFontQuality q : {fqFineAntialiasing, fqSystem, fqFineClearTypeRGB}) {
    TKestoFontSettings f = Font(20);
    f.Quality = q;
    TextOut(b, f, 8, float(y), kMixed, TKestoPaint::Solid(KestoRGBA(0x2A, 0x41, 0x72)));
    y += 28;
  }
  TKestoFontSettings bold = Font(20);
  bold.Style = fsBold;
  TextOut(b, bold, 8, float(y), kMixed, TKestoPaint::Solid(KestoBlack));
  TTextStyle style;
  style.WordBreak = true;
  const TRect box{8, y + 32, 260, 196};
  b.Rectangle(box.Left - 1, box.Top - 1, box.Right, box.Bottom, KestoRGBA(200, 200, 200), dmSet);
  TextRect(b, Font(16), box, box.Left, box.Top, "日本語の長いキャプションは矩形の中で折り返されます。Grüße!", style,
           TKestoPaint::Solid(KestoBlack));
  EXPECT_TRUE(sample::WriteSamplePng(b, "text_scripts.png"));
}

} // namespace
