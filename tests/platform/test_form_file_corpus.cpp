// The reader against mutated and truncated window files: only EFormFileError ever comes out.
#include <gtest/gtest.h>

#include <random>

#include "form_file_fuzz_check.h"

namespace kesto {
namespace {

// Starting texts for the edits. Between them they hold character codes, hex and exponent numbers,
// sets, lists, binary data, collections and nested objects, so a small change can land in many
// different parts of the reader.
const char* kSeeds[] = {
    "object frm: TTestWindow\n"
    "  Caption = 'Main'#13#10'x' + 'y'\n"
    "  Width = $10\n"
    "  object pnl: TTestWidget\n"
    "    Ratio = -2.5E1\n"
    "    Anchors = [akTop, akLeft]\n"
    "    Items.Strings = (\n      'a'\n      'b')\n"
    "    Options.StartColor = clBlack\n"
    "    Font.Style = [fsBold]\n"
    "    Picture.Data = {0102030405}\n"
    "    OnClick = click\n"
    "    Buddy = pnl\n"
    "    object btn: TTestFancy\n      Glow = 4\n      Align = alClient\n    end\n"
    "  end\n"
    "end\n",
    "object w: TTestWindow\n"
    "  object p: TPanel\n"
    "    Left = 1\n    Width = 30\n    Align = alClient\n    Font.Height = -12\n    BorderSpacing.Around = 3\n"
    "    ChildSizing.Layout = cclLeftToRightThenTopToBottom\n    Color = $00FF00FF\n    Cursor = crHandPoint\n"
    "    object q: TPanel\n      Anchors = [akRight]\n      Constraints.MaxWidth = 5\n      BevelOuter = bvNone\n    "
    "end\n"
    "  end\n"
    "  object c: TCustomControl\n    TabOrder = 2\n  end\n"
    "end\n",
    "object w: TTestWindow\n"
    "  object lb: TListBox\n    Items.Strings = (\n      'a'\n      'b')\n    ItemIndex = 1\n    ItemHeight = 12\n  "
    "end\n"
    "  object se: TSpinEdit\n    MinValue = -5\n    MaxValue = 5\n    Value = 3\n    Increment = 2\n  end\n"
    "  object lbl: TLabel\n    Caption = 'x'\n    Alignment = taRightJustify\n    AutoSize = False\n  end\n"
    "  object sb: TSpeedButton\n    NumGlyphs = 0\n    Glyph.Data = {00}\n    PopupMenu = pm\n  end\n"
    "  object pm: TPopupMenu\n    object mi: TMenuItem\n      Caption = 'Go'\n      object sub: TMenuItem\n      end\n "
    "   end\n  end\n"
    "  object il: TImageList\n    Width = 48\n    Height = 48\n  end\n"
    "end\n",
    "object TTestWindow\n  Coll = <\n    item\n      A = 1\n    end>\n  L = (1 (2 'x') [a])\nend\n",
};

// Runs two passes over each seed: first every possible truncation, then 1500 randomly edited
// copies. Judging the outcome is left to CheckFormFileInput, and any exception that leaves it
// fails the test.
TEST(FormFileCorpus, MutatedInputsOnlyRaiseFormFileErrors) {
  // The fixed seed gives the same generator output on each run. The distribution used below may
  // still map it differently in another standard library.
  std::mt19937 rng(20261222);
  // Pieces that matter to the syntax, so an insertion often changes the structure and not just a
  // name or a string. The long number does not fit in 64 bits.
  const std::string tokens[] = {"object",
                                "end",
                                "'",
                                "#",
                                "$",
                                "=",
                                "[",
                                "]",
                                "(",
                                ")",
                                "{",
                                "}",
                                "<",
                                ">",
                                "item",
                                ".",
                                "+",
                                "-",
                                "9999999999999999999999",
                                "\n",
                                "Width",
                                "clRed",
                                "x:"};
  // Gives an index from 0 to n - 1. n must be at least 1, since n - 1 would wrap around to the
  // largest size_t for zero.
  auto pick = [&](size_t n) { return size_t(std::uniform_int_distribution<size_t>(0, n - 1)(rng)); };
  for (const char* seed : kSeeds) {
    const std::string base = seed;
    // The end is included, so the cuts run from the empty text to the whole seed.
    for (size_t cut = 0; cut <= base.size(); ++cut) {
      SCOPED_TRACE("truncated at " + std::to_string(cut));
      EXPECT_NO_THROW(formtest::CheckFormFileInput(std::string_view(base).substr(0, cut)));
    }
    for (int round = 0; round < 1500; ++round) {
      std::string s = base;
      int edits = 1 + int(pick(4));
      // Erasing can use up the text, and the test for empty keeps pick from being called with a
      // size of zero.
      for (int e = 0; e < edits && !s.empty(); ++e) {
        size_t at = pick(s.size());
        // One byte is overwritten with any value, zero included, or 1 to 8 bytes are erased, or a
        // token is inserted, or up to 39 characters are copied from elsewhere in the text. Erasing
        // and copying past the end stop at the end. The copied part is a separate string, so
        // inserting it into its own source is well defined.
        switch (pick(4)) {
          case 0: s[at] = char(pick(256)); break;
          case 1: s.erase(at, 1 + pick(8)); break;
          case 2: s.insert(at, tokens[pick(std::size(tokens))]); break;
          default: s.insert(at, s.substr(pick(s.size()), pick(40))); break;
        }
      }
      // Puts the whole edited text into a failure message, so the input can be tried again by
      // itself.
      SCOPED_TRACE(s);
      EXPECT_NO_THROW(formtest::CheckFormFileInput(s));
    }
  }
}

} // namespace
} // namespace kesto
