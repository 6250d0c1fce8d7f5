// The stock controls in designed-window files: registration matches the constructors, and a window
// with a list box, a spin edit and a label loads into working controls and writes back unchanged.
#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/stock/image_list.h"
#include "platform/stock/label.h"
#include "platform/stock/popup_menu.h"
#include "platform/stock/speed_button.h"
#include "platform/stock/list_box.h"
#include "platform/stock/spin_edit.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"

namespace kesto {
namespace {

// Loads windows from their text form into form classes, checks the controls that result, and saves
// them again. Each form class holds pointers to its controls and members that its handlers update,
// while Bindings() ties the names used in the text to both. A test creates the form, takes its
// bindings, loads, and hands the same kind of bindings to the saver. A round trip is judged by
// loading the saved text into a second form and saving that one: the two texts must be equal.
class TfrmStock : public TForm {
public:
  KESTO_CLASS(TfrmStock)
  explicit TfrmStock(TComponent* owner) : TForm(owner) {}
  TListBox* lbStyles{nullptr};
  TSpinEdit* seSize{nullptr};
  TLabel* lblTitle{nullptr};
  // One entry per selection event, holding its user flag, so the vector tells both how many events
  // came and whether code or the user caused them.
  std::vector<bool> selections;
  int changes{0};
  void lbStylesSelectionChange(TObject*, bool user) { selections.push_back(user); }
  void seSizeChange(TObject*) { ++changes; }
  // The handlers are bound to this, so a set of bindings belongs to one form object. The second
  // form of a round trip therefore calls its own Bindings().
  TFormBindings Bindings() {
    TFormBindings b;
    b.BaseClass("TForm")
        .Bind("lbStyles", lbStyles)
        .Bind("seSize", seSize)
        .Bind("lblTitle", lblTitle)
        .Handler("lbStylesSelectionChange", this, &TfrmStock::lbStylesSelectionChange)
        .Handler("seSizeChange", this, &TfrmStock::seSizeChange);
    return b;
  }
};

// Value before bounds and index before items on purpose: both must survive until the rest arrives.
const char* kStock =
    "object frmStock: TfrmStock\n"
    "  Left = 0\n"
    "  Height = 200\n"
    "  Top = 0\n"
    "  Width = 300\n"
    "  object lblTitle: TLabel\n"
    "    Left = 8\n"
    "    Height = 17\n"
    "    Top = 8\n"
    "    Width = 120\n"
    "    Alignment = taRightJustify\n"
    "    AutoSize = False\n"
    "    Caption = 'Sizes'\n"
    "  end\n"
    "  object lbStyles: TListBox\n"
    "    Left = 8\n"
    "    Height = 64\n"
    "    Top = 30\n"
    "    Width = 200\n"
    "    ItemIndex = 1\n"
    "    Items.Strings = (\n"
    "      'Green'\n"
    "      'Blue'\n"
    "    )\n"
    "    OnSelectionChange = lbStylesSelectionChange\n"
    "  end\n"
    "  object seSize: TSpinEdit\n"
    "    Left = 8\n"
    "    Height = 33\n"
    "    Top = 100\n"
    "    Width = 56\n"
    "    Value = 40\n"
    "    Increment = 2\n"
    "    MaxValue = 80\n"
    "    MinValue = 8\n"
    "    OnChange = seSizeChange\n"
    "  end\n"
    "end\n";

struct StockClasses : testing::Test {
  THeadlessSession session;
};

// The check returns a list of strings, and an empty list is a pass. Comparing with an empty vector
// makes a failure print the entries, followed by the class name.
TEST_F(StockClasses, RegisteredConstructionValuesMatchTheConstructors) {
  for (const char* cls : {"TLabel", "TListBox", "TSpinEdit", "TButton", "TSpeedButton", "TImageList", "TMenuItem",
                          "TPopupMenu", "TFontDialog", "TOpenDialog"})
    EXPECT_EQ(TClassRegistry::Global().CheckConstructionValues(cls), std::vector<std::string>{}) << cls;
}

TEST_F(StockClasses, WindowWithStockControlsLoadsWorksAndRoundTrips) {
  TfrmStock* frm = nullptr;
  Application.CreateForm(frm);
  TFormBindings b = frm->Bindings();
  LoadFormFile(*frm, kStock, "ustock.lfm", b);
  // Fatal on purpose: the lines below dereference all three pointers, which are null until the
  // load fills them.
  ASSERT_TRUE(frm->lbStyles && frm->seSize && frm->lblTitle);
  EXPECT_EQ(frm->lbStyles->Items().ToVector(), (std::vector<std::string>{"Green", "Blue"}));
  EXPECT_EQ(frm->lbStyles->ItemIndex(), 1);
  EXPECT_TRUE(frm->selections.empty()); // the stored index raises no event while the window loads
  EXPECT_EQ(frm->seSize->Value(), 40);
  EXPECT_EQ(frm->seSize->MinValue(), 8);
  EXPECT_EQ(frm->lblTitle->Alignment(), taRightJustify);
  EXPECT_FALSE(frm->lblTitle->AutoSize());
  // Width comes before AutoSize and Caption in the text, so 120 shows that the label was not
  // fitted to 'Sizes' along the way.
  EXPECT_EQ(frm->lblTitle->Width(), 120);
  // Moving from 1 to 0 in code raises one event with user false, which also proves that the
  // handler named in the text is connected.
  frm->lbStyles->SetItemIndex(0);
  EXPECT_EQ(frm->selections, std::vector<bool>{false});
  // One step moves by Increment, so 40 + 1 * 2 = 42, inside the limits 8 to 80.
  frm->seSize->Step(1);
  EXPECT_EQ(frm->seSize->Value(), 42);

  // The index is now 0 and the value 42, so this text differs from kStock; it is compared with a
  // second save instead.
  const std::string saved = SaveFormFile(*frm, &b);
  TfrmStock* again = nullptr;
  Application.CreateForm(again);
  TFormBindings b2 = again->Bindings();
  LoadFormFile(*again, saved, "saved.lfm", b2);
  EXPECT_EQ(SaveFormFile(*again, &b2), saved);
  EXPECT_EQ(saved.find("TabStop"), std::string::npos) << saved; // at its default
  // Labels size themselves by default, so False has to be written or the reloaded label would
  // shrink to its caption.
  EXPECT_NE(saved.find("AutoSize = False"), std::string::npos) << saved;
}

// The menu items miOpen and miSep have no field here. The test reaches them through
// pmMain->Items(), and OnClick still finds its handler by name.
class TfrmMenu : public TForm {
public:
  KESTO_CLASS(TfrmMenu)
  explicit TfrmMenu(TComponent* owner) : TForm(owner) {}
  TPopupMenu* pmMain{nullptr};
  TImageList* ilPics{nullptr};
  TSpeedButton* sbGo{nullptr};
  int opens{0};
  void miOpenClick(TObject*) { ++opens; }
  TFormBindings Bindings() {
    TFormBindings b;
    b.BaseClass("TForm")
        .Bind("pmMain", pmMain)
        .Bind("ilPics", ilPics)
        .Bind("sbGo", sbGo)
        .Handler("miOpenClick", this, &TfrmMenu::miOpenClick);
    return b;
  }
};

TEST_F(StockClasses, MenusImageListsAndSpeedButtonsRoundTrip) {
  TfrmMenu* frm = nullptr;
  Application.CreateForm(frm);
  {
    // These bindings end with the block, so the click further down shows that a loaded event works
    // without them.
    TFormBindings b = frm->Bindings();
    // sbGo names pmMain before that menu appears in the text, so the reference can only be settled
    // once the menu exists.
    LoadFormFile(*frm,
                 "object frmMenu: TfrmMenu\n"
                 "  object sbGo: TSpeedButton\n"
                 "    Down = True\n"
                 "    GroupIndex = 3\n"
                 "    AutoSize = True\n"
                 "    Caption = 'Go'\n"
                 "    NumGlyphs = 0\n"
                 "    PopupMenu = pmMain\n"
                 "  end\n"
                 "  object pmMain: TPopupMenu\n"
                 "    object miOpen: TMenuItem\n"
                 "      Caption = 'Open'\n"
                 "      OnClick = miOpenClick\n"
                 "    end\n"
                 "    object miSep: TMenuItem\n"
                 "      Caption = '-'\n"
                 "    end\n"
                 "  end\n"
                 "  object ilPics: TImageList\n"
                 "    Height = 48\n"
                 "    Width = 48\n"
                 "  end\n"
                 "end\n",
                 "umenu.lfm", b);
  }
  ASSERT_EQ(frm->pmMain->Items().Count(), 2);
  EXPECT_TRUE(frm->pmMain->Items().Items(1)->IsLine());
  EXPECT_EQ(frm->sbGo->PopupMenu(), frm->pmMain);
  EXPECT_EQ(frm->sbGo->NumGlyphs(), 0);
  EXPECT_TRUE(frm->sbGo->Down()); // given before its group index
  frm->pmMain->Items().Items(0)->Click();
  EXPECT_EQ(frm->opens, 1);
  // Exactly the list's 48 by 48 image size, so the bitmap counts as one image and Count() is 1
  // after the reload.
  TBitmap pic(48, 48);
  pic.Canvas().Brush().SetColor(clRed);
  pic.Canvas().FillRect(0, 0, 48, 48);
  frm->ilPics->Add(pic);

  TFormBindings b = frm->Bindings();
  const std::string saved = SaveFormFile(*frm, &b);
  // The match spans two whole lines, so it checks that the item is nested in its menu, indented by
  // two more spaces, with nothing written between them.
  EXPECT_NE(saved.find("  object pmMain: TPopupMenu\n    object miOpen: TMenuItem\n"), std::string::npos) << saved;
  TfrmMenu* again = nullptr;
  Application.CreateForm(again);
  TFormBindings b2 = again->Bindings();
  LoadFormFile(*again, saved, "saved.lfm", b2);
  EXPECT_EQ(SaveFormFile(*again, &b2), saved);
  ASSERT_EQ(again->ilPics->Count(), 1);
  TBitmap out;
  ASSERT_TRUE(again->ilPics->GetBitmap(0, out));
  // The image was added in code, so its pixels can reach the second form only through the saved
  // text.
  EXPECT_EQ(out.AsKestoBitmap().GetPixel(20, 20), ColorToKestoPixel(clRed));
}

} // namespace
} // namespace kesto
