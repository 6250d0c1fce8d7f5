// Designed-window files holding gradient buttons with their bodies, gradients and corner options.
#include "button_fixture.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/form_loader.h"
#include "platform/stream/form_saver.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

// The form that the window text describes. The loader reaches its field and handlers through the
// names given in Bindings, and the two counters tell a main click from an arrow click.
class TfrmButtons : public TForm {
public:
  KESTO_CLASS(TfrmButtons)
  explicit TfrmButtons(TComponent* owner) : TForm(owner) {}
  TKestoButton* btnOk{nullptr};
  int clicks{0}, arrowClicks{0};
  void btnOkClick(TObject*) { ++clicks; }
  void btnOkButtonClick(TObject*) { ++arrowClicks; }
  // Made while btnOk is still null; loading then fills the field. The bindings refer to this very
  // instance, so each form needs its own set and must outlive it.
  TFormBindings Bindings() {
    TFormBindings b;
    b.BaseClass("TForm")
        .Bind("btnOk", btnOk)
        .Handler("btnOkClick", this, &TfrmButtons::btnOkClick)
        .Handler("btnOkButtonClick", this, &TfrmButtons::btnOkButtonClick);
    return b;
  }
};

// Entries are deliberately not all in storage order, and Point2XPercent appears twice, so the
// loader has to accept both. The mix of values that are saved again and values that are dropped on
// saving is what the round trip below depends on.
const char* kWindow =
    "object frmButtons: TfrmButtons\n"
    "  Left = 0\n"
    "  Height = 100\n"
    "  Top = 0\n"
    "  Width = 200\n"
    "  object btnOk: TKestoButton\n"
    "    Left = 10\n"
    "    Height = 33\n"
    "    Top = 10\n"
    "    Width = 126\n"
    "    BodyClicked.Color = clRed\n"
    "    BodyHover.Color = clDefault\n"
    "    BodyHover.Gradient1.StartColor = clBlack\n"
    "    BodyNormal.BorderColorOpacity = 150\n"
    "    BodyNormal.Font.Height = -14\n"
    "    BodyNormal.Gradient1.EndColor = clWhite\n"
    "    BodyNormal.Gradient1.Point2XPercent = 12.5\n"
    "    BodyNormal.Gradient1.Point2YPercent = 100\n"
    "    BodyNormal.Gradient1.Point1XPercent = 0\n"
    "    BodyNormal.Gradient1.Point1YPercent = 0\n"
    "    BodyNormal.Gradient1.Point2XPercent = 0\n"
    "    BodyNormal.Gradient1EndPercent = 50\n"
    "    BorderStyle.TopLeft = bsBevel\n"
    "    BorderStyle.TopRight = bsRound\n"
    "    BorderStyle.BottomRight = bsSquare\n"
    "    BorderStyle.BottomLeft = bsRound\n"
    "    Caption = 'OK'\n"
    "    Color = clNone\n"
    "    OnButtonClick = btnOkButtonClick\n"
    "    OnClick = btnOkClick\n"
    "    ParentColor = False\n"
    "    RoundX = 4\n"
    "    Style = bbtDropDown\n"
    "    TextAlign = btaLeft\n"
    "  end\n"
    "end\n";

struct KestoButtonStream : ::testing::Test {
  THeadlessSession session;
  // The class must be registered before a window text can name it. The constructor runs for each
  // test, so registering may happen more than once in a process.
  KestoButtonStream() { RegisterKestoButton(); }
};

