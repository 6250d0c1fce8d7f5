// The gradient button's state: stale marking, the update bracket, Assign, the pointer state machine,
// clicks and the drop-down part's hit test and menu.
#include <functional>

#include "button_fixture.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

// Drives the gradient button through its setters and through simulated pointer events, then reads
// the outcome from its stale set, counters, pointer state and event log. The stale set links most
// of these checks: it has one bit for each state bitmap, a change of the look sets them all, and a
// paint clears the bits of the bitmaps it shows. The bits that are clear therefore tell which
// looks were drawn. TPointerFixture adds a placed form, logged events and button coordinates to
// the common fixture.
constexpr TCustomKestoButtonStates Bit(TCustomKestoButtonState s) { return TCustomKestoButtonStates(1u << s); }

TEST(KestoButton, NewButton) {
  THeadlessSession s;
  TKestoButton b(nullptr);
  EXPECT_EQ(b.Width(), 123);
  EXPECT_EQ(b.Height(), 33);
  // The right and bottom edges lie one less than the size: 123 by 33 gives 122 and 32.
  EXPECT_EQ(b.BodyRect(), Rect(0, 0, 122, 32));
  EXPECT_EQ(b.RoundX(), 1);
  EXPECT_EQ(b.RoundY(), 1);
  EXPECT_EQ(b.TextShadowOffsetX(), 5);
  EXPECT_EQ(b.TextShadowOffsetY(), 5);
  EXPECT_EQ(b.TextShadowRadius(), 5);
  EXPECT_TRUE(b.TextShadow());
  EXPECT_EQ(b.Color(), clNone);
  EXPECT_FALSE(b.ParentColor());
  EXPECT_EQ(b.UpdateCount(), 0);
  EXPECT_EQ(b.StaleStates(), AllKestoButtonStates);
  // The bitmaps whose names end in A belong to the drop-down part, so a one-part button has none,
  // while those of the main part exist at full size before any paint.
  EXPECT_EQ(b.StateBitmap(bstPrepareNormalA), nullptr);
  EXPECT_EQ(b.StateBitmap(bstPrepareHover)->Width(), 123);
  EXPECT_TRUE(b.Glyph().Empty());
  EXPECT_EQ(b.ArrowSize(), 8);
  EXPECT_EQ(b.DropDownWidth(), 16);
  EXPECT_EQ(b.AutoSizeExtraHeight(), 8);
  EXPECT_EQ(b.AutoSizeExtraWidth(), 24);
  // Allocating the bitmaps does not count as a rebuild.
  EXPECT_EQ(b.RebuildCount(), 0);
}

// One action on a button that has been painted once; marks tells whether all its bitmaps must be
// stale afterwards.
struct TStaleCase {
  const char* name;
  std::function<void(TKestoButton&)> act;
  bool marks;
};

