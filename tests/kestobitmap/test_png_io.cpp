/*
 * Checks PNG saving and loading from both sides: pictures go through the saver and back, libpng
 * writes layouts the saver is not asked for, and damaged byte vectors are built by hand. Put32 and
 * Crc32 feed the chunk builder in HeaderOnlyPng, so a file can be well formed except for the one
 * fault under test. WriteInto collects libpng's output in memory. Tests that touch the disk work
 * under KESTO_TEST_OUT, and the bad-input test needs its folder created before its files are
 * written.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kestobitmap/png_io.h"
#include "pixel_test_util.h"

using namespace kesto;
namespace fs = std::filesystem;

namespace {

std::string OutPath(const std::string& name) { return std::string(KESTO_TEST_OUT) + "/" + name; }

// The stream is a temporary, so it is flushed and closed at the end of the statement and a caller
// can load the file at once.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Alpha is 1 + 60 * x, from 1 to 241, so the loop itself makes no fully transparent or fully
// opaque pixel; the two extremes are set by hand afterwards.
TKestoBitmap Sample() {
  TKestoBitmap b(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      b.SetPixel(x, y, KestoRGBA(uint8_t(50 * x), uint8_t(90 * y), uint8_t(x * y), uint8_t(1 + 60 * x)));
  // The transparent pixel is all zeros, not just alpha 0, because stray colour bytes would not
  // come back from a load and the byte-for-byte comparison would fail.
  b.SetPixel(4, 2, KestoTransparent);
  b.SetPixel(3, 1, KestoRGBA(255, 255, 255, 255));
  return b;
}

// PNG's CRC-32, one bit at a time. The mask 0u - (c & 1) is all ones when the low bit is set and
// zero otherwise, which applies the polynomial without a branch.
uint32_t Crc32(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

// Appends the most significant byte first, the order PNG uses for its integers: 16385 becomes 00
// 00 40 01.
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(uint8_t(x >> s));
}

// A PNG with a header, a few bytes of no real picture data and an end chunk: enough to be judged by
// its declared size, as a decompression bomb would be.
// `before` is raw chunk bytes placed between the header and the data.
std::vector<uint8_t> HeaderOnlyPng(uint32_t w, uint32_t h, bool goodCrc = true,
                                   const std::vector<uint8_t>& before = {}) {
  std::vector<uint8_t> v = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
    Put32(v, uint32_t(data.size()));
    const size_t start = v.size();
    v.insert(v.end(), type, type + 4);
    v.insert(v.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length, hence `start` is taken after
    // the length is written. With goodCrc false the lowest bit is flipped, which spoils the
    // header, data and end chunks but not `before`.
    Put32(v, Crc32(v.data() + start, v.size() - start) ^ (goodCrc ? 0u : 1u));
  };
  std::vector<uint8_t> ihdr;
  Put32(ihdr, w);
  Put32(ihdr, h);
  // Bit depth 8 and colour type 6 (RGBA), then the standard compression and filter methods and no
  // interlacing.
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  chunk("IHDR", ihdr);
  v.insert(v.end(), before.begin(), before.end());
  // A zlib header and an empty final block: it inflates to no bytes at all, so any declared size
  // is more than the data can fill.
  chunk("IDAT", {0x78, 0x9C, 0x03, 0x00});
  chunk("IEND", {});
  return v;
}

// libpng writes into `out`.
void WriteInto(png_structp png, std::vector<uint8_t>& out) {
  // libpng keeps the address of `out` and appends to it on later write calls, so the vector must
  // outlive the writing.
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep d, png_size_t n) {
        auto* o = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
        o->insert(o->end(), d, d + n);
      },
      nullptr);
}

// A text chunk whose length field claims 2^31 - 1 bytes, followed by only a few.
std::vector<uint8_t> LyingTextChunk() {
  // No checksum follows the seven bytes, so a reader that believed the length would run on through
  // the next chunks and past the end of the file.
  std::vector<uint8_t> v;
  Put32(v, 0x7FFFFFFFu);
  v.insert(v.end(), {'t', 'E', 'X', 't', 'k', 0, 'v'});
  return v;
}

} // namespace

TEST(Png, RoundTripKeepsEveryByte) {
  const TKestoBitmap b = Sample();
  const TKestoBitmap back = LoadKestoBitmapFromPNGData(SaveKestoBitmapToPNGData(b));
  ASSERT_EQ(back.Width(), 5);
  ASSERT_EQ(back.Height(), 3);
  // Compares raw pixels in storage order, so a flipped row order or swapped red and blue would
  // show as well as a lost alpha.
  for (int i = 0; i < b.PixelCount(); ++i) EXPECT_EQ(back.Data()[i], b.Data()[i]) << i;

  const std::string path = OutPath("png_round_trip.png");
  b.SaveToFile(path);
  const TKestoBitmap fromFile = TKestoBitmap::FromFile(path);
  for (int i = 0; i < b.PixelCount(); ++i) EXPECT_EQ(fromFile.Data()[i], b.Data()[i]) << i;
}

// The smallest layout picks the narrowest colour type and loads back to the same pixels (fully
// transparent ones as all zeros, which is how any PNG loads them).
TEST(Png, SmallestLayoutLoadsBackTheSamePixels) {
  // Gives 600 different colours, too many for a palette of 256. Red wraps after column 255, but
  // green keeps the columns apart: column 0 has (0, 0) and column 256 has (0, 128).
  auto opaqueRamp = [] {
    TKestoBitmap b(300, 2);
    for (int x = 0; x < 300; ++x)
      for (int y = 0; y < 2; ++y) b.SetPixel(x, y, KestoRGBA(uint8_t(x), uint8_t(x / 2), uint8_t(7 * y), 255));
    return b;
  };
  auto fewColours = [] {
    TKestoBitmap b = Sample();
    b.SetPixel(0, 0, KestoRGBA(1, 2, 3, 0)); // fully transparent with stray colour bytes
    return b;
  };
  // One colour more than a palette can hold. Column 256 repeats the red of column 0 but has alpha
  // 57 instead of 1, and alpha stays within 1 to 200, so none is opaque or fully transparent.
  auto manyTranslucent = [] {
    TKestoBitmap b(257, 1);
    for (int x = 0; x < 257; ++x) b.SetPixel(x, 0, KestoRGBA(uint8_t(x), 0, 0, uint8_t(x % 200 + 1)));
    return b;
  };
  auto oneColour = [] { return TKestoBitmap(40, 30, KestoRGBA(10, 20, 30, 255)); };
  struct TCase {
    const char* what;
    TKestoBitmap picture;
    int colorType;
  };
  // The second and third cases share their colours and differ in size. The simple stretch only
  // repeats pixels, so the 2400 pixels add no new colours and one byte per pixel repays the cost
  // of the palette, which 15 pixels cannot.
  const TCase cases[] = {
      {"opaque, many colours", opaqueRamp(), PNG_COLOR_TYPE_RGB},
      {"few colours, some translucent, tiny", fewColours(), PNG_COLOR_TYPE_RGBA}, // a palette would cost more
      {"few colours, some translucent", fewColours().Resample(60, 40, rmSimpleStretch), PNG_COLOR_TYPE_PALETTE},
      {"257 translucent colours", manyTranslucent(), PNG_COLOR_TYPE_RGBA},
      {"one colour", oneColour(), PNG_COLOR_TYPE_PALETTE},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<uint8_t> small = SaveKestoBitmapToPNGData(c.picture, psSmallest);
    // Guards the index below. The byte sits after the signature (8), the chunk's length and type
    // (8), width and height (8) and the depth (1), which makes offset 25.
    ASSERT_GT(small.size(), 25u);
    EXPECT_EQ(small[25], c.colorType); // the colour type byte of the header chunk
    EXPECT_LE(small.size(), SaveKestoBitmapToPNGData(c.picture).size());
    const TKestoBitmap back = LoadKestoBitmapFromPNGData(small);
    ASSERT_EQ(back.Width(), c.picture.Width());
    ASSERT_EQ(back.Height(), c.picture.Height());
    for (int i = 0; i < back.PixelCount(); ++i) {
      const TKestoPixel p = c.picture.Data()[i];
      // The stray 1, 2, 3 under alpha 0 in fewColours must come back as zeros; other pixels must
      // match exactly.
      EXPECT_EQ(back.Data()[i], p.alpha == 0 ? KestoTransparent : p) << i;
    }
  }
}

TEST(Png, OtherColourTypesLoadAsBgra) {
  // 2 x 1 pictures written by libpng: palette with a transparency entry, 16-bit grey + alpha,
  // 1-bit grey, and interlaced RGB without alpha.
  auto write = [](int colorType, int depth, const std::vector<uint8_t>& row, bool palette, bool interlaced = false) {
    // Returns a complete file in memory. `row` must already be packed for the given depth and
    // colour type, as libpng takes the bytes as they are.
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    WriteInto(png, out);
    png_set_IHDR(png, info, 2, 1, depth, colorType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (palette) {
      png_color colors[2] = {{255, 0, 0}, {0, 0, 255}};
      png_set_PLTE(png, info, colors, 2);
      // The transparency list is shorter than the palette. It makes entry 0 transparent, and
      // entries beyond its end count as opaque, so entry 1 stays solid blue.
      png_byte trans[1] = {0};
      png_set_tRNS(png, info, trans, 1, nullptr);
    }
    png_write_info(png, info);
    png_bytep rows[1] = {const_cast<png_bytep>(row.data())};
    // Writes the whole image rather than single rows because libpng then runs the interlace passes
    // itself. In Adam7 the two pixels of the row fall into different passes, the first and the
    // sixth.
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
  };
  const TKestoBitmap pal = LoadKestoBitmapFromPNGData(write(PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, true));
  EXPECT_EQ(pal.GetPixel(0, 0), KestoTransparent);
  EXPECT_EQ(pal.GetPixel(1, 0), KestoRGBA(0, 0, 255, 255));
  // Two bytes per sample, high byte first: grey 0x8080 with alpha 0xFFFF, then grey 0xFFFF with
  // alpha 0. The first becomes 128 and opaque; the second loses its white.
  const std::vector<uint8_t> greyRow = {0x80, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00};
  const TKestoBitmap grey = LoadKestoBitmapFromPNGData(write(PNG_COLOR_TYPE_GRAY_ALPHA, 16, greyRow, false));
  EXPECT_EQ(grey.GetPixel(0, 0), KestoRGBA(128, 128, 128, 255));
  EXPECT_EQ(grey.GetPixel(1, 0), KestoTransparent);
  // Pixels are packed from the high bit down, so 0x40 (binary 01000000) is a 0 and then a 1. They
  // must widen to 0 and 255, not stay 0 and 1.
  const TKestoBitmap bits = LoadKestoBitmapFromPNGData(write(PNG_COLOR_TYPE_GRAY, 1, {0x40}, false));
  EXPECT_EQ(bits.GetPixel(0, 0), KestoBlack);
  EXPECT_EQ(bits.GetPixel(1, 0), KestoWhite);
  const TKestoBitmap rgb = LoadKestoBitmapFromPNGData(write(PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}, false, true));
  EXPECT_EQ(rgb.GetPixel(0, 0), KestoRGBA(1, 2, 3));
  EXPECT_EQ(rgb.GetPixel(1, 0), KestoRGBA(4, 5, 6));
}

// Runs each case through a real file, since the error has to carry the path as well as the reason.
TEST(Png, EveryBadInputThrowsWithFileNameAndReason) {
  const std::string dir = OutPath("png_bad");
  fs::create_directories(dir);
  const std::vector<uint8_t> good = SaveKestoBitmapToPNGData(Sample());
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes; // written to the file unless the name is for a missing file
    std::string reason;         // a part of the expected reason
  };
  // The cut files come from a valid picture: one stops half way, one after the 8-byte signature.
  // For bomb.png the reason must name the declared size, so it is told apart from the pictures
  // refused as too large. An empty `reason` matches any text, which leaves nodata.png to the check
  // that some reason is given.
  const Case cases[] = {
      {"missing.png", {}, "cannot open"},
      {"text.png", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not a PNG"},
      {"empty.png", {}, "not a PNG"},
      {"truncated.png", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2)), "cut short"},
      {"header.png", std::vector<uint8_t>(good.begin(), good.begin() + 8), "cut short"},
      {"wide.png", HeaderOnlyPng(16385, 1), "too large"},
      {"tall.png", HeaderOnlyPng(1, 100000), "too large"},
      {"huge.png", HeaderOnlyPng(0x7FFFFFFF, 0x7FFFFFFF), "too large"},
      {"badcrc.png", HeaderOnlyPng(4, 4, false), "CRC"},
      {"nodata.png", HeaderOnlyPng(4, 4), ""},
      {"lyingtext.png", HeaderOnlyPng(4, 4, true, LyingTextChunk()), "claims 2147483647 bytes"},
      {"bomb.png", HeaderOnlyPng(4096, 4096), "for 4096 x 4096"},
  };
  for (const Case& c : cases) {
    const std::string path = dir + "/" + c.name;
    // A file of that name left in the folder would turn this case into a different one.
    if (c.name == "missing.png") fs::remove(path);
    else WriteBytes(path, c.bytes);
    try {
      (void)LoadKestoBitmapFromFile(path);
      // Records the failure without throwing, so the remaining cases still run.
      ADD_FAILURE() << c.name << " loaded";
    } catch (const EKestoBitmapLoadError& e) {
      EXPECT_EQ(e.FileName(), path);
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
      EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << c.name << ": " << e.what();
      EXPECT_FALSE(e.Reason().empty());
    }
  }
  // A folder is not a picture either.
  EXPECT_THROW(LoadKestoBitmapFromFile(dir), EKestoBitmapLoadError);
  // A null pointer with length zero must end in the loader's own exception, not in a read.
  EXPECT_THROW(LoadKestoBitmapFromPNGData(nullptr, 0), EKestoBitmapLoadError);
}

TEST(Png, TextChunksAreSkippedAndThePictureLoads) {
  // Large compressed text chunks the loader has no use for must not stop or slow the picture.
  const TKestoBitmap b = Sample();
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  WriteInto(png, out);
  png_set_IHDR(png, info, 5, 3, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // One megabyte of a single letter packs into very little, yet the twenty chunks together would
  // inflate to 20 MB if the loader unpacked them.
  std::string text(1 << 20, 'a');
  std::vector<png_text> texts(20);
  for (png_text& t : texts) {
    t = {};
    t.compression = PNG_TEXT_COMPRESSION_zTXt;
    t.key = const_cast<char*>("Comment");
    t.text = text.data();
    t.text_length = text.size();
  }
  png_set_text(png, info, texts.data(), int(texts.size()));
  png_write_info(png, info);
  // The bitmap's rows hold blue first, while libpng expects red first. Without this call red and
  // blue would be swapped in the file and the final comparison would fail.
  png_set_bgr(png);
  for (int y = 0; y < 3; ++y) png_write_row(png, reinterpret_cast<png_const_bytep>(b.ScanLine(y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);

  const TKestoBitmap back = LoadKestoBitmapFromPNGData(out);
  ASSERT_EQ(back.Width(), 5);
  for (int i = 0; i < b.PixelCount(); ++i) EXPECT_EQ(back.Data()[i], b.Data()[i]) << i;
}

TEST(Png, SaveErrorsThrow) {
  // A bitmap without pixels cannot become a PNG, whose width and height must be at least 1.
  EXPECT_THROW(SaveKestoBitmapToPNGData(TKestoBitmap()), EKestoBitmapSaveError);
  try {
    TKestoBitmap(2, 2).SaveToFile(OutPath("no/such/folder/x.png"));
    ADD_FAILURE() << "saved";
  } catch (const EKestoBitmapSaveError& e) {
    // The message must contain the path, so a user can tell which file could not be written.
    EXPECT_NE(std::string(e.what()).find("no/such/folder/x.png"), std::string::npos) << e.what();
  }
}
