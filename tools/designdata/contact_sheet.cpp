/*
 * Builds one tall preview bitmap in two passes over the same row functions. Called with a null
 * sheet they only return their height; called again with the real sheet they draw and return that
 * same height, which moves the next row down. A strip's row paints the design, shows it over a
 * checker board, then cuts out each state's frame and nine-slices it to the sizes a fixed table
 * lists for that strip. The stored pictures follow at the bottom. Both passes must agree on the
 * heights, or rows would overlap or run off the sheet.
 */
#include "tools/designdata/contact_sheet.h"

#include <algorithm>
#include <string>

#include "kestobitmap/blur.h"
#include "kestobitmap/text.h"
#include "tools/designdata/nine_slice.h"
#include "tools/designdata/paint.h"
#include "tools/designdata/pictures.h"
#include "tools/designdata/stored.h"
#include "tools/designdata/strips.h"

namespace kesto::designdata {

namespace {

constexpr int kMargin = 24, kGap = 12;
constexpr TKestoPixel kSheet = Hex(0x2E3136), kLabel = Hex(0xC9CDD2);

// Where a window shows a strip: its size and cut, its caption as that window draws it, its backdrop.
struct TStripUse {
  const char* Strip;
  // PaintContactSheet leaves room for four faces of 412 pixels side by side, so a wider use needs
  // a wider sheet there.
  int Width, Height;
  TSliceOptions Slice;
  const char* Caption;
  TKestoPixel Text, Shadow;
  int ShadowX, ShadowY, ShadowRadius, FontHeight;
  TKestoPixel Backdrop;
};

constexpr TKestoPixel kBlack = Hex(0x000000), kWhite = Hex(0xFFFFFF), kGrey55 = Hex(0x555555);
// Looked up by strip name from ShowStrip: a name may come up several times, each giving one more
// row of faces in table order, and a name that matches no design is not drawn.
constexpr TStripUse kUses[] = {
    {"sample_1", 412, 50, {12, 11, false, rmSimpleStretch}, "sample", kWhite, kBlack, 1, 1, 1, 25, kBlack},
    {"sample_1",
     206,
     51,
     {2, 2, false, rmFineResample},
     "KestoImageButton1",
     kWhite,
     kBlack,
     1,
     1,
     1,
     18,
     Hex(0x4C4C4C)},
    {"sample_2", 24, 14, {5, 5, false, rmSimpleStretch}, "", kWhite, kBlack, 0, 0, 0, 25, kBlack},
    {"sample_3", 412, 50, {2, 2, true, rmSimpleStretch}, "sample", kBlack, kBlack, 0, 2, 3, 25, kBlack},
    {"sample_4", 412, 50, {5, 5, false, rmSimpleStretch}, "sample", kBlack, kBlack, 0, 2, 3, 25, kBlack},
    {"sample_4", 201, 280, {6, 6, false, rmSimpleStretch}, "", kBlack, kBlack, 0, 0, 0, 25, Hex(0x4C4C4C)},
    {"sample_5", 412, 50, {4, 4, false, rmFineResample}, "sample", kBlack, kBlack, 0, 2, 3, 25, kBlack},
    {"sample_7", 412, 50, {6, 6, false, rmSimpleStretch}, "sample", kGrey55, kWhite, 0, 1, 0, 25, kBlack},
    {"android_normal", 412, 89, {20, 20, false, rmFineResample}, "Android", kGrey55, kWhite, 0, 2, 0, 25, kBlack},
    {"android_dark", 412, 89, {20, 20, false, rmFineResample}, "Android", kWhite, kBlack, 0, 2, 0, 25, kBlack},
    {"android_14_normal", 412, 89, {6, 9, false, rmFineResample}, "Android", kGrey55, kWhite, 0, 2, 1, 25, kBlack},
    {"android_14_normal", 70, 61, {6, 9, false, rmFineResample}, "17", kGrey55, kWhite, 0, 2, 1, 25, Hex(0xEEEEEE)},
    {"android_14_normal", 244, 73, {6, 9, false, rmFineResample}, "Start", kGrey55, kWhite, 0, 2, 1, 25, Hex(0xEEEEEE)},
    {"android_14_dark", 412, 89, {6, 9, false, rmFineResample}, "Android", kWhite, kBlack, 0, 2, 1, 25, kBlack},
};

TKestoFontSettings Font(int height) {
  TKestoFontSettings f;
  f.Height = height;
  return f;
}

void Label(TKestoBitmap& sheet, int x, int y, const std::string& text, int height = 14, TKestoPixel c = kLabel) {
  TextOut(sheet, Font(height), float(x), float(y), text, TKestoPaint::Solid(c));
}

// The caption centred with its shadow, blurred over its radius, as image buttons draw it.
void Caption(TKestoBitmap& face, const TStripUse& u) {
  if (!*u.Caption) return;
  const TKestoFontSettings font = Font(u.FontHeight);
  const TSize size = TextSize(font, u.Caption);
  // Both halves are rounded separately, ties going to the even number: a text 61 wide on a face
  // 412 wide starts at 206 - 30 = 176.
  const float x = float(RoundHalfEven(face.Width() / 2.0) - RoundHalfEven(size.cx / 2.0));
  const float y = float(RoundHalfEven(face.Height() / 2.0) - RoundHalfEven(size.cy / 2.0));
  const int r = u.ShadowRadius;
  // The layer is larger than the text by the radius on each side, so the blur has room to spread
  // without being cut off.
  TKestoBitmap shadow(size.cx + 2 * r, size.cy + 2 * r);
  TextOut(shadow, font, float(r), float(r), u.Caption, TKestoPaint::Solid(u.Shadow));
  // Taking r off again undoes that padding, so the shadow's text lies exactly ShadowX, ShadowY
  // away from the caption. It goes on first because the caption must cover it.
  face.PutImage(int(x) + u.ShadowX - r, int(y) + u.ShadowY - r, FastRadialBlur(shadow, r));
  TextOut(face, font, x, y, u.Caption, TKestoPaint::Solid(u.Text));
}

// Squares of 6 pixels counted from the rectangle's own corner, so the pattern starts the same way
// wherever the picture is placed.
void Checker(TKestoBitmap& sheet, const TRect& r) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      sheet.SetPixel(x, y, ((x - r.Left) / 6 + (y - r.Top) / 6) % 2 ? Hex(0x5A5E65) : Hex(0x6B6F77));
}

// A picture over a checker board (so its alpha shows), enlarged by whole pixels.
int ShowPicture(TKestoBitmap& sheet, int x, int y, const TKestoBitmap& p, int zoom = 1) {
  const TRect r{x, y, x + p.Width() * zoom, y + p.Height() * zoom};
  Checker(sheet, r);
  sheet.StretchPutImage(r, p);
  // The enlarged width, from which callers work out where the next picture goes.
  return r.Width();
}

// Height of all the uses of a strip stacked up, each with a gap below it: sample_4 gives 50 + 12 +
// 280 + 12 = 354. A strip without uses gives 0, and its own picture then sets the row height.
int UsesHeight(const std::string& strip) {
  int h = 0;
  for (const TStripUse& u : kUses)
    if (strip == u.Strip) h += u.Height + kGap;
  return h;
}

// One strip: its own picture, then each use with the four states side by side.
int ShowStrip(TKestoBitmap* sheet, int y, const TStripDesign& s) {
  // Small strips are also shown enlarged, beside their own size.
  const int zoom = s.FrameWidth <= 40 ? 4 : 1;
  // The taller of the two columns decides. The 28 covers the 24 pixels that the label line takes
  // below, plus a little air.
  const int rowHeight = std::max(s.FrameHeight * kStateCount * zoom, UsesHeight(s.Name)) + 28 + kGap;
  if (!sheet) return rowHeight;
  Label(*sheet, kMargin, y,
        std::string(s.Name) + ".png   " + std::to_string(s.FrameWidth) + " × " +
            std::to_string(s.FrameHeight * kStateCount) + ", frames of " + std::to_string(s.FrameWidth) + " × " +
            std::to_string(s.FrameHeight));
  y += 24;
  const TKestoBitmap strip = PaintStrip(s);
  const int shown = ShowPicture(*sheet, kMargin, y, strip);
  if (zoom > 1) ShowPicture(*sheet, kMargin + shown + kGap, y, strip, zoom);
  int uy = y;
  for (const TStripUse& u : kUses) {
    // Made a std::string so that the characters are compared, not two pointers.
    if (s.Name != std::string(u.Strip)) continue;
    // The faces start at a fixed column, 206 pixels being kept for the strip's own picture, so
    // they line up from one strip to the next.
    int x = kMargin + 206 + 2 * kMargin;
    for (int k = 0; k < kStateCount; ++k) {
      // A new face for each state, filled with the window's backdrop first so that translucent
      // parts of the frame show as they would there.
      TKestoBitmap face(u.Width, u.Height, u.Backdrop);
      face.PutImage(0, 0, NineSlice(StripFrame(strip, kStateCount, k), u.Width, u.Height, u.Slice));
      Caption(face, u);
      sheet->PutImage(x, uy, face, dmSet);
      x += u.Width + kGap;
    }
    uy += u.Height + kGap;
  }
  return rowHeight;
}

int ShowStored(TKestoBitmap* sheet, int y) {
  // From the top: the label, a band for pictures enlarged three times, a gap, a band for the keyed
  // picture at double size, and the space below. The offsets used further down must fit this sum,
  // 275 in all.
  const int height = 24 + 43 * 3 + kGap + 43 * 2 + 2 * kGap;
  if (!sheet) return height;
  Label(*sheet, kMargin, y, "Pictures stored with the windows, at their own size, enlarged, and the sprite keyed");
  y += 24;
  int x = kMargin;
  for (const TStoredPicture& p : StoredPictures()) {
    const TKestoBitmap picture = p.Paint();
    x += ShowPicture(*sheet, x, y, picture) + kGap;
    // Width tells the kinds apart: pictures under 100 pixels are repeated enlarged beside
    // themselves, wider ones are taken for the sprite strip and shown keyed.
    if (picture.Width() < 100) x += ShowPicture(*sheet, x, y, picture, 3) + 2 * kGap;
    else {
      // Keying works on a copy, turning the key colour transparent so that the checker board shows
      // through.
      TKestoBitmap keyed = picture;
      keyed.ReplaceColor(kSpriteKey, KestoTransparent);
      ShowPicture(*sheet, x, y + 43 + kGap, keyed, 1);
      // Back at the left margin, below the enlarged pictures. Two wide pictures would land on the
      // same spot here.
      ShowPicture(*sheet, kMargin, y + 43 * 3 + 2 * kGap, keyed, 2);
      x += picture.Width() + 2 * kGap;
    }
  }
  return height;
}

} // namespace

TKestoBitmap PaintContactSheet() {
  int height = kMargin + 40;
  // The measuring pass: the bitmap's height must be known before it is created.
  for (const TStripDesign& s : StripDesigns()) height += ShowStrip(nullptr, 0, s);
  height += ShowStored(nullptr, 0) + kMargin;
  // The width is the strip column, four of the widest faces with three gaps between them, and the
  // margins: 96 + 206 + 1648 + 36 = 1986.
  TKestoBitmap sheet(kMargin * 4 + 206 + 4 * 412 + 3 * kGap, height, kSheet);
  Label(sheet, kMargin, kMargin, "KestoControls showcase design data", 22, Hex(0xE8EAED));
  int y = kMargin + 40;
  for (const TStripDesign& s : StripDesigns()) y += ShowStrip(&sheet, y, s);
  ShowStored(&sheet, y);
  return sheet;
}

} // namespace kesto::designdata