TEST(KestoButton, StaleMarkingOnlyOnItsTriggers) {
  // Lives outside the table because the glyph case captures it by reference.
  TBitmap glyph(4, 4);
  const TStaleCase cases[] = {
      {"body property", [](TKestoButton& b) { b.BodyHover().SetColor(clRed); }, true},
      {"gradient", [](TKestoButton& b) { b.BodyClicked().Gradient2().SetSinus(true); }, true},
      {"corner", [](TKestoButton& b) { b.BorderStyleDropDown().SetTopLeft(bsBevel); }, true},
      {"RoundX", [](TKestoButton& b) { b.SetRoundX(4); }, true},
      {"BorderWidth", [](TKestoButton& b) { b.SetBorderWidth(2); }, true},
      {"TextShadowRadius", [](TKestoButton& b) { b.SetTextShadowRadius(2); }, true},
      {"Style", [](TKestoButton& b) { b.SetStyle(bbtDropDown); }, true},
      {"caption", [](TKestoButton& b) { b.SetCaption("Other"); }, true},
      {"Enabled", [](TKestoButton& b) { b.SetEnabled(false); }, true},
      {"bounds", [](TKestoButton& b) { b.SetLeft(7); }, true},
      {"size", [](TKestoButton& b) { b.SetWidth(90); }, true},
      {"glyph", [&](TKestoButton& b) { b.SetGlyph(glyph); }, true},
      {"glyph edited", [](TKestoButton& b) { b.Glyph().SetSize(3, 3); }, true},
      {"size metrics", [](TKestoButton& b) { b.SetSizeMetrics(9, 16, 8, 24); }, true},
      {"Down", [](TKestoButton& b) { b.SetDown(true); }, false},
      {"unchanged value",
       [](TKestoButton& b) {
         // A new button already has RoundX 1 and a gradient normal body, so neither call is a
         // change and nothing may be marked.
         b.SetRoundX(1);
         b.BodyNormal().SetStyle(bbsGradient);
       },
       false},
      {"repaint", [](TKestoButton& b) { b.Invalidate(); }, false},
  };
  for (const TStaleCase& c : cases) {
    // A new button for each case, so that marks left by one action cannot pass for those of the
    // next.
    TButtonFixture fx;
    TKestoButton* b = fx.Add(0, 0, "Caption");
    fx.Show();
    // Precondition of the check: the paint has freshened the normal bitmap alone. Otherwise a
    // newly set mark could not be told from an old one.
    ASSERT_EQ(b->StaleStates(), AllKestoButtonStates & ~Bit(bstPrepareNormal)) << c.name;
    c.act(*b);
    // No paint happens between the action and this line, so a mark that was set is still there.
    EXPECT_EQ(b->StaleStates(), c.marks ? AllKestoButtonStates : AllKestoButtonStates & ~Bit(bstPrepareNormal))
        << c.name;
  }
}

// Changes made inside the bracket are remembered, but the marking waits for the outermost
// EndUpdate and the rebuilding for the next paint.
TEST(KestoButton, UpdateBracketHoldsMarkingAndPainting) {
  TButtonFixture fx(200, 60);
  TKestoButton* b = fx.Add(0, 0, "Caption");
  fx.Show();
  const TKestoBitmap before = fx.Snapshot(*b);
  // Two nested brackets, so that the first EndUpdate below has to leave the button held.
  b->BeginUpdate();
  b->BeginUpdate();
  b->BodyNormal().SetColor(clRed);
  b->BodyNormal().SetStyle(bbsColor);
  EXPECT_EQ(b->StaleStates(), AllKestoButtonStates & ~Bit(bstPrepareNormal));
  // Paint draws nothing: the form shows its own colour there.
  b->Invalidate();
  EXPECT_EQ(fx.Pixels().GetPixel(60, 16), KestoWhite);
  // Taken before the bracket closes, to show that EndUpdate only marks and does not rebuild by
  // itself.
  const int rebuilds = b->RebuildCount();
  b->EndUpdate();
  EXPECT_EQ(b->UpdateCount(), 1);
  EXPECT_EQ(b->StaleStates(), AllKestoButtonStates & ~Bit(bstPrepareNormal));
  b->EndUpdate();
  EXPECT_EQ(b->StaleStates(), AllKestoButtonStates);
  EXPECT_EQ(b->RebuildCount(), rebuilds);
  b->Invalidate();
  // The first paint after the bracket shows both held edits together: the colour style, filled
  // with red.
  EXPECT_EQ(fx.Pixels().GetPixel(3, 3), KestoRGBA(255, 0, 0));
  b->EndUpdate(); // never below zero
  EXPECT_EQ(b->UpdateCount(), 0);
  (void)before;
}

struct TChangeCase {
  const char* name;
  std::function<void(TKestoButton&)> set;
};