TEST_F(KestoButtonStream, WindowFileBuildsButtonsWithTheirBodies) {
  TfrmButtons* frm = nullptr;
  Application.CreateForm(frm);
  TFormBindings b = frm->Bindings();
  LoadFormFile(*frm, kWindow, "ubuttons.lfm", b);
  ASSERT_TRUE(frm->btnOk);
  TKestoButton& k = *frm->btnOk;
  // The text gives position and size, the rectangle gives edges: 10 + 126 = 136 and 10 + 33 = 43.
  EXPECT_EQ(k.BoundsRect(), Rect(10, 10, 136, 43));
  EXPECT_EQ(k.Style(), bbtDropDown);
  // Nothing has been painted yet, so the drop-down style alone must have created the arrow
  // bitmaps.
  ASSERT_NE(k.StateBitmap(bstPrepareHoverA), nullptr);
  EXPECT_EQ(k.BodyClicked().Color(), clRed);
  EXPECT_EQ(k.BodyNormal().BorderColorOpacity(), 150);
  // Absent entries keep the construction values, also where the stored-value default differs.
  EXPECT_EQ(k.BodyNormal().Color(), clBtnFace);
  EXPECT_EQ(k.BodyNormal().BorderColor(), 0x00AB713B);
  EXPECT_EQ(k.BodyHover().BorderColor(), 0x00D7B697);
  EXPECT_EQ(k.BodyNormal().Gradient1().StartColor(), 0x00EFE6D2);
  EXPECT_EQ(k.BodyNormal().Gradient1().EndColor(), clWhite);
  EXPECT_EQ(k.BodyNormal().Gradient2().StartColor(), 0x00C87511);
  EXPECT_EQ(k.BodyNormal().Gradient1EndPercent(), 50);
  EXPECT_EQ(k.BodyNormal().Font().Height(), -14);
  EXPECT_EQ(k.BodyNormal().Font().Color(), 0x0072412A);
  // Round corners add no flag. Of the four corners in the text, just the bevelled and the square
  // one show up here.
  EXPECT_EQ(k.BorderStyle().RoundRectangleOptions(), rrTopLeftBevel | rrBottomRightSquare);
  EXPECT_EQ(k.RoundX(), 4);
  EXPECT_EQ(k.TextAlign(), btaLeft);
  ASSERT_TRUE(k.OnClick && k.OnButtonClick);
  // Called directly, without a mouse, to show that the name in the text reached the form's own
  // method.
  k.OnButtonClick(&k);
  EXPECT_EQ(frm->arrowClicks, 1);

  // The bindings are passed along because the saver needs them to turn handlers back into names.
  const std::string saved = SaveFormFile(*frm, &b);
  // Construction-changed values are written; values at their stored-value default are not.
  for (const char* present :
       {"    Color = clNone\n", "    ParentColor = False\n", "    FlipArrow = False\n", "    GlobalOpacity = 255\n",
        "BodyNormal.Gradient1.Point2YPercent = 100.0\n", "BodyNormal.Gradient1.StartColor = $00EFE6D2\n",
        "BodyNormal.BorderColor = $00AB713B\n", "BodyNormal.Color = clBtnFace\n", "BodyNormal.LightOpacity = 64\n",
        "BorderStyleDropDown.TopLeft = bsRound\n", "BodyNormal.Font.Color = $0072412A\n"})
    EXPECT_NE(saved.find(present), std::string::npos) << present << "\n" << saved;
  // BodyNormal.Gradient1.EndColor was set in the text, yet it is missing here: white equals its
  // stored-value default, and the saver compares with that default, not with the construction
  // value.
  for (const char* absent :
       {"BodyNormal.Gradient1.EndColor", "TextShadow =", "BorderWidth", "Gradient1.Sinus", "BodyNormal.Style"})
    EXPECT_EQ(saved.find(absent), std::string::npos) << absent << "\n" << saved;

  TfrmButtons* again = nullptr;
  Application.CreateForm(again);
  // A fresh set for the second form; reusing the first would tie the loaded button to the wrong
  // instance.
  TFormBindings b2 = again->Bindings();
  LoadFormFile(*again, saved, "saved.lfm", b2);
  // EndColor was stored from white, so it is omitted and comes back at its construction value.
  EXPECT_EQ(again->btnOk->BodyNormal().Gradient1().EndColor(), 0x00C87511);
  EXPECT_EQ(again->btnOk->BodyNormal().BorderColorOpacity(), 150);
  // The hover body loses clBlack and clDefault in the same way: both equal their stored-value
  // defaults, are left out of the saved text, and come back as the construction values 0x00EFE6D2
  // and clBtnFace. The opacity of 150 above differs from its default and survives.
  EXPECT_EQ(k.BodyHover().Gradient1().StartColor(), clBlack);
  EXPECT_EQ(again->btnOk->BodyHover().Gradient1().StartColor(), 0x00EFE6D2);
  EXPECT_EQ(k.BodyHover().Color(), clDefault);
  EXPECT_EQ(again->btnOk->BodyHover().Color(), clBtnFace);
  EXPECT_EQ(again->btnOk->BorderStyle().RoundRectangleOptions(), rrTopLeftBevel | rrBottomRightSquare);
}

TEST_F(KestoButtonStream, PropertiesInStorageOrder) {
  const TClassInfo* info = TClassRegistry::Global().Find("TKestoButton");
  ASSERT_NE(info, nullptr);
  std::vector<std::string> names;
  for (const TPropertyInfo* p : info->Properties()) names.push_back(p->name);
  // The order in which properties are written to a window file, alphabetical for this list. A new
  // published property belongs in its sorted place here.
  const std::vector<std::string> order = {"Align",
                                          "Anchors",
                                          "AutoSize",
                                          "BodyClicked",
                                          "BodyHover",
                                          "BodyNormal",
                                          "BorderSpacing",
                                          "BorderStyle",
                                          "BorderStyleDropDown",
                                          "BorderWidth",
                                          "Caption",
                                          "Color",
                                          "Down",
                                          "Enabled",
                                          "FlipArrow",
                                          "GlobalOpacity",
                                          "Glyph",
                                          "GlyphMargin",
                                          "OnAfterPrepareKestoButton",
                                          "OnButtonClick",
                                          "OnClick",
                                          "OnDblClick",
                                          "OnMouseDown",
                                          "OnMouseEnter",
                                          "OnMouseLeave",
                                          "OnMouseMove",
                                          "OnMouseUp",
                                          "ParentColor",
                                          "PopupMenu",
                                          "RoundX",
                                          "RoundY",
                                          "StaticButton",
                                          "Style",
                                          "TextAlign",
                                          "TextApplyGlobalOpacity",
                                          "TextCanvas",
                                          "TextShadow",
                                          "TextShadowColor",
                                          "TextShadowColorOpacity",
                                          "TextShadowOffsetX",
                                          "TextShadowOffsetY",
                                          "TextShadowRadius",
                                          "TextVAlign",
                                          "Visible"};
  std::vector<std::string> published;
  // Keeps the registry's own order and drops names that aren't in the list, such as Left. A
  // missing, repeated or misplaced property therefore fails the comparison, while an additional
  // one goes unnoticed.
  for (const std::string& n : names)
    if (std::find(order.begin(), order.end(), n) != order.end()) published.push_back(n);
  EXPECT_EQ(published, order);
  // Position and size come ahead of the alphabetical part, in this fixed order of their own.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
            (std::vector<std::string>{"Left", "Height", "Top", "Width"}));
  // The check returns a list of complaints, so an empty one means that the registered construction
  // values match those of a newly built button.
  for (const char* cls : {"TKestoButton"})
    EXPECT_EQ(TClassRegistry::Global().CheckConstructionValues(cls), std::vector<std::string>{}) << cls;
}

} // namespace
