/*
 * Feeds colour strings to the parser in a table, readable notations first and then malformed ones
 * that must give the caller's fall-back. A second test pins the stricter name lookup on its own.
 */
#include <gtest/gtest.h>

#include "kestobitmap/colortext.h"
#include "pixel_test_util.h"

using namespace kesto;

TEST(ColorText, ReadsEveryNotation) {
  // Differs from the result of every readable row, so a wrongly refused string cannot pass by
  // chance.
  const TKestoPixel fb = KestoRGBA(1, 2, 3, 4);
  struct Case {
    const char* text;
    TKestoPixel expected;
  };
  // Values out of range are clamped and fractions rounded: 300 gives 255, -5 gives 0, and 50% is
  // 127.5, so 128. Short hex doubles each digit, so 8 becomes 0x88 = 136.
  const Case cases[] = {
      {"rgb(255,0,0)", KestoRGBA(255, 0, 0)},
      {"rgb(12,34,56)", KestoRGBA(12, 34, 56)},
      {"  RGB ( 12 , 34 ,56 )  ", KestoRGBA(12, 34, 56)},
      {"rgb(300,-5,127.6)", KestoRGBA(255, 0, 128)},
      {"rgb(100%,50%,0%)", KestoRGBA(255, 128, 0)},
      {"rgba(10,20,30,0.5)", KestoRGBA(10, 20, 30, 128)},
      {"rgba(10,20,30,0)", KestoTransparent},
      {"#ff8000", KestoRGBA(255, 128, 0)},
      {"#FF8000", KestoRGBA(255, 128, 0)},
      {"#f80", KestoRGBA(255, 136, 0)},
      {"#f808", KestoRGBA(255, 136, 0, 136)},
      {"#11223344", KestoRGBA(0x11, 0x22, 0x33, 0x44)},
      {"black", KestoBlack},
      {"White", KestoWhite},
      {" red ", KestoRGBA(255, 0, 0)},
      {"CornflowerBlue", KestoRGBA(100, 149, 237)},
      {"rebeccapurple", KestoRGBA(102, 51, 153)},
      {"grey", KestoRGBA(128, 128, 128)},
      {"gray", KestoRGBA(128, 128, 128)},
      {"yellowgreen", KestoRGBA(154, 205, 50)},
      {"aliceblue", KestoRGBA(240, 248, 255)},
      {"transparent", KestoTransparent},
      // Unreadable: the fall-back.
      {"", fb},
      {"   ", fb},
      {"blak", fb},
      {"rgb(1,2)", fb},
      {"rgb(1,2,3,4)", fb},
      {"rgb(1,2,3", fb},
      {"rgb(a,2,3)", fb},
      {"rgb(1,,3)", fb},
      {"rgb(1e999,2,3)", fb},
      {"rgb(0x10,2,3)", fb},
      {"rgb(nan,2,3)", fb},
      {"rgb(1 2,2,3)", fb},
      {"rgba(1,2,3)", fb},
      {"#12345", fb},
      {"#ggg", fb},
      {"#", fb},
      {"12,34,56", fb},
  };
  // The quotes in the message make blank and empty texts visible.
  for (const Case& c : cases) EXPECT_EQ(StrToKestoPixel(c.text, fb), c.expected) << '"' << c.text << '"';
}

TEST(ColorText, NameLookupIsExact) {
  TKestoPixel p;
  EXPECT_TRUE(KestoColorByName("navy", p));
  EXPECT_EQ(p, KestoRGBA(0, 0, 128));
  // The lookup takes lower case only, although StrToKestoPixel reads "White": the parser has to
  // fold case before a lookup here.
  EXPECT_FALSE(KestoColorByName("Navy", p));
  EXPECT_FALSE(KestoColorByName("navyy", p));
  EXPECT_FALSE(KestoColorByName("", p));
}