TEST(KestoButton, OneControlChangedMessagePerEffectiveChange) {
  // Differs from a new button in one corner, so that SetBorderStyle has something to change. The
  // last case captures it by reference, so it must outlive the table.
  TKestoBorderStyleOptions square(nullptr);
  square.SetTopLeft(bsSquare);
  const TChangeCase cases[] = {
      {"BorderWidth", [](TKestoButton& b) { b.SetBorderWidth(3); }},
      {"GlyphMargin", [](TKestoButton& b) { b.SetGlyphMargin(9); }},
      {"TextCanvas", [](TKestoButton& b) { b.SetTextCanvas(true); }},
      {"TextShadow", [](TKestoButton& b) { b.SetTextShadow(false); }},
      {"TextShadowColor", [](TKestoButton& b) { b.SetTextShadowColor(clRed); }},
      {"TextShadowColorOpacity", [](TKestoButton& b) { b.SetTextShadowColorOpacity(9); }},
      {"TextShadowOffsetX", [](TKestoButton& b) { b.SetTextShadowOffsetX(1); }},
      {"TextShadowOffsetY", [](TKestoButton& b) { b.SetTextShadowOffsetY(1); }},
      {"TextShadowRadius", [](TKestoButton& b) { b.SetTextShadowRadius(1); }},
      {"FlipArrow", [](TKestoButton& b) { b.SetFlipArrow(true); }},
      {"RoundX", [](TKestoButton& b) { b.SetRoundX(3); }},
      {"RoundY", [](TKestoButton& b) { b.SetRoundY(3); }},
      {"StaticButton", [](TKestoButton& b) { b.SetStaticButton(true); }},
      {"TextAlign", [](TKestoButton& b) { b.SetTextAlign(btaLeft); }},
      {"TextVAlign", [](TKestoButton& b) { b.SetTextVAlign(btvaBottom); }},
      {"GlobalOpacity", [](TKestoButton& b) { b.SetGlobalOpacity(3); }},
      {"TextApplyGlobalOpacity", [](TKestoButton& b) { b.SetTextApplyGlobalOpacity(true); }},
      {"Style", [](TKestoButton& b) { b.SetStyle(bbtDropDown); }},
      {"Enabled", [](TKestoButton& b) { b.SetEnabled(false); }},
      {"BorderStyle", [&](TKestoButton& b) { b.SetBorderStyle(square); }},
  };
  // Each setter runs twice with the same value. The first call must send exactly one message, and
  // the second finds nothing to change and sends none.
  for (const TChangeCase& c : cases) {
    TButtonFixture fx;
    auto* b = new TCountingButton(fx.f);
    b->SetParent(fx.f);
    c.set(*b);
    // The count is total, so construction and SetParent must not have sent the message either.
    EXPECT_EQ(b->Changes, 1) << c.name;
    c.set(*b);
    EXPECT_EQ(b->Changes, 1) << c.name << " again";
  }
  TButtonFixture fx;
  auto* b = new TCountingButton(fx.f);
  b->SetDown(true);
  EXPECT_EQ(b->Changes, 0) << "Down only picks a bitmap";
}

