#include "kestobitmap/png_io.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace kesto {
namespace {

// libpng reports errors through longjmp. Everything with a destructor lives in the caller or is created
// before setjmp, so a jump never skips a destructor; the message travels back in this context.
struct TPngContext {
  const uint8_t* data{nullptr};
  size_t size{0}, pos{0};
  std::vector<uint8_t>* out{nullptr};
  char message[256]{};
};

void PngError(png_structp png, png_const_charp msg) {
  auto* ctx = static_cast<TPngContext*>(png_get_error_ptr(png));
  std::snprintf(ctx->message, sizeof ctx->message, "%s", msg ? msg : "unknown error");
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

void PngRead(png_structp png, png_bytep dst, png_size_t n) {
  auto* ctx = static_cast<TPngContext*>(png_get_io_ptr(png));
  if (n > ctx->size - ctx->pos) png_error(png, "the picture data is cut short");
  std::memcpy(dst, ctx->data + ctx->pos, n);
  ctx->pos += n;
}

void PngWrite(png_structp png, png_bytep src, png_size_t n) {
  auto* ctx = static_cast<TPngContext*>(png_get_io_ptr(png));
  ctx->out->insert(ctx->out->end(), src, src + n);
}

void PngFlush(png_structp) {}

uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Walks the chunk list before libpng sees it: a chunk that claims more bytes than the file holds is
// refused here, so no reader ever sizes a buffer from a length the data cannot back. Returns the
// bytes of compressed picture data, or -1 with the reason in ctx.message.
int64_t ScanChunks(TPngContext& ctx) {
  int64_t idat = 0;
  size_t pos = 8;
  while (pos < ctx.size) {
    if (ctx.size - pos < 12) break; // libpng reports the cut itself
    const uint32_t length = Be32(ctx.data + pos);
    if (length > 0x7FFFFFFFu || uint64_t(length) + 12 > ctx.size - pos) {
      std::snprintf(ctx.message, sizeof ctx.message, "the picture data is cut short (a chunk claims %u bytes)",
                    unsigned(length));
      return -1;
    }
    if (std::memcmp(ctx.data + pos + 4, "IDAT", 4) == 0) idat += length;
    if (std::memcmp(ctx.data + pos + 4, "IEND", 4) == 0) break;
    pos += size_t(length) + 12;
  }
  return idat;
}

// Ancillary chunks the loader never uses; libpng skips them unread instead of allocating for them.
constexpr png_byte kSkippedChunks[] = "tEXt\0zTXt\0iTXt\0pCAL\0sCAL\0sPLT\0iCCP\0eXIf\0hIST\0tIME\0pHYs\0oFFs\0sTER\0";

// Deflate never expands data by more than about 1032 to 1; a picture needing more raw bytes than that
// cannot be in the file, whatever its header says.
constexpr int64_t kMaxDeflateRatio = 1032;

// libpng could not set itself up; false, for the caller to return.
bool OutOfMemory(TPngContext& ctx) {
  std::snprintf(ctx.message, sizeof ctx.message, "out of memory");
  return false;
}

struct TReadGuard {
  png_structp png{nullptr};
  png_infop info{nullptr};
  ~TReadGuard() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

struct TWriteGuard {
  png_structp png{nullptr};
  png_infop info{nullptr};
  ~TWriteGuard() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// Decodes into `out`; on failure returns false with the reason in ctx.message. `rows` is the caller's
// so that no object with a destructor is created after setjmp.
bool DecodePng(TPngContext& ctx, TKestoBitmap& out, std::vector<png_bytep>& rows) {
  TReadGuard g;
  g.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &ctx, PngError, PngWarning);
  if (g.png) g.info = png_create_info_struct(g.png);
  if (!g.info) return OutOfMemory(ctx);
  if (setjmp(png_jmpbuf(g.png))) return false;

  const int64_t compressed = ScanChunks(ctx);
  if (compressed < 0) return false;
  png_set_read_fn(g.png, &ctx, PngRead);
  png_set_keep_unknown_chunks(g.png, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks, int((sizeof kSkippedChunks - 1) / 5));
  // Our own size check below gives the clearer message; libpng's limits only need to be out of its way.
  png_set_user_limits(g.png, 0x7fffffff, 0x7fffffff);
  png_set_chunk_malloc_max(g.png, 16u << 20);
  png_read_info(g.png, g.info);

  png_uint_32 w = 0, h = 0;
  int depth = 0, colorType = 0, interlace = 0;
  png_get_IHDR(g.png, g.info, &w, &h, &depth, &colorType, &interlace, nullptr, nullptr);
  if (w > png_uint_32(KestoMaxPictureSide) || h > png_uint_32(KestoMaxPictureSide) ||
      int64_t(w) * int64_t(h) > KestoMaxPicturePixels) {
    std::snprintf(ctx.message, sizeof ctx.message, "picture size %u x %u is too large", unsigned(w), unsigned(h));
    return false;
  }
  const int channels = png_get_channels(g.png, g.info);
  const int64_t rawBytes = int64_t(h) * (1 + (int64_t(w) * channels * depth + 7) / 8);
  if (rawBytes > compressed * kMaxDeflateRatio + 1024) {
    std::snprintf(ctx.message, sizeof ctx.message, "the picture data is cut short (%lld bytes for %u x %u)",
                  static_cast<long long>(compressed), unsigned(w), unsigned(h));
    return false;
  }

  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(g.png);
  if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(g.png);
  if (png_get_valid(g.png, g.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(g.png);
  if (depth == 16) png_set_scale_16(g.png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(g.png);
  png_set_filler(g.png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(g.png);
  png_set_interlace_handling(g.png);
  png_read_update_info(g.png, g.info);
  if (png_get_rowbytes(g.png, g.info) != size_t(w) * 4) {
    std::snprintf(ctx.message, sizeof ctx.message, "unsupported pixel format");
    return false;
  }

  out.SetSize(int(w), int(h));
  rows.resize(h);
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(out.ScanLine(int(y)));
  png_read_image(g.png, rows.data());
  png_read_end(g.png, nullptr);
  return true;
}

// How a picture is stored: 8-bit RGBA, or for the smallest file, RGB when every pixel is opaque, and
// palette indices when it has at most 256 colours (fully transparent pixels count as one colour, as
// they load as one) and the palette's chunks do not cost more than they save. Built before libpng's
// setjmp, so its vectors are freed however encoding ends.
struct TPngLayout {
  int colorType{PNG_COLOR_TYPE_RGBA};
  int level{-1}; // zlib's default
  std::vector<png_color> palette;
  std::vector<png_byte> alphas; // the palette's alphas up to its last translucent entry
  std::vector<png_byte> indices;
};

uint32_t ColourKey(TKestoPixel p) {
  if (p.alpha == 0) return 0;
  return uint32_t(p.alpha) << 24 | uint32_t(p.red) << 16 | uint32_t(p.green) << 8 | p.blue;
}

TPngLayout SmallestLayout(const TKestoBitmap& bmp) {
  TPngLayout l;
  l.level = 9;
  // Keyed alpha first, so translucent entries come first and the alpha chunk stays short.
  std::map<uint32_t, png_byte> colours;
  bool opaque = true;
  const TKestoPixel* p = bmp.Data();
  const int n = bmp.PixelCount();
  for (int i = 0; i < n && (opaque || colours.size() <= 256); ++i) {
    opaque = opaque && p[i].alpha == 255;
    if (colours.size() <= 256) colours.emplace(ColourKey(p[i]), 0);
  }
  l.colorType = opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA;
  if (colours.size() > 256) return l;
  l.colorType = PNG_COLOR_TYPE_PALETTE;
  for (auto& [key, index] : colours) {
    index = png_byte(l.palette.size());
    l.palette.push_back({png_byte(key >> 16), png_byte(key >> 8), png_byte(key)});
    if (key >> 24 < 255) l.alphas.push_back(png_byte(key >> 24));
  }
  l.indices.resize(size_t(n));
  for (int i = 0; i < n; ++i) l.indices[size_t(i)] = colours[ColourKey(p[i])];
  return l;
}

bool EncodePng(TPngContext& ctx, const TKestoBitmap& bmp, const TPngLayout& layout, std::vector<png_bytep>& rows) {
  TWriteGuard g;
  g.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &ctx, PngError, PngWarning);
  if (g.png) g.info = png_create_info_struct(g.png);
  if (!g.info) return OutOfMemory(ctx);
  if (setjmp(png_jmpbuf(g.png))) return false;

  png_set_write_fn(g.png, &ctx, PngWrite, PngFlush);
  if (layout.level >= 0) {
    png_set_compression_level(g.png, layout.level);
    png_set_compression_mem_level(g.png, 9);
  }
  png_set_IHDR(g.png, g.info, png_uint_32(bmp.Width()), png_uint_32(bmp.Height()), 8, layout.colorType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (layout.colorType == PNG_COLOR_TYPE_PALETTE) {
    png_set_PLTE(g.png, g.info, layout.palette.data(), int(layout.palette.size()));
    if (!layout.alphas.empty()) png_set_tRNS(g.png, g.info, layout.alphas.data(), int(layout.alphas.size()), nullptr);
  }
  png_write_info(g.png, g.info);
  for (int y = 0; y < bmp.Height(); ++y)
    rows[size_t(y)] = layout.colorType == PNG_COLOR_TYPE_PALETTE
                          ? const_cast<png_bytep>(layout.indices.data() + size_t(y) * size_t(bmp.Width()))
                          : reinterpret_cast<png_bytep>(const_cast<TKestoPixel*>(bmp.ScanLine(y)));
  if (layout.colorType != PNG_COLOR_TYPE_PALETTE) png_set_bgr(g.png);
  // RGB rows are written from the BGRA pixels, the alpha byte stripped.
  if (layout.colorType == PNG_COLOR_TYPE_RGB) png_set_filler(g.png, 0, PNG_FILLER_AFTER);
  png_write_image(g.png, rows.data());
  png_write_end(g.png, nullptr);
  return true;
}

struct TFileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using TFilePtr = std::unique_ptr<std::FILE, TFileCloser>;

std::string ErrnoText(const char* what) { return std::string(what) + " (" + std::strerror(errno) + ")"; }

} // namespace

TKestoBitmap LoadKestoBitmapFromPNGData(const uint8_t* data, size_t size, const std::string& name) {
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) throw EKestoBitmapLoadError(name, "not a PNG picture");
  TPngContext ctx;
  ctx.data = data;
  ctx.size = size;
  TKestoBitmap out;
  std::vector<png_bytep> rows;
  if (!DecodePng(ctx, out, rows)) throw EKestoBitmapLoadError(name, ctx.message);
  // Fully transparent is stored as all zeros everywhere.
  TKestoPixel* p = out.Data();
  for (int i = 0, n = out.PixelCount(); i < n; ++i)
    if (p[i].alpha == 0) p[i] = KestoTransparent;
  return out;
}

TKestoBitmap LoadKestoBitmapFromPNGData(const std::vector<uint8_t>& bytes, const std::string& name) {
  return LoadKestoBitmapFromPNGData(bytes.data(), bytes.size(), name);
}

TKestoBitmap LoadKestoBitmapFromFile(const std::string& fileName) {
  errno = 0;
  TFilePtr f(std::fopen(fileName.c_str(), "rb"));
  if (!f) throw EKestoBitmapLoadError(fileName, ErrnoText("cannot open the file"));
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  for (;;) {
    const size_t n = std::fread(chunk, 1, sizeof chunk, f.get());
    bytes.insert(bytes.end(), chunk, chunk + n);
    if (n < sizeof chunk) break;
    // A PNG within the picture limits never comes near this; stop reading an endless or huge file.
    if (bytes.size() > (size_t(1) << 30)) throw EKestoBitmapLoadError(fileName, "the file is too large");
  }
  if (std::ferror(f.get())) throw EKestoBitmapLoadError(fileName, ErrnoText("cannot read the file"));
  return LoadKestoBitmapFromPNGData(bytes.data(), bytes.size(), fileName);
}

std::vector<uint8_t> SaveKestoBitmapToPNGData(const TKestoBitmap& bitmap, TKestoPngSize size) {
  if (bitmap.Empty()) throw EKestoBitmapSaveError("PNG data", "an empty bitmap cannot be saved");
  std::vector<uint8_t> out;
  TPngContext ctx;
  ctx.out = &out;
  std::vector<png_bytep> rows(size_t(bitmap.Height()));
  const TPngLayout layout = size == psSmallest ? SmallestLayout(bitmap) : TPngLayout{};
  if (!EncodePng(ctx, bitmap, layout, rows)) throw EKestoBitmapSaveError("PNG data", ctx.message);
  if (layout.colorType == PNG_COLOR_TYPE_PALETTE) {
    // A small picture can come out smaller without the palette.
    TPngLayout direct;
    direct.level = layout.level;
    direct.colorType = layout.alphas.empty() ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA;
    std::vector<uint8_t> other;
    ctx.out = &other;
    if (EncodePng(ctx, bitmap, direct, rows) && other.size() < out.size()) out.swap(other);
  }
  return out;
}

void SaveKestoBitmapToFile(const TKestoBitmap& bitmap, const std::string& fileName, TKestoPngSize size) {
  std::vector<uint8_t> bytes;
  try {
    bytes = SaveKestoBitmapToPNGData(bitmap, size);
  } catch (const EKestoBitmapSaveError& e) { throw EKestoBitmapSaveError(fileName, e.Reason()); }
  errno = 0;
  TFilePtr f(std::fopen(fileName.c_str(), "wb"));
  if (!f) throw EKestoBitmapSaveError(fileName, ErrnoText("cannot create the file"));
  if (std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
    throw EKestoBitmapSaveError(fileName, ErrnoText("cannot write the file"));
  if (std::fclose(f.release()) != 0) throw EKestoBitmapSaveError(fileName, ErrnoText("cannot write the file"));
}

TKestoBitmap TKestoBitmap::FromFile(const std::string& fileName) { return LoadKestoBitmapFromFile(fileName); }

void TKestoBitmap::SaveToFile(const std::string& fileName) const { SaveKestoBitmapToFile(*this, fileName); }

} // namespace kesto
