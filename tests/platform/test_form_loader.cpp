// Loading designed-window files into live components and writing them back.
#include <gtest/gtest.h>

#include <algorithm>

#include "form_test_classes.h"
#include "platform/stream/form_file_error.h"
#include "platform/stream/form_file_parser.h"
#include "platform/stream/form_file_writer.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"
#include "platform/stream/picture_data.h"

namespace kesto {
namespace {

using namespace formtest;

// The handlers stay public because tests form &FormLoader::Click from a derived class, which C++
// refuses for a protected base member. gtest builds a new fixture for each test, so both counters
// start at 0 every time.
class FormLoader : public ::testing::Test {
protected:
  // RegisterTestClasses runs once per test although the registry is global, so it has to tolerate
  // repeated calls. The log is shared too and would otherwise carry entries over from the previous
  // test.
  void SetUp() override {
    RegisterTestClasses();
    Log().clear();
  }
  // Gives the bytes as a form-file binary literal, ready to be placed after "Picture.Data = ".
  static std::string HexOf(const std::vector<uint8_t>& bytes) { return FormValueToText(TFormValue::Binary(bytes), 1); }
  // Empty while the build has no PNG support.
  static std::vector<uint8_t> SamplePng() {
    TBitmap b(3, 2);
    // Every pixel gets its own value, so a swapped row or column shows up. The largest products, 2
    // * 80 = 160 and 1 * 200 = 200, still fit in a byte.
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x)
        b.AsKestoBitmap().SetPixel(x, y, TKestoPixel{uint8_t(x * 80), uint8_t(y * 200), 7, uint8_t(100 + x)});
    // Failure to encode becomes an empty vector, which the picture test takes as its signal to
    // skip.
    try {
      return b.SaveToPNGData();
    } catch (const EInvalidGraphic&) { return {}; }
  }

public:
  int clicks = 0;
  int lastChange = 0;
  void Click(TObject*) { ++clicks; }
  void Change(TObject*, int v) { lastChange = v; }
};

// Shared by the build test and the round-trip test, so an edit here must keep the expectations of
// the first one in step. It deliberately holds a forward reference (Buddy names btn2 before btn2
// appears), a string with control codes and a doubled quote, and one handler name used by two
// components.
const char* kWindow =
    "object frmMain: TTestWindow\n"
    "  Caption = 'Main'\n"
    "  object pnl: TTestWidget\n"
    "    Width = 200\n"
    "    Buddy = btn2\n"
    "    object btn: TTestFancy\n"
    "      Caption = 'Style'#13#10'it''s'\n"
    "      Glow = 9\n"
    "      Options.StartColor = clRed\n"
    "      Options.Percent = 20\n"
    "      Font.Style = [fsBold, fsItalic]\n"
    "      Font.Color = $00102030\n"
    "      OnClick = btnClick\n"
    "    end\n"
    "  end\n"
    "  object btn2: TTestWidget\n"
    "    Opacity = 128\n"
    "    Enabled = False\n"
    "    Ratio = 2.5\n"
    "    Align = alClient\n"
    "    Anchors = [akTop, akRight]\n"
    "    Color = clBlue\n"
    "    Items.Strings = (\n"
    "      'one'\n"
    "      'two')\n"
    "    OnChange = btn2Change\n"
    "    OnClick = btnClick\n"
    "  end\n"
    "end\n";

// Loads kWindow once and checks each kind of value through the getters, then fires the events to
// prove that the handlers were really connected and not just accepted.
TEST_F(FormLoader, BuildsTheTreeWithEveryKindOfValue) {
  TTestWindow w;
  TTestWidget* pnl = nullptr;
  TTestFancy* btn = nullptr;
  TTestWidget* btn2 = nullptr;
  TFormBindings b;
  // Bind ties a component name in the file to a local pointer that the load fills in. Handler ties
  // a method name in the file to this fixture, so the fixture must outlive any call of the events.
  b.Bind("pnl", pnl)
      .Bind("btn", btn)
      .Bind("btn2", btn2)
      .Handler("btnClick", this, &FormLoader::Click)
      .Handler("btn2Change", this, &FormLoader::Change);
  LoadFormFile(w, kWindow, "main.lfm", b);

  EXPECT_EQ(w.Name(), "frmMain");
  EXPECT_EQ(w.Caption(), "Main");
  // These must be fatal checks, as the pointers are dereferenced from here on.
  ASSERT_TRUE(pnl && btn && btn2);
  EXPECT_EQ(w.ComponentCount(), 3);
  // Owner and Parent differ for nested components: the window owns all three, while Parent follows
  // the nesting in the file, so btn has pnl as its parent and still counts towards the window's
  // ComponentCount.
  EXPECT_EQ(pnl->Owner(), &w);
  EXPECT_EQ(btn->Owner(), &w);
  EXPECT_EQ(pnl->Parent(), &w);
  EXPECT_EQ(btn->Parent(), pnl);
  EXPECT_EQ(pnl->Width(), 200);
  EXPECT_EQ(pnl->Buddy(), btn2); // a reference to a component created later
  // 'Style'#13#10'it''s' joins two quoted pieces around the character codes 13 and 10, and the
  // doubled quote stands for a single one.
  EXPECT_EQ(btn->Caption(), "Style\r\nit's");
  EXPECT_EQ(btn->Glow(), 9);
  EXPECT_EQ(btn->Options().StartColor(), clRed);
  EXPECT_EQ(btn->Options().Percent(), 20);
  EXPECT_EQ(btn->Font().Style(), fsBold | fsItalic);
  EXPECT_EQ(btn->Font().Color(), 0x00102030);
  EXPECT_EQ(btn2->Opacity(), 128);
  EXPECT_FALSE(btn2->Enabled());
  EXPECT_EQ(btn2->Ratio(), 2.5);
  EXPECT_EQ(btn2->Align(), alClient);
  EXPECT_EQ(btn2->Anchors(), akTop | akRight);
  EXPECT_EQ(btn2->Color(), clBlue);
  EXPECT_EQ(btn2->Items(), (std::vector<std::string>{"one", "two"}));
  ASSERT_TRUE(btn->OnClick && btn2->OnClick && btn2->OnChange);
  btn->OnClick(btn);
  btn2->OnClick(btn2);
  btn2->OnChange(btn2, 42);
  // Both components name btnClick, so the two calls reach the same counter.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(lastChange, 42);
}

// The test classes append to Log() as they are called, which makes the order of the loader's steps
// visible and comparable as one list.
TEST_F(FormLoader, SettersRunInFileOrderWhileLoadingAndLoadedRunsLast) {
  TTestWindow w;
  LoadFormFile(w,
               "object w: TTestWindow\n"
               "  Width = 5\n"
               "  object a: TTestWidget\n"
               "    Caption = 'x'\n"
               "    Width = 7\n"
               "    Caption = 'y'\n"
               "    Options.Percent = 1\n"
               "    Buddy = b\n"
               "  end\n"
               "  object b: TTestWidget\n"
               "    Count = 2\n"
               "    Width = 8\n"
               "  end\n"
               "end\n",
               "order.lfm");
  // A repeated property is set each time it occurs, so Caption logs x and then y. The reference is
  // the exception to file order: a.Buddy comes after b.Width because b has to exist first. Loaded
  // follows once all values and references are set, for the window first and then for its
  // components in creation order. The whole vector is compared, so an extra or missing call fails
  // as well.
  const std::vector<std::string> expected = {
      "w.Width=5*",  "a.Parent=w*", "a.Caption=x*", "a.Width=7*", "a.Caption=y*", "a.Options.Percent=1*",
      "b.Parent=w*", "b.Width=8*",  "a.Buddy=b*",   "Loaded w*",  "Loaded a*",    "Loaded b*"};
  EXPECT_EQ(Log(), expected);
  // The loading state has to be gone from the window and from each component it owns, not just
  // from the root.
  EXPECT_FALSE(w.HasState(csLoading));
  for (int i = 0; i < w.ComponentCount(); ++i) EXPECT_FALSE(w.Components(i)->HasState(csLoading));
}

// A property absent from the file keeps its construction value; a value equal to the stored-value
// default is not written, so it comes back at the construction value.
TEST_F(FormLoader, StoredValueDefaultsOnReadAndWrite) {
  // One row sets a value, saves, reloads into a new window and reads the value back through get;
  // name labels the failure messages.
  struct Case {
    const char* name;
    std::function<void(TTestWidget&)> set;
    std::function<int64_t(TTestWidget&)> get;
    const char* written; // expected line in the output, or nullptr when the property must be omitted
    int64_t reloaded;
  };
  // The interesting rows are those where the stored-value default and the construction value
  // differ. Percent is constructed as 35 but has 50 as its stored default: setting 50 writes
  // nothing, so the reload gives 35, while an untouched 35 is written out. Width has 75 for both,
  // so leaving it out loses nothing.
  const Case cases[] = {
      {"start black", [](TTestWidget& t) { t.Options().SetStartColor(clBlack); },
       [](TTestWidget& t) { return int64_t(t.Options().StartColor()); }, nullptr, 0x00EFE6D2},
      {"start red", [](TTestWidget& t) { t.Options().SetStartColor(clRed); },
       [](TTestWidget& t) { return int64_t(t.Options().StartColor()); }, "Options.StartColor = clRed", clRed},
      {"start construct", [](TTestWidget&) {}, [](TTestWidget& t) { return int64_t(t.Options().StartColor()); },
       "Options.StartColor = $00EFE6D2", 0x00EFE6D2},
      {"percent 50", [](TTestWidget& t) { t.Options().SetPercent(50); },
       [](TTestWidget& t) { return int64_t(t.Options().Percent()); }, nullptr, 35},
      {"percent 35", [](TTestWidget&) {}, [](TTestWidget& t) { return int64_t(t.Options().Percent()); },
       "Options.Percent = 35", 35},
      {"color default", [](TTestWidget& t) { t.SetColor(clDefault); },
       [](TTestWidget& t) { return int64_t(t.Color()); }, nullptr, clBtnFace},
      {"color face", [](TTestWidget&) {}, [](TTestWidget& t) { return int64_t(t.Color()); }, "Color = clBtnFace",
       clBtnFace},
      {"width default", [](TTestWidget& t) { t.SetWidth(75); }, [](TTestWidget& t) { return int64_t(t.Width()); },
       nullptr, 75},
      {"width", [](TTestWidget& t) { t.SetWidth(-3); }, [](TTestWidget& t) { return int64_t(t.Width()); }, "Width = -3",
       -3},
  };
  for (const Case& c : cases) {
    TTestWindow w;
    // The window is passed as the owner, and the test never deletes the widget itself.
    auto* t = new TTestWidget(&w);
    // The name is what lets FindComponent locate the widget again after the reload.
    t->SetName("t");
    c.set(*t);
    std::string text = SaveFormFile(w);
    if (c.written) {
      EXPECT_NE(text.find(c.written), std::string::npos) << c.name << "\n" << text;
    } else {
      EXPECT_EQ(text.find(c.name), std::string::npos);
    }
    // A separate window makes sure that the value read back comes from the text or from
    // construction, not from the object that was saved.
    TTestWindow back;
    LoadFormFile(back, text, "saved.lfm");
    auto* t2 = dynamic_cast<TTestWidget*>(back.FindComponent("t"));
    ASSERT_TRUE(t2) << c.name;
    EXPECT_EQ(c.get(*t2), c.reloaded) << c.name << "\n" << text;
  }
  // Nothing at a default is written for a fresh widget except the values whose defaults differ.
  TTestWindow w;
  new TTestWidget(&w);
  // Neither object was given a name, so the header holds only the class. The text is compared
  // exactly, which also pins the property order and the two-space indentation.
  EXPECT_EQ(SaveFormFile(w),
            "object TTestWindow\n"
            "  Color = clBtnFace\n"
            "  Options.StartColor = $00EFE6D2\n"
            "  Options.Percent = 35\n"
            "  object TTestWidget\n"
            "    Color = clBtnFace\n"
            "    Options.StartColor = $00EFE6D2\n"
            "    Options.Percent = 35\n"
            "  end\n"
            "end\n");
}

// Checks the round trip in two ways. Saving, loading and saving again must give identical text,
// but that alone would miss a property dropped by the first save, so the parsed original is also
// compared with the parsed output.
TEST_F(FormLoader, ReadWriteReadKeepsEveryProperty) {
  TTestWindow w;
  TFormBindings b;
  b.Handler("btnClick", this, &FormLoader::Click).Handler("btn2Change", this, &FormLoader::Change);
  LoadFormFile(w, kWindow, "main.lfm", b);
  // The bindings are handed to the saver as well, so that connected events can be written back as
  // the handler names from the file.
  std::string saved = SaveFormFile(w, &b);

  TTestWindow w2;
  TFormBindings b2;
  b2.Handler("btnClick", this, &FormLoader::Click).Handler("btn2Change", this, &FormLoader::Change);
  LoadFormFile(w2, saved, "saved.lfm", b2);
  EXPECT_EQ(SaveFormFile(w2, &b2), saved);
  // Everything the file said is written again, nested the same way.
  TFormObject original = ParseFormFile(kWindow, "main.lfm");
  TFormObject written = ParseFormFile(saved, "saved.lfm");
  // A std::function is used because the lambda calls itself, which a plain auto variable could not
  // do here. The check goes one way only: the saved form may hold more than the original, such as
  // construction values that differ from their stored defaults.
  std::function<void(const TFormObject&, const TFormObject&)> contains = [&](const TFormObject& o,
                                                                             const TFormObject& s) {
    EXPECT_EQ(o.name, s.name);
    EXPECT_EQ(o.className, s.className);
    for (const TFormProperty& p : o.properties)
      EXPECT_TRUE(std::find(s.properties.begin(), s.properties.end(), p) != s.properties.end())
          << o.name << "." << p.name;
    // The sizes must match before s.children is indexed. A failed ASSERT only leaves the current
    // call of the lambda; outer levels carry on.
    ASSERT_EQ(o.children.size(), s.children.size()) << o.name;
    for (size_t i = 0; i < o.children.size(); ++i) contains(o.children[i], s.children[i]);
  };
  contains(original, written);
}

TEST_F(FormLoader, PicturesRoundTripThroughTheFile) {
  const std::vector<uint8_t> png = SamplePng();
  if (png.empty()) GTEST_SKIP() << "no PNG support in this build";
  TTestWindow w;
  // The PNG is wrapped by FramePictureData before it is turned into a literal, so this load has to
  // undo both steps.
  LoadFormFile(w, "object w: TTestWindow\n  Picture.Data = " + HexOf(FramePictureData(png)) + "\nend\n", "pic.lfm");
  ASSERT_EQ(w.Picture().Width(), 3);
  // By the formula in SamplePng, pixel (2, 1) is 2 * 80 = 160, 1 * 200 = 200, the constant 7 and
  // 100 + 2 = 102.
  EXPECT_EQ(w.Picture().Bitmap().AsKestoBitmap().GetPixel(2, 1), (TKestoPixel{160, 200, 7, 102}));
  std::string saved = SaveFormFile(w);
  TTestWindow w2;
  LoadFormFile(w2, saved, "saved.lfm");
  EXPECT_EQ(w2.Picture().Bitmap().AsKestoBitmap().GetPixel(2, 1), (TKestoPixel{160, 200, 7, 102}));
  EXPECT_EQ(SaveFormFile(w2), saved);
  // Plain PNG bytes are accepted as well.
  TTestWindow w3;
  LoadFormFile(w3, "object w: TTestWindow\n  Picture.Data = " + HexOf(png) + "\nend\n", "plain.lfm");
  EXPECT_EQ(w3.Picture().Height(), 2);
}

struct LoadErrorCase {
  const char* what;
  const char* body; // inserted as the children of the window
  int line;         // of the window file (the body starts on line 2)
  // Dotted path that starts with the component name, as in x.Options.Nope. It is just the
  // component name when the object itself is at fault, and empty when no single component is.
  const char* property;
  // Only a part of the expected reason; it is searched for, not compared in full.
  const char* reason;
};

TEST_F(FormLoader, BadInputNamesLinePropertyAndLeavesNothingBehind) {
  const LoadErrorCase cases[] = {
      {"unknown class", "  object x: TNoSuchThing\n  end\n", 2, "x", "unknown class 'TNoSuchThing'"},
      {"not creatable", "  object x: TTestOptions\n  end\n", 2, "x", "cannot be created"},
      {"unknown property", "  object x: TTestWidget\n    Wdith = 3\n  end\n", 3, "x.Wdith",
       "unknown property 'Wdith' of TTestWidget"},
      {"unknown nested", "  object x: TTestWidget\n    Options.Nope = 3\n  end\n", 3, "x.Options.Nope",
       "unknown property 'Nope' of TTestOptions"},
      {"path into a value", "  object x: TTestWidget\n    Width.X = 3\n  end\n", 3, "x.Width.X", "has no property 'X'"},
      {"object as value", "  object x: TTestWidget\n    Font = 3\n  end\n", 3, "x.Font", "is an object"},
      {"unknown enum", "  object x: TTestWidget\n    Align = alMiddle\n  end\n", 3, "x.Align",
       "unknown identifier 'alMiddle'"},
      {"unknown set item", "  object x: TTestWidget\n    Anchors = [akTop, akUp]\n  end\n", 3, "x.Anchors",
       "unknown identifier 'akUp'"},
      {"unknown colour", "  object x: TTestWidget\n    Color = clPlaid\n  end\n", 3, "x.Color",
       "unknown identifier 'clPlaid'"},
      {"bad boolean", "  object x: TTestWidget\n    Enabled = Maybe\n  end\n", 3, "x.Enabled",
       "unknown identifier 'Maybe'"},
      {"string for int", "  object x: TTestWidget\n    Width = '3'\n  end\n", 3, "x.Width",
       "expected integer, found a string"},
      {"float for int", "  object x: TTestWidget\n    Width = 3.5\n  end\n", 3, "x.Width", "expected integer"},
      {"int for string", "  object x: TTestWidget\n    Caption = 3\n  end\n", 3, "x.Caption", "expected string"},
      {"list of numbers", "  object x: TTestWidget\n    Items.Strings = (1)\n  end\n", 3, "x.Items.Strings",
       "expected strings"},
      {"byte range", "  object x: TTestWidget\n    Opacity = 256\n  end\n", 3, "x.Opacity", "out of range"},
      {"int range", "  object x: TTestWidget\n    Width = 4294967295\n  end\n", 3, "x.Width", "out of range"},
      {"setter refuses", "  object x: TTestWidget\n    Count = -1\n  end\n", 3, "x.Count", "must not be negative"},
      {"bad picture", "  object x: TTestWidget\n    Picture.Data = {0102}\n  end\n", 3, "x.Picture.Data", "picture"},
      {"unknown handler", "  object x: TTestWidget\n    OnClick = nobody\n  end\n", 3, "x.OnClick",
       "no handler named 'nobody'"},
      {"handler type", "  object x: TTestWidget\n    OnChange = btnClick\n  end\n", 3, "x.OnChange", "does not fit"},
      {"unknown reference", "  object x: TTestWidget\n    Buddy = ghost\n  end\n", 3, "x.Buddy",
       "unknown component 'ghost'"},
      {"reference type", "  object c: TComponent\n  end\n  object x: TTestWidget\n    Buddy = c\n  end\n", 5, "x.Buddy",
       "is a TComponent, not a TTestWidget"},
      {"duplicate name", "  object x: TTestWidget\n  end\n  object X: TTestWidget\n  end\n", 4, "X", "already exists"},
      {"binding missing", "  object y: TTestWidget\n  end\n", 1, "", "expects a component named 'x'"},
      {"binding type", "  object x: TComponent\n  end\n", 2, "x", "is a TComponent, the window expects a TTestWidget"},
      {"truncated", "  object x: TTestWidget\n    Width = 1\n", 4, "", "missing 'end'"},
  };
  for (const LoadErrorCase& c : cases) {
    std::string text = std::string("object frm: TTestWindow\n") + c.body;
    if (std::string_view(c.what) != "truncated") text += "end\n";
    TTestWindow w;
    TTestWidget* x = nullptr;
    TFormBindings b;
    // The same bindings serve all rows. The typed pointer x is what makes the two binding rows
    // fail, and btnClick gives the "handler type" row a handler that exists but has the wrong
    // signature.
    b.Bind("x", x).Handler("btnClick", this, &FormLoader::Click);
    // Cleared for each row, so the search for Loaded entries below sees this load only.
    Log().clear();
    try {
      LoadFormFile(w, text, "bad.lfm", b);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const EFormFileError& e) {
      EXPECT_EQ(e.Line(), c.line) << c.what << ": " << e.what();
      EXPECT_EQ(e.Property(), c.property) << c.what << ": " << e.what();
      EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << c.what << ": " << e.what();
      // rfind with position 0 can match only at the start, so the message has to begin with the
      // file name.
      EXPECT_EQ(std::string(e.what()).rfind("bad.lfm:", 0), 0u) << e.what();
    }
    // Several rows fail after components were already created, for example when a reference is
    // resolved at the end. Those components must be gone again, the bound pointer must still be
    // null and no Loaded call may have happened.
    EXPECT_EQ(w.ComponentCount(), 0) << c.what;
    EXPECT_EQ(x, nullptr) << c.what;
    EXPECT_FALSE(w.HasState(csLoading)) << c.what;
    EXPECT_TRUE(std::none_of(Log().begin(), Log().end(), [](const std::string& s) {
      return s.rfind("Loaded", 0) == 0;
    })) << c.what;
  }
}

TEST_F(FormLoader, RootMustBeTheWindowsClass) {
  TTestWindow w;
  try {
    LoadFormFile(w, "object w: TOtherWindow\nend\n", "root.lfm");
    ADD_FAILURE();
  } catch (const EFormFileError& e) {
    EXPECT_EQ(e.Line(), 1);
    EXPECT_NE(e.Reason().find("describes a TOtherWindow, not a TTestWindow"), std::string::npos) << e.what();
  }
}

TEST_F(FormLoader, RegistryKeepsStorageOrderAndConstructionValues) {
  // The lookup ignores case: the class is registered as TTestFancy.
  const TClassInfo* fancy = TClassRegistry::Global().Find("ttestfancy");
  ASSERT_TRUE(fancy);
  std::vector<std::string> names;
  for (const TPropertyInfo* p : fancy->Properties()) names.push_back(p->name);
  // The order is part of the contract, since saved files follow it; the fresh-widget text above
  // has Color before Options for this reason. Caption, which TTestWidget accepts too, is listed
  // once and comes after Glow.
  const std::vector<std::string> expected = {"Width", "Opacity", "Enabled",  "Ratio",   "Align",   "Anchors",
                                             "Color", "Items",   "Font",     "Options", "Picture", "Buddy",
                                             "Count", "OnClick", "OnChange", "Glow",    "Caption"};
  EXPECT_EQ(names, expected);
  EXPECT_TRUE(fancy->InheritsFrom("TComponent"));
  EXPECT_FALSE(fancy->InheritsFrom("TFont"));
  EXPECT_TRUE(TClassRegistry::Global().CheckConstructionValues("TTestWidget").empty());
  EXPECT_TRUE(TClassRegistry::Global().CheckConstructionValues("TTestFancy").empty());
  // A name that is already registered and a parent that is unknown are both refused with an
  // exception.
  EXPECT_THROW(RegisterClass<TTestWidget>("TTestWidget", "TComponent"), EKestoError);
  EXPECT_THROW(RegisterClass<TTestWidget>("TTestWidget2", "TNoParent"), EKestoError);
}

TEST_F(FormLoader, PictureDataFramings) {
  // The PNG signature followed by three filler bytes. It is no complete image, which is enough
  // because unframing does not decode the picture.
  const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3};
  // Bare PNG bytes come back unchanged, both framings are removed, and empty input gives empty
  // output instead of an error.
  EXPECT_EQ(UnframePictureData(png), png);
  EXPECT_EQ(UnframePictureData(FrameBitmapData(png)), png);
  EXPECT_EQ(UnframePictureData(FramePictureData(png)), png);
  EXPECT_TRUE(UnframePictureData({}).empty());
  std::vector<uint8_t> shortLength = FrameBitmapData(png);
  shortLength[0] ^= 1;
  std::vector<uint8_t> otherClass = FramePictureData(png);
  otherClass[1] = 'X';
  // A single altered byte in either framing, or data that is far too short, must throw and not be
  // passed on as a picture.
  for (const auto& bad : {shortLength, otherClass, std::vector<uint8_t>{3, 'a'}})
    EXPECT_THROW(UnframePictureData(bad), EInvalidGraphic);
}

} // namespace
} // namespace kesto