// The template differs from the target in its look as well as in caption, Down, Enabled, OnClick,
// size metrics and position; the checks then separate what travels from what stays.
TEST(KestoButton, AssignCopiesTheLookButNotTheIdentity) {
  TButtonFixture fx;
  TKestoButton* t = fx.Add(0, 0, "Template");
  TKestoButton* b = fx.Add(0, 40, "Target");
  t->SetStyle(bbtDropDown);
  t->SetRoundX(7);
  t->SetTextShadowColor(clRed);
  t->SetFlipArrow(true);
  t->SetGlobalOpacity(99);
  t->SetDown(true);
  t->SetEnabled(false);
  t->SetSizeMetrics(4, 20, 2, 2);
  t->OnClick = [](TObject*) {};
  for (TKestoBorderStyleOptions* o : {&t->BorderStyle()}) {
    o->SetTopLeft(bsSquare);
    o->SetTopRight(bsSquare);
    o->SetBottomRight(bsSquare);
    o->SetBottomLeft(bsSquare);
  }
  t->BodyHover().SetLightWidth(2);
  TBitmap g(5, 6);
  t->SetGlyph(g);
  b->Assign(*t);
  EXPECT_EQ(b->Style(), bbtDropDown);
  // With the drop-down style copied, the target needs bitmaps for its second part, which it did
  // not have before.
  ASSERT_NE(b->StateBitmap(bstPrepareClickA), nullptr);
  EXPECT_EQ(b->RoundX(), 7);
  EXPECT_EQ(b->TextShadowColor(), clRed);
  EXPECT_TRUE(b->FlipArrow());
  EXPECT_EQ(b->GlobalOpacity(), 99);
  EXPECT_EQ(b->Glyph().Width(), 5);
  EXPECT_EQ(b->BodyHover().LightWidth(), 2);
  // Each square corner sets one of the four low bits, so four of them give 0x0F.
  EXPECT_EQ(b->BorderStyle().RoundRectangleOptions(), 0x0F);
  EXPECT_EQ(b->BorderStyleDropDown().RoundRectangleOptions(), 0x0F) << "the main corners go to both parts";
  EXPECT_EQ(b->Caption(), "Target");
  EXPECT_FALSE(b->Down());
  EXPECT_TRUE(b->Enabled());
  EXPECT_FALSE(bool(b->OnClick));
  // The template's drop-down width was set to 20, so 16 shows that the size metrics stay with the
  // target.
  EXPECT_EQ(b->DropDownWidth(), 16);
  // Still at its own place and size: top 40 plus height 33 gives bottom 73.
  EXPECT_EQ(b->BoundsRect(), Rect(0, 40, 123, 73));
  EXPECT_EQ(b->StaleStates(), AllKestoButtonStates);
  // A one-part template releases the drop-down bitmaps again.
  TKestoButton* one = fx.Add(0, 80);
  b->Assign(*one);
  EXPECT_EQ(b->Style(), bbtButton);
  EXPECT_EQ(b->StateBitmap(bstPrepareNormalA), nullptr);
  EXPECT_EQ(b->BorderStyleDropDown().RoundRectangleOptions(), 0);
  TFont font;
  // A font is no button, so Assign must refuse it by throwing.
  EXPECT_THROW(b->Assign(font), EKestoError);
}

// A button on a form at (100, 50) on the screen, placed at (10, 20) in it.
struct TPointerFixture : TButtonFixture {
  TKestoButton* b;
  std::vector<std::string> log;
  // Style and handlers are in place before Show, so the first paint already has the final style.
  // The handlers capture this, so a fixture must not be copied or moved once built.
  TPointerFixture(bool dropDown = false, int width = 123) : TButtonFixture(300, 120) {
    f->SetBounds(100, 50, 300, 120);
    b = Add(10, 20, "Caption", width, 33);
    if (dropDown) b->SetStyle(bbtDropDown);
    b->OnClick = [this](TObject*) { log.push_back("click"); };
    b->OnMouseEnter = [this](TObject*) { log.push_back("enter"); };
    b->OnMouseLeave = [this](TObject*) { log.push_back("leave"); };
    Show();
  }
  // Button coordinates.
  void Move(int x, int y) { s->MouseMove(*f, 10 + x, 20 + y); }
  void Down(int x, int y, TMouseButton mb = mbLeft) { s->MouseDown(*f, 10 + x, 20 + y, mb); }
  void Up(int x, int y, TMouseButton mb = mbLeft) { s->MouseUp(*f, 10 + x, 20 + y, mb); }
  // Which bitmaps the last paint showed: those no longer stale.
  TCustomKestoButtonStates Shown() {
    // Paints first, so that the stale set is up to date. Bits cleared by earlier paints stay clear
    // until the next marking, so looks painted before can still be in the result. The mask removes
    // the bits that the inversion sets outside the known states.
    Pixels();
    return TCustomKestoButtonStates(~b->StaleStates() & AllKestoButtonStates);
  }
};

