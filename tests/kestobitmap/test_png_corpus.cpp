// A corpus of broken pictures made here from a good one: cut at many offsets, bad checksums, zero and
// enormous sizes, invalid depths and colour types, missing palettes, decompression bombs. Each is loaded
// in a child process so that a crash, a hang or the memory it took shows for that file alone; each must
// be refused with a reason. The files are also written to test-out/png_corpus for the picture fuzzer.
#include <gtest/gtest.h>

#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kestobitmap/png_io.h"

namespace kesto {
namespace {

using Bytes = std::vector<uint8_t>;

uint32_t Crc(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

void Put32(Bytes& v, uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(uint8_t(x >> s));
}

void Chunk(Bytes& v, const char* type, const Bytes& data) {
  Put32(v, uint32_t(data.size()));
  const size_t start = v.size();
  v.insert(v.end(), type, type + 4);
  v.insert(v.end(), data.begin(), data.end());
  Put32(v, Crc(v.data() + start, v.size() - start));
}

Bytes Ihdr(uint32_t w, uint32_t h, uint8_t depth, uint8_t colorType) {
  Bytes d;
  Put32(d, w);
  Put32(d, h);
  d.insert(d.end(), {depth, colorType, 0, 0, 0});
  return d;
}

// Stored (uncompressed) deflate blocks: a valid zlib stream of `raw` without needing zlib here.
Bytes Zlib(const Bytes& raw) {
  Bytes z = {0x78, 0x01};
  size_t pos = 0;
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - pos);
    z.push_back(pos + n == raw.size() ? 1 : 0);
    z.push_back(uint8_t(n));
    z.push_back(uint8_t(n >> 8));
    z.push_back(uint8_t(~n));
    z.push_back(uint8_t(~n >> 8));
    z.insert(z.end(), raw.begin() + long(pos), raw.begin() + long(pos + n));
    pos += n;
  } while (pos < raw.size());
  uint32_t a = 1, b = 0;
  for (uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, b << 16 | a);
  return z;
}

// Deflate's fixed-Huffman run of zeros: about 1000 : 1, the usual shape of a decompression bomb.
Bytes ZeroBomb(size_t rawBytes) {
  // One zero literal, then runs of length 258 at distance 1, in fixed-Huffman codes written by hand.
  Bytes out = {0x78, 0x9C};
  uint32_t bits = 0;
  int count = 0;
  auto put = [&](uint32_t v, int n) { // LSB first
    bits |= v << count;
    count += n;
    while (count >= 8) {
      out.push_back(uint8_t(bits));
      bits >>= 8;
      count -= 8;
    }
  };
  auto putHuff = [&](uint32_t code, int n) { // Huffman codes go MSB first
    for (int i = n - 1; i >= 0; --i) put((code >> i) & 1, 1);
  };
  put(1, 1);        // final block
  put(1, 2);        // fixed Huffman
  putHuff(0x30, 8); // literal 0
  size_t done = 1;
  while (done + 258 <= rawBytes) {
    putHuff(0xC5, 8); // length code 285 (258): 11000101
    putHuff(0, 5);    // distance code 0 (1)
    done += 258;
  }
  putHuff(0, 7); // end of block
  if (count) put(0, 8 - count);
  Put32(out, 0); // the checksum is never reached by a loader that stops at the size
  return out;
}

Bytes Png(const Bytes& ihdr, const std::vector<std::pair<const char*, Bytes>>& before, const Bytes& idat,
          bool end = true) {
  Bytes v = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Chunk(v, "IHDR", ihdr);
  for (const auto& [type, data] : before) Chunk(v, type, data);
  Chunk(v, "IDAT", idat);
  if (end) Chunk(v, "IEND", {});
  return v;
}

// A good 24 x 16 RGBA picture with a stored deflate stream, so offsets inside its data are predictable.
Bytes Good() {
  Bytes raw;
  for (int y = 0; y < 16; ++y) {
    raw.push_back(0);
    for (int x = 0; x < 24; ++x) raw.insert(raw.end(), {uint8_t(x * 10), uint8_t(y * 15), 90, 255});
  }
  return Png(Ihdr(24, 16, 8, 6), {}, Zlib(raw));
}

struct TCorpusFile {
  std::string name;
  Bytes bytes;
};

std::vector<TCorpusFile> Corpus() {
  std::vector<TCorpusFile> c;
  const Bytes good = Good();
  for (size_t cut = 0; cut < good.size(); cut += 13)
    c.push_back({"cut-" + std::to_string(cut), Bytes(good.begin(), good.begin() + long(cut))});
  c.push_back({"cut-before-end", Bytes(good.begin(), good.end() - 1)});
  // A checksum flipped in each chunk: header, data, end.
  for (size_t at : {size_t(8 + 8 + 13), size_t(8 + 25 + 8 + 100), good.size() - 1}) {
    Bytes b = good;
    b[at] ^= 0x55;
    c.push_back({"badcrc-" + std::to_string(at), b});
  }
  const Bytes tiny = Zlib(Bytes(5, 0));
  for (auto [w, h] : {std::pair<uint32_t, uint32_t>{0, 4},
                      {4, 0},
                      {0, 0},
                      {0x7FFFFFFF, 1},
                      {1, 0x80000000u},
                      {16385, 1},
                      {16384, 16384},
                      {0xFFFFFFFF, 0xFFFFFFFF}})
    c.push_back({"size-" + std::to_string(w) + "x" + std::to_string(h), Png(Ihdr(w, h, 8, 6), {}, tiny)});
  for (auto [depth, type] :
       {std::pair<uint8_t, uint8_t>{3, 6}, {7, 2}, {32, 6}, {16, 3}, {8, 1}, {8, 5}, {8, 7}, {1, 6}, {0, 0}})
    c.push_back(
        {"format-" + std::to_string(depth) + "-" + std::to_string(type), Png(Ihdr(4, 4, depth, type), {}, tiny)});
  c.push_back({"palette-missing", Png(Ihdr(4, 1, 8, 3), {}, Zlib({0, 0, 1, 2, 3}))});
  c.push_back({"palette-ragged", Png(Ihdr(4, 1, 8, 3), {{"PLTE", {255, 0, 0, 9}}}, Zlib({0, 0, 0, 0, 0}))});
  c.push_back({"no-data", Png(Ihdr(4, 4, 8, 6), {}, {})});
  c.push_back({"no-end", Png(Ihdr(24, 16, 8, 6), {}, Bytes(good.begin() + 41, good.end() - 24), false)});
  // Bombs: a header too large for the data, a real run of zeros for a picture beyond the pixel limit, and
  // one within the limit whose data stops half way.
  c.push_back({"bomb-header", Png(Ihdr(16384, 1024, 8, 6), {}, {0x78, 0x9C, 0x03, 0x00})});
  c.push_back({"bomb-over-limit", Png(Ihdr(8192, 8192, 8, 6), {}, ZeroBomb(size_t(8192) * (1 + 8192 * 4)))});
  c.push_back({"bomb-half", Png(Ihdr(2048, 2048, 8, 6), {}, ZeroBomb(size_t(1024) * (1 + 2048 * 4)))});
  c.push_back({"bomb-text", Png(Ihdr(4, 4, 8, 6),
                                {{"zTXt",
                                  [] {
                                    Bytes z = {'k', 0, 0};
                                    Bytes b = ZeroBomb(size_t(1) << 28);
                                    z.insert(z.end(), b.begin(), b.end());
                                    return z;
                                  }()}},
                                tiny)});
  c.push_back({"chunk-lies", [] {
                 Bytes v = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
                 Chunk(v, "IHDR", Ihdr(4, 4, 8, 6));
                 Put32(v, 0x7FFFFFFF);
                 v.insert(v.end(), {'t', 'E', 'X', 't', 'k', 0, 'v'});
                 return v;
               }()});
  c.push_back({"data-before-header", [&] {
                 Bytes v = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
                 Chunk(v, "IDAT", tiny);
                 Chunk(v, "IHDR", Ihdr(4, 4, 8, 6));
                 Chunk(v, "IEND", {});
                 return v;
               }()});
  return c;
}

TEST(PngCorpus, EveryBrokenPictureIsRefusedAloneWithAReason) {
  const std::string dir = std::string(KESTO_TEST_OUT) + "/png_corpus";
  std::filesystem::create_directories(dir);
  const Bytes good = Good();
  ASSERT_EQ(LoadKestoBitmapFromPNGData(good).Width(), 24) << "the corpus starts from a picture that loads";

  // The child's peak memory, less that of a child that loads nothing.
  auto run = [](const Bytes* bytes, long& rssKb, double& ms) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      if (!bytes) _exit(0);
      try {
        (void)LoadKestoBitmapFromPNGData(*bytes, "corpus.png");
      } catch (const EKestoBitmapLoadError& e) { _exit(e.Reason().empty() ? 3 : 0); } catch (...) {
        _exit(4);
      }
      _exit(2); // loaded: a broken picture reported as a success
    }
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    rssKb = use.ru_maxrss;
    return status;
  };
  long baseKb = 0;
  double ms = 0;
  run(nullptr, baseKb, ms);

  std::string slowest, largest;
  double slowestMs = 0;
  long largestKb = 0;
  for (const TCorpusFile& f : Corpus()) {
    std::ofstream(dir + "/" + f.name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(f.bytes.data()), std::streamsize(f.bytes.size()));
    long kb = 0;
    const int status = run(&f.bytes, kb, ms);
    EXPECT_TRUE(WIFEXITED(status)) << f.name << " crashed (signal " << WTERMSIG(status) << ")";
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << f.name << ": 2 = loaded, 3 = no reason, 4 = other error";
    }
    EXPECT_LT(kb - baseKb, 64 * 1024) << f.name << " took " << (kb - baseKb) / 1024 << " MB";
    if (ms > slowestMs) slowestMs = ms, slowest = f.name;
    if (kb - baseKb > largestKb) largestKb = kb - baseKb, largest = f.name;
  }
  std::printf("corpus: slowest %s (%.1f ms), largest %s (+%ld KB)\n", slowest.c_str(), slowestMs, largest.c_str(),
              largestKb);
}

} // namespace
} // namespace kesto
