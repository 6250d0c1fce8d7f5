// Designed-window files with the class layer's own controls: a form holding panels, loaded on the
// headless backend, laid out, painted and written back.
#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/controls/graphic_control.h"
#include "platform/controls/panel.h"
#include "platform/paint/picture.h"
#include "platform/stock/popup_menu.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/form_file_error.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"

namespace kesto {
namespace {

// A form whose components, once loaded from a file, are reachable through the pointers below. They
// stay null until a load binds them.
class TfrmPanels : public TForm {
public:
  KESTO_CLASS(TfrmPanels)
  explicit TfrmPanels(TComponent* owner) : TForm(owner) {}
  TPanel* pnlTop{nullptr};
  TPanel* pnlFill{nullptr};
  TPanel* pnlCorner{nullptr};
  int clicks{0};
  void pnlTopClick(TObject*) { ++clicks; }
  // Ties names used in the file to members of this very instance, so the result must not be used
  // after the form is gone. BaseClass has the file's TfrmPanels treated as a TForm.
  TFormBindings Bindings() {
    TFormBindings b;
    b.BaseClass("TForm")
        .Bind("pnlTop", pnlTop)
        .Bind("pnlFill", pnlFill)
        .Bind("pnlCorner", pnlCorner)
        .Handler("pnlTopClick", this, &TfrmPanels::pnlTopClick);
    return b;
  }
};

// pnlTop asks for a width of 100 but is aligned to the top, and pnlFill gives no bounds at all, so
// the sizes checked after loading must come from the layout. BevelWidth is left out, which the
// test of the saved text relies on.
const char* kPanels =
    "object frmPanels: TfrmPanels\n"
    "  Left = 10\n"
    "  Height = 200\n"
    "  Top = 20\n"
    "  Width = 300\n"
    "  Caption = 'Panels'\n"
    "  ClientHeight = 200\n"
    "  ClientWidth = 300\n"
    "  Color = clWhite\n"
    "  object pnlTop: TPanel\n"
    "    Height = 40\n"
    "    Width = 100\n"
    "    Align = alTop\n"
    "    BevelOuter = bvLowered\n"
    "    Caption = 'Top'\n"
    "    Color = clRed\n"
    "    Font.Style = [fsBold]\n"
    "    OnClick = pnlTopClick\n"
    "  end\n"
    "  object pnlFill: TPanel\n"
    "    Align = alClient\n"
    "    BorderWidth = 4\n"
    "    Caption = ''\n"
    "    object pnlCorner: TPanel\n"
    "      Left = 8\n"
    "      Height = 30\n"
    "      Top = 8\n"
    "      Width = 50\n"
    "      Anchors = [akRight, akBottom]\n"
    "      BorderSpacing.Around = 2\n"
    "      Constraints.MinWidth = 20\n"
    "      Cursor = crHandPoint\n"
    "      ParentColor = True\n"
    "    end\n"
    "  end\n"
    "end\n";

// The test framework builds a new fixture for each test, so each one starts with its own headless
// session, set up before the body runs and ended after it.
struct FormFileControls : testing::Test {
  THeadlessSession session;
};

TEST_F(FormFileControls, FormWithNestedPanelsLoadsLaysOutAndRoundTrips) {
  TfrmPanels* frm = nullptr;
  Application.CreateForm(frm);
  // Kept in a variable because saving takes the same bindings again.
  TFormBindings b = frm->Bindings();
  LoadFormFile(*frm, kPanels, "upanels.lfm", b);
  ASSERT_TRUE(frm->pnlTop && frm->pnlFill && frm->pnlCorner);
  EXPECT_EQ(frm->Caption(), "Panels");
  EXPECT_EQ(frm->pnlTop->Parent(), frm);
  EXPECT_EQ(frm->pnlCorner->Parent(), frm->pnlFill);
  // Owner and parent differ here: the form owns the nested panel, while pnlFill is the control
  // that contains it.
  EXPECT_EQ(frm->pnlCorner->Owner(), frm);
  // Aligned after loading: the top strip spans the form, the fill panel takes the rest.
  EXPECT_EQ(frm->pnlTop->BoundsRect(), Rect(0, 0, 300, 40));
  // Rect takes left, top, right and bottom, so the fill panel is 200 - 40 = 160 high.
  EXPECT_EQ(frm->pnlFill->BoundsRect(), Rect(0, 40, 300, 200));
  EXPECT_EQ(frm->pnlTop->BevelOuter(), bvLowered);
  EXPECT_EQ(frm->pnlTop->Color(), clRed);
  // Setting Color in the file ends the inheriting of the parent's colour.
  EXPECT_FALSE(frm->pnlTop->ParentColor());
  EXPECT_EQ(frm->pnlTop->Font().Style(), fsBold);
  EXPECT_EQ(frm->pnlCorner->Anchors(), akRight | akBottom);
  EXPECT_EQ(frm->pnlCorner->BorderSpacing().Around(), 2);
  EXPECT_EQ(frm->pnlCorner->Constraints().MinWidth(), 20);
  EXPECT_EQ(frm->pnlCorner->Cursor(), crHandPoint);
  EXPECT_TRUE(frm->pnlCorner->ParentColor());
  ASSERT_TRUE(frm->pnlTop->OnClick);
  // Calling the event directly shows that the name in the file was bound to the method of this
  // form instance.
  frm->pnlTop->OnClick(frm->pnlTop);
  EXPECT_EQ(frm->clicks, 1);

  frm->Show();
  // Painting happens while messages are processed, so the back buffer is read after this call.
  Application.ProcessMessages();
  // The point x = 150 lies beyond the 100 pixels the file asked for, so red there shows that the
  // stretched strip was painted.
  EXPECT_EQ(frm->BackBuffer().GetPixel(150, 30), ColorToKestoPixel(clRed));
  {
    // The picture is written to the output folder and compared with nothing.
    TBitmap shot;
    shot.FromKestoBitmap(frm->BackBuffer());
    shot.SaveToFile(std::string(KESTO_TEST_OUT) + "/form_file_panels.png");
  }

  const std::string saved = SaveFormFile(*frm, &b);
  TfrmPanels* again = nullptr;
  Application.CreateForm(again);
  TFormBindings b2 = again->Bindings();
  LoadFormFile(*again, saved, "saved.lfm", b2);
  // Comparing the two saved texts covers whatever the saver writes, without a separate check for
  // each property.
  EXPECT_EQ(SaveFormFile(*again, &b2), saved);
  EXPECT_EQ(again->pnlCorner->Parent(), again->pnlFill);
  EXPECT_NE(saved.find("    object pnlCorner: TPanel\n"), std::string::npos) << saved;
  // Bounds lead, in the designer's order, also for classes that change their defaults.
  EXPECT_EQ(saved.rfind("object frmPanels: TfrmPanels\n  Left = 10\n  Height = 200\n  Top = 20\n  Width = 300\n", 0),
            0u)
      << saved;
  // The bounds written are those after alignment: the width is 300 and no longer 100, and Left and
  // Top appear although the file did not give them.
  EXPECT_NE(saved.find("    Left = 0\n    Height = 40\n    Top = 0\n    Width = 300\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Font.Style = [fsBold]"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("BevelWidth"), std::string::npos) << saved; // at its default
}

// The check returns a list of differences, and an empty one means the registered values agree with
// a newly built object. Saving leaves out properties at their default, so a wrong registered value
// could drop a setting that loading would not bring back.
TEST_F(FormFileControls, RegisteredConstructionValuesMatchTheConstructors) {
  for (const char* cls : {"TCustomControl", "TGraphicControl", "TForm", "TPanel"})
    EXPECT_EQ(TClassRegistry::Global().CheckConstructionValues(cls), std::vector<std::string>{}) << cls;
}

TEST_F(FormFileControls, AControlInsideANonContainerIsAnErrorNotDropped) {
  const char* text =
      "object frmPanels: TfrmPanels\n"
      "  object Timer1: TTimer\n"
      "    object pnlTop: TPanel\n"
      "      Caption = 'lost?'\n"
      "    end\n"
      "  end\n"
      "end\n";
  TfrmPanels form(nullptr);
  TFormBindings b = form.Bindings();
  try {
    LoadFormFile(form, text, "nested.lfm", b);
    ADD_FAILURE() << "loaded";
  } catch (const EFormFileError& e) {
    EXPECT_EQ(e.FileName(), "nested.lfm");
    EXPECT_EQ(e.Line(), 3) << e.what();
    EXPECT_NE(e.Reason().find("inside 'Timer1'"), std::string::npos) << e.what();
  }
  // The timer comes before the fault in the file, so a failed load must leave no component on the
  // form, and the bound pointer must not be left pointing at a removed one.
  EXPECT_EQ(form.ComponentCount(), 0) << "nothing is left half-loaded";
  EXPECT_EQ(form.pnlTop, nullptr);
}

TEST_F(FormFileControls, AbsurdSizesAndPositionsAreRefusedAsTheFileIsRead) {
  struct Case {
    const char* line;
    const char* property;
  };
  const Case cases[] = {
      {"    Width = 30000\n", "pnlTop.Width"},
      {"    Height = 2000000000\n", "pnlTop.Height"},
      {"    Left = 99999\n", "pnlTop.Left"},
      {"    Top = -40000\n", "pnlTop.Top"},
  };
  for (const Case& c : cases) {
    const std::string text =
        std::string("object frmPanels: TfrmPanels\n  object pnlTop: TPanel\n") + c.line + "  end\nend\n";
    // A new form for each case keeps one refused load from affecting the next.
    TfrmPanels form(nullptr);
    TFormBindings b = form.Bindings();
    try {
      LoadFormFile(form, text, "huge.lfm", b);
      ADD_FAILURE() << c.line << "loaded";
    } catch (const EFormFileError& e) {
      EXPECT_EQ(e.Line(), 3) << e.what();
      EXPECT_EQ(e.Property(), c.property) << e.what();
      EXPECT_NE(e.Reason().find("is outside"), std::string::npos) << e.what();
    }
    EXPECT_EQ(form.ComponentCount(), 0);
  }
  // The largest accepted values still load.
  TfrmPanels form(nullptr);
  TFormBindings b;
  b.BaseClass("TForm").Bind("pnlTop", form.pnlTop);
  // These are the limits themselves: a width of 16384 loads where 30000 was refused, and a left
  // edge of -32768 loads where -40000 would be too far out.
  LoadFormFile(form,
               "object frmPanels: TfrmPanels\n  ClientWidth = 16384\n  object pnlTop: TPanel\n    Left = -32768\n"
               "    Width = 16384\n  end\nend\n",
               "edge.lfm", b);
  ASSERT_NE(form.pnlTop, nullptr);
  EXPECT_EQ(form.pnlTop->Width(), 16384);
}

TEST_F(FormFileControls, DottedReferencesBindToAnotherModulesComponent) {
  // A data module loaded before the window, as another designer's files expect.
  TForm dm(nullptr);
  // Dotted references find the module by this name, so it has to be set before any window is
  // loaded.
  dm.SetName("dmData");
  auto* shared = new TPopupMenu(&dm);
  shared->SetName("pmShared");
  auto load = [](const std::string& ref) {
    auto w = std::make_unique<TfrmPanels>(nullptr);
    TFormBindings b;
    b.BaseClass("TForm").Bind("pnlTop", w->pnlTop);
    LoadFormFile(*w, "object frmPanels: TfrmPanels\n  object pnlTop: TPanel\n    PopupMenu = " + ref + "\n  end\nend\n",
                 "dotted.lfm", b);
    return w;
  };
  auto w = load("dmData.pmShared");
  ASSERT_NE(w->pnlTop, nullptr);
  EXPECT_EQ(w->pnlTop->PopupMenu(), shared);
  TFormBindings sb;
  sb.BaseClass("TForm");
  const std::string saved = SaveFormFile(*w, &sb);
  // The menu belongs to another module, so its bare name would not be enough to find it again.
  EXPECT_NE(saved.find("PopupMenu = dmData.pmShared"), std::string::npos) << saved;

  struct Case {
    const char* ref;
    int line;
    const char* reason;
  };
  const Case bad[] = {
      {"dmNope.pmShared", 3, "unresolved reference 'dmNope.pmShared': no module named 'dmNope' is loaded"},
      {"dmData.pmNope", 3, "unresolved reference 'dmData.pmNope': dmData has no component 'pmNope'"},
      {"dmData.", 4, "expected a name after '.', found 'end'"},
  };
  for (const Case& c : bad) {
    try {
      load(c.ref);
      ADD_FAILURE() << c.ref << " loaded";
    } catch (const EFormFileError& e) {
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
    }
  }
}

// A control whose face cannot be allocated.
class TGreedy : public TGraphicControl {
public:
  using TGraphicControl::TGraphicControl;
  // Throwing here stands in for a real shortage of memory, so the test needs no huge allocation.
  void Paint() override { throw std::bad_alloc(); }
};

// The exception must stop at the control that threw it. If it escaped, the message loop would fail
// and the sibling would stay unpainted.
TEST_F(FormFileControls, AFaceTooLargeForMemoryLeavesOnlyThatControlBlank) {
  TForm* f = nullptr;
  Application.CreateForm(f);
  f->SetBounds(0, 0, 100, 60);
  f->SetColor(clWhite);
  auto* greedy = new TGreedy(f);
  greedy->SetBounds(0, 0, 40, 40);
  greedy->SetParent(f);
  auto* panel = new TPanel(f);
  panel->SetBounds(50, 0, 40, 40);
  panel->SetColor(clRed);
  panel->SetBevelOuter(bvNone);
  panel->SetParent(f);
  f->Show();
  ASSERT_NO_THROW(Application.ProcessMessages());
  const TKestoBitmap& shot = session->FormPixels(*f);
  // White is the form's own colour showing through where the greedy control covers x and y from 0
  // to 40.
  EXPECT_EQ(shot.GetPixel(10, 10), KestoRGBA(255, 255, 255)) << "the greedy control stays blank";
  EXPECT_EQ(shot.GetPixel(70, 20), KestoRGBA(255, 0, 0)) << "its sibling paints";
}

} // namespace
} // namespace kesto