TEST(KestoButton, PointerStateFollowsEnterPressReleaseLeave) {
  TPointerFixture fx;
  struct TStep {
    const char* what;
    std::function<void()> act;
    TKestoButtonPointerState state;
  };
  // The steps run in order on one button, each starting from the state the one before left. The
  // right button must not move the state at all.
  const TStep steps[] = {
      {"enter", [&] { fx.Move(5, 5); }, bpsHover},
      {"right press", [&] { fx.Down(5, 5, mbRight); }, bpsHover},
      {"right release", [&] { fx.Up(5, 5, mbRight); }, bpsHover},
      {"press", [&] { fx.Down(5, 5); }, bpsClicked},
      {"move while held", [&] { fx.Move(6, 6); }, bpsClicked},
      {"release", [&] { fx.Up(6, 6); }, bpsHover},
      {"leave", [&] { fx.Move(200, 100); }, bpsNormal},
  };
  for (const TStep& st : steps) {
    st.act();
    EXPECT_EQ(fx.b->PointerState(), st.state) << st.what;
  }
  // One click from the left button alone, and one enter and one leave: moving while held and
  // releasing add no further events.
  EXPECT_EQ(fx.log, (std::vector<std::string>{"enter", "click", "leave"}));
}

TEST(KestoButton, DisabledButtonIgnoresPressesButFollowsThePointer) {
  TPointerFixture fx;
  fx.b->SetEnabled(false);
  // The repeated call changes nothing; it must leave the button as disabled as the first did.
  fx.b->SetEnabled(false);
  fx.Move(5, 5);
  fx.Down(5, 5);
  // Only the clicked state is ruled out here; the return to normal is checked after the pointer
  // has left.
  EXPECT_NE(fx.b->PointerState(), bpsClicked);
  fx.Up(5, 5);
  fx.Move(200, 100);
  EXPECT_EQ(fx.b->PointerState(), bpsNormal);
  EXPECT_TRUE(std::find(fx.log.begin(), fx.log.end(), "click") == fx.log.end());
}

// In the designing state the handlers stay silent too: the log has not even an enter.
TEST(KestoButton, DesignedButtonIgnoresThePointer) {
  TPointerFixture fx;
  fx.b->SetComponentState(csDesigning, true);
  fx.Move(5, 5);
  fx.Down(5, 5);
  EXPECT_EQ(fx.b->PointerState(), bpsNormal);
  EXPECT_TRUE(fx.log.empty());
}

TEST(KestoButton, DownAndStaticButtonChooseTheShownLook) {
  {
    TPointerFixture fx;
    fx.b->SetDown(true);
    // The normal bit comes from the paint in Show and the click bit from the paint in Shown.
    // Setting Down marks nothing stale, so both remain visible in the set.
    EXPECT_EQ(fx.Shown(), Bit(bstPrepareNormal) | Bit(bstPrepareClick)) << "clicked look without a press";
  }
  {
    // With a width of 126 the drop-down part begins at x = 110, so x = 120 lies well inside it.
    TPointerFixture fx(true, 126);
    fx.b->SetDown(true);
    fx.Move(120, 5); // over the drop-down part
    ASSERT_EQ(fx.b->ActivePart(), bapDropDown);
    // Only two bits are compared, because bitmaps from earlier paints may also be fresh: the click
    // look must be absent and the hover look of the drop-down part present.
    EXPECT_EQ(fx.Shown() & (Bit(bstPrepareClick) | Bit(bstPrepareHoverA)), Bit(bstPrepareHoverA))
        << "Down shows nothing while the pointer is over the drop-down part";
  }
  {
    TPointerFixture fx(true, 126);
    fx.b->SetStaticButton(true);
    fx.Move(5, 5);
    fx.Down(5, 5);
    fx.Move(120, 5);
    fx.Up(120, 5);
    // The pointer entered both parts and pressed one, yet the normal pair is all that was painted.
    EXPECT_EQ(fx.Shown(), Bit(bstPrepareNormal) | Bit(bstPrepareNormalA));
  }
}

TEST(KestoButton, HoverMovesOnlyBlendCachedBitmaps) {
  TPointerFixture fx;
  // The first visit paints the hover look once, and leaving returns to the normal one, which is
  // already cached.
  fx.Move(5, 5);
  fx.Pixels();
  fx.Move(200, 100);
  fx.Pixels();
  const int rebuilt = fx.b->RebuildCount();
  // One rebuild for the normal look and one for hover.
  EXPECT_EQ(rebuilt, 2);
  const int paints = fx.f->PaintCount();
  for (int i = 0; i < 20; ++i) {
    fx.Move(5 + i, 5);
    fx.Pixels();
    fx.Move(200, 100);
    fx.Pixels();
  }
  // Makes sure the loop really painted; without paints an unchanged rebuild count would prove
  // nothing.
  EXPECT_GT(fx.f->PaintCount(), paints);
  EXPECT_EQ(fx.b->RebuildCount(), rebuilt);
}

