// Reading and writing the designed-window text syntax, without any registered classes.
#include <gtest/gtest.h>

#include "platform/stream/form_file_error.h"
#include "platform/stream/form_file_parser.h"
#include "platform/stream/form_file_writer.h"

namespace kesto {
namespace {

// Wraps the text as the one property of a small object and returns what was read. The count shows
// that no part of the value was taken for a second property, and at() throws if there is none.
TFormValue ParseValue(const std::string& valueText) {
  TFormObject o = ParseFormFile("object a: TX\n  P = " + valueText + "\nend\n", "t.lfm");
  EXPECT_EQ(o.properties.size(), 1u);
  return o.properties.at(0).value;
}

// Builds a list value by hand, setting the kind along with the items.
TFormValue List(std::vector<TFormValue> items) {
  TFormValue v;
  v.kind = TFormValue::vkList;
  v.items = std::move(items);
  return v;
}

struct ValueCase {
  const char* text;
  TFormValue expected;
};

TEST(FormFileSyntax, ValuesReadAsWritten) {
  // $80000005 must stay the positive 2147483653 and not wrap as a 32-bit number would. The lowest
  // 64-bit integer has a magnitude one above the highest, so its sign matters to the range check.
  // Character codes are Unicode: #233 becomes the two UTF-8 bytes C3 A9. Quoted parts and codes
  // join when they touch, and '+' joins parts across lines. Hex digits in binary data may be in
  // either case and split over lines.
  const ValueCase cases[] = {
      {"42", TFormValue::Integer(42)},
      {"-7", TFormValue::Integer(-7)},
      {"$FF", TFormValue::Integer(255)},
      {"$80000005", TFormValue::Integer(0x80000005LL)},
      {"-9223372036854775808", TFormValue::Integer(INT64_MIN)},
      {"1.5", TFormValue::Float(1.5)},
      {"-0.25", TFormValue::Float(-0.25)},
      {"2.5E3", TFormValue::Float(2500)},
      {"1e-2", TFormValue::Float(0.01)},
      {"clBlack", TFormValue::Ident("clBlack")},
      {"True", TFormValue::Ident("True")},
      {"'plain'", TFormValue::String("plain")},
      {"''", TFormValue::String("")},
      {"'it''s'", TFormValue::String("it's")},
      {"'a'#13#10'b'", TFormValue::String("a\r\nb")},
      {"#65#$42'C'", TFormValue::String("ABC")},
      {"#233", TFormValue::String("\xC3\xA9")},
      {"'caf\xC3\xA9'", TFormValue::String("caf\xC3\xA9")},
      {"'one ' +\n    'two' + 'three'", TFormValue::String("one twothree")},
      {"[]", TFormValue::Set({})},
      {"[akTop, akLeft]", TFormValue::Set({"akTop", "akLeft"})},
      {"( 'a' 'b''c' )", List({TFormValue::String("a"), TFormValue::String("b'c")})},
      {"(\n 1\n (2 x)\n)", List({TFormValue::Integer(1), List({TFormValue::Integer(2), TFormValue::Ident("x")})})},
      {"{}", TFormValue::Binary({})},
      {"{\n  00ff\n  7A }", TFormValue::Binary({0x00, 0xFF, 0x7A})},
  };
  for (const ValueCase& c : cases) EXPECT_EQ(ParseValue(c.text), c.expected) << c.text;
}

TEST(FormFileSyntax, ByteOrderMarkAndWindowsLineEndsAreAccepted) {
  TFormObject o = ParseFormFile("\xEF\xBB\xBFobject a: TX\r\n  P = 'x'\r\n  Q = 2\r\nend\r\n", "bom.lfm");
  EXPECT_EQ(o.name, "a");
  ASSERT_EQ(o.properties.size(), 2u);
  EXPECT_EQ(o.properties[0].value, TFormValue::String("x"));
  EXPECT_EQ(o.properties[1].line, 3);
}

TEST(FormFileSyntax, ObjectsPathsAndCollections) {
  // Besides plain nesting this holds an 'inherited' object with an index after its class, an
  // object without a name, and a closing END in capitals. All of them must be accepted.
  const char* text =
      "object frmMain: TfrmMain\n"
      "  Left = 10\n"
      "  BodyNormal.Gradient1.StartColor = clBlack\n"
      "  object Panel1: TPanel\n"
      "    object btn: TButton\n"
      "    end\n"
      "  end\n"
      "  inherited Old: TOld [2]\n"
      "  end\n"
      "  object TTimer\n"
      "    Items = <\n"
      "      item\n"
      "        Caption = 'x'\n"
      "      end\n"
      "      item\n"
      "      end>\n"
      "  end\n"
      "END\n";
  TFormObject o = ParseFormFile(text, "t.lfm");
  EXPECT_EQ(o.name, "frmMain");
  EXPECT_EQ(o.className, "TfrmMain");
  ASSERT_EQ(o.properties.size(), 2u);
  // A dotted path stays one name here: the parser does not split it into parts.
  EXPECT_EQ(o.properties[1].name, "BodyNormal.Gradient1.StartColor");
  EXPECT_EQ(o.properties[1].line, 3);
  ASSERT_EQ(o.children.size(), 3u);
  EXPECT_EQ(o.children[0].children.at(0).name, "btn");
  EXPECT_EQ(o.children[0].children.at(0).line, 5);
  EXPECT_EQ(o.children[1].name, "Old");
  // With a single word after 'object', that word is the class and the name is empty.
  EXPECT_EQ(o.children[2].name, "");
  EXPECT_EQ(o.children[2].className, "TTimer");
  const TFormValue& coll = o.children[2].properties.at(0).value;
  ASSERT_EQ(coll.kind, TFormValue::vkCollection);
  ASSERT_EQ(coll.collection.size(), 2u);
  EXPECT_EQ(coll.collection[0].properties.at(0).value, TFormValue::String("x"));
  // An item without properties still counts as an item.
  EXPECT_TRUE(coll.collection[1].properties.empty());
}

struct ErrorCase {
  const char* text;
  int line;
  const char* property;
  const char* reason; // substring of the reason
};

TEST(FormFileSyntax, ErrorsNameLineAndProperty) {
  const ErrorCase cases[] = {
      {"", 0, "", "empty file"},
      {"  \n\n", 0, "", "empty file"},
      {"Left = 1", 1, "", "expected 'object'"},
      {"object a: TX\n  P = 'abc\nend\n", 2, "P", "unterminated string"},
      {"object a: TX\n  P = 1\n", 3, "", "missing 'end'"},
      {"object a: TX\n  object b: TY\n    Q = 2\n", 4, "", "missing 'end'"},
      {"object a: TX\n  P = \nend\n", 3, "P", "expected a value"},
      {"object a: TX\n  P 5\nend\n", 2, "P", "expected '='"},
      {"object a: TX\n  P = 12abc\nend\n", 2, "P", "malformed number"},
      {"object a: TX\n  P = 99999999999999999999\nend\n", 2, "P", "out of range"},
      {"object a: TX\n  P = $\nend\n", 2, "P", "without digits"},
      {"object a: TX\n  P = [a b]\nend\n", 2, "P", "expected ',' or ']'"},
      {"object a: TX\n  P = [a,\nend\n", 3, "P", "expected a set element, found 'end'"},
      {"object a: TX\n  P = ('a'\n", 3, "P", "missing ')'"},
      {"object a: TX\n  P = {0g}\nend\n", 2, "P", "invalid character"},
      {"object a: TX\n  P = {abc}\nend\n", 2, "P", "odd number"},
      {"object a: TX\n  P = {00\n", 2, "P", "unterminated binary"},
      {"object a: TX\n  P = 'x' + 5\nend\n", 2, "P", "expected a string after '+'"},
      {"object a: TX\n  P = #1114112\nend\n", 2, "P", "out of range"},
      {"object a: TX\n  P = <item Q = 1>\nend\n", 2, "P", "expected a property name, found '>'"},
      {"object a: TX\n  P = <item\n", 3, "P", "missing 'end'"},
      {"object a: TX\n  A.B. = 1\nend\n", 2, "", "expected a property name"},
      {"object a: TX\n  P = 1 ;\nend\n", 2, "", "unexpected character ';'"},
      {"object a: TX\nend\nobject b: TY\nend\n", 3, "", "after the final 'end'"},
      {"object : TX\nend\n", 1, "", "expected a component name"},
      {"object a: TX\n  P = \x01\nend\n", 2, "P", "unexpected character #1"},
      // CR-only line ends count lines like any other.
      {"object a: TX\r  Q = 1\r  P = 12abc\rend\r", 3, "P", "malformed number"},
      {"object a: TX\r  P = {00\r  11\r  0g}\rend\r", 2, "P", "not closed"},
      // Sixteen hex digits above the largest signed value are refused, not wrapped to a negative.
      {"object a: TX\n  P = $FFFFFFFFFFFFFFFF\nend\n", 2, "P", "out of range"},
      {"object a: TX\n  P = $8000000000000000\nend\n", 2, "P", "out of range"},
      // An unclosed picture runs into the next lines: the fault is where it began.
      {"object a: TX\n  P = {ABCD\n  Q = 1\nend\n", 2, "P", "not closed by '}' (found 'Q' on line 3)"},
  };
  for (const ErrorCase& c : cases) {
    try {
      ParseFormFile(c.text, "bad.lfm");
      // Reached when the parser accepts the text, which would otherwise pass unnoticed.
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const EFormFileError& e) {
      EXPECT_EQ(e.FileName(), "bad.lfm");
      EXPECT_EQ(e.Line(), c.line) << c.text << " -> " << e.what();
      EXPECT_EQ(e.Property(), c.property) << c.text << " -> " << e.what();
      // A substring is enough, so the rest of the wording can change without breaking the cases.
      EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << c.text << " -> " << e.what();
      EXPECT_NE(std::string(e.what()).find("bad.lfm"), std::string::npos);
    }
  }
}

TEST(FormFileSyntax, NestingDepthIsLimited) {
  std::string deepObjects, deepLists = "object a: TX\n  P = ";
  // One level more than allowed. Neither text is ever closed, so the depth must be reported before
  // the missing ends are.
  for (int i = 0; i < FormFileMaxDepth + 1; ++i) deepObjects += "object o" + std::to_string(i) + ": TX\n";
  // Without a limit, a parser that calls itself for each bracket could run out of stack here.
  for (int i = 0; i < 100000; ++i) deepLists += "(";
  for (const std::string& text : {deepObjects, deepLists}) {
    try {
      ParseFormFile(text, "deep.lfm");
      ADD_FAILURE();
    } catch (const EFormFileError& e) {
      EXPECT_NE(e.Reason().find("nested too deeply"), std::string::npos) << e.what();
    }
  }
  std::string ok;
  // Exactly the permitted depth, properly closed, must still parse, which pins the limit from both
  // sides. The repeated name is no error at this level.
  for (int i = 0; i < FormFileMaxDepth; ++i) ok += "object o: TX\n";
  for (int i = 0; i < FormFileMaxDepth; ++i) ok += "end\n";
  EXPECT_NO_THROW(ParseFormFile(ok, "ok.lfm"));
}

TEST(FormFileSyntax, WriterOutputReadsBackToTheSameTree) {
  TFormObject root;
  root.name = "frm";
  root.className = "TFrm";
  std::string longText;
  // 150 letters followed by two-byte characters: wherever the writer may break a long string, the
  // pieces must join to the same bytes.
  for (int i = 0; i < 150; ++i) longText += char('a' + i % 26);
  longText += "\xC3\xA9\xC3\xA9\xC3\xA9 end";
  std::vector<uint8_t> bytes(100);
  // The product wraps at 256, so index 37 gives 259 - 256 = 3, and the data has values on both
  // sides of 128.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7);
  TFormValue hexInt = TFormValue::Integer(0x80000005LL);
  // The flag makes the writer use the $ form, which is checked in the text below.
  hexInt.hex = true;
  TFormValue coll;
  coll.kind = TFormValue::vkCollection;
  coll.collection.push_back({0, {{"Width", TFormValue::Integer(3), 0}}});
  // An empty item must survive the trip and not vanish from the collection.
  coll.collection.push_back({});
  // The values sit at awkward edges. 0.1 has no exact binary form, so enough digits must be
  // written to read back the same number, and the float 3 must not return as an integer. The zero
  // that ends each entry is its line number.
  root.properties = {
      {"Caption", TFormValue::String("it's a\r\n\ttest"), 0},
      {"Long", TFormValue::String(longText), 0},
      {"Empty", TFormValue::String(""), 0},
      {"Neg", TFormValue::Integer(INT64_MIN), 0},
      {"Hex", hexInt, 0},
      {"Ratio", TFormValue::Float(0.1), 0},
      {"Whole", TFormValue::Float(3), 0},
      {"Tiny", TFormValue::Float(-1e-300), 0},
      {"Font.Style", TFormValue::Set({"fsBold", "fsItalic"}), 0},
      {"NoSet", TFormValue::Set({}), 0},
      {"Items.Strings", List({TFormValue::String("a"), TFormValue::String(""), List({})}), 0},
      {"Glyph.Data", TFormValue::Binary(bytes), 0},
      {"Columns", coll, 0},
  };
  TFormObject child;
  child.name = "btn";
  child.className = "TButton";
  child.properties = {{"OnClick", TFormValue::Ident("btnClick"), 0}};
  // A child without a name, which is written as 'object' and the class alone.
  child.children.push_back(TFormObject{"", "TTimer", 0, {}, {}});
  root.children.push_back(child);

  std::string text = WriteFormFile(root);
  TFormObject back = ParseFormFile(text, "w.lfm");
  // The tree built here has line numbers of zero while the parsed one has real ones, so this
  // comparison depends on equality ignoring them.
  EXPECT_EQ(back, root) << text;
  EXPECT_EQ(ParseFormFile(WriteFormFile(back), "w2.lfm"), root);
  EXPECT_NE(text.find("  Hex = $80000005\n"), std::string::npos) << text;
  // Control characters cannot stand inside the quotes: the string is closed, their codes follow,
  // and it opens again. The apostrophe is doubled.
  EXPECT_NE(text.find("  Caption = 'it''s a'#13#10#9'test'\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  object btn: TButton\n    OnClick = btnClick\n    object TTimer\n    end\n  end\nend\n"),
            std::string::npos)
      << text;
}

} // namespace
} // namespace kesto