TEST(KestoButton, DropDownHitTestAndClickEvents) {
  TPointerFixture fx(true, 126);
  struct THit {
    int x;
    TKestoButtonPart part;
  };
  // The border between the parts is the width less the drop-down width: 126 - 16 = 110 is the
  // first column of the drop-down part and 109 the last of the main part.
  for (const THit h :
       {THit{0, bapMain}, THit{108, bapMain}, THit{109, bapMain}, THit{110, bapDropDown}, THit{125, bapDropDown}}) {
    fx.Move(h.x, 10);
    EXPECT_EQ(fx.b->ActivePart(), h.part) << "x = " << h.x;
  }
  int buttonClicks = 0;
  // The moves above logged an enter, which must not be mixed with the clicks that follow.
  fx.log.clear();
  fx.Down(115, 10);
  fx.Up(115, 10);
  EXPECT_EQ(fx.log, std::vector<std::string>{"click"}) << "without OnButtonClick the normal click";
  // Despite its name this event belongs to the drop-down part: once it is set, a click there goes
  // to it and no longer to OnClick.
  fx.b->OnButtonClick = [&](TObject* sender) {
    EXPECT_EQ(sender, fx.b);
    ++buttonClicks;
  };
  fx.log.clear();
  fx.Down(115, 10);
  fx.Up(115, 10);
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_TRUE(fx.log.empty());
  // A click on the main part still reaches OnClick, even though OnButtonClick is set.
  fx.Move(50, 10);
  fx.Down(50, 10);
  fx.Up(50, 10);
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(fx.log, std::vector<std::string>{"click"});
}

// The popup records the points at which it is opened, in screen coordinates. The anchor depends on
// the button and FlipArrow, and not on where in the drop-down part the press lands.
TEST(KestoButton, DropDownMenuOpensAtTheAnchor) {
  TPointerFixture fx(true, 126);
  auto* menu = new TRecordingPopup(fx.f);
  fx.b->SetPopupMenu(menu);
  fx.Move(50, 10);
  fx.Down(50, 10);
  fx.Up(50, 10);
  EXPECT_TRUE(menu->Opened.empty()) << "the main part has no menu";
  fx.Move(115, 10);
  fx.Down(115, 10);
  fx.Up(115, 10);
  // Screen: form (100, 50) + button (10, 20) + (126 - 16 - 2, 33 + 1).
  ASSERT_EQ(menu->Opened.size(), 1u);
  EXPECT_EQ(menu->Opened[0], Point(218, 104));
  EXPECT_EQ(menu->PopupComponent(), fx.b);
  fx.b->SetFlipArrow(true);
  fx.Down(115, 10, mbRight);
  fx.Up(115, 10, mbRight); // at the anchor only: not a second time as the context menu
  ASSERT_EQ(menu->Opened.size(), 2u);
  // With the arrow flipped the anchor keeps its x and moves to one pixel above the button: 50 + 20
  // - 1 = 69.
  EXPECT_EQ(menu->Opened[1], Point(218, 69));
  // Over the main part a right click is the plain context menu, at the pointer.
  fx.Move(50, 10);
  fx.Down(50, 10, mbRight);
  fx.Up(50, 10, mbRight);
  ASSERT_EQ(menu->Opened.size(), 3u);
  // Form, button and pointer added up: 100 + 10 + 50 = 160 and 50 + 20 + 10 = 80.
  EXPECT_EQ(menu->Opened[2], Point(160, 80));
  fx.b->SetEnabled(false);
  // The menu has been opened three times by now, so the disabled press is measured against the
  // present count.
  const size_t opened = menu->Opened.size();
  fx.Down(115, 10);
  fx.Up(115, 10);
  EXPECT_EQ(menu->Opened.size(), opened);
}

} // namespace
