// Registration of the class layer's control classes: what every control publishes, then the windowed
// controls, forms and the panel. Stock and pack controls register their own published lists on top of
// these (re-registering an inherited name moves it to their place in the storage order).
#include <stdexcept>

#include "platform/forms/form.h"
#include "platform/controls/graphic_control.h"
#include "platform/controls/panel.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/control_idents.h"

namespace kesto {

namespace {
// What a file may give a control: positions within X11's signed 16-bit window coordinates, sizes up to
// the largest picture the drawing library makes. Anything beyond is a corrupt file, refused as it is read
// rather than failing at the first paint.
constexpr std::pair<int64_t, int64_t> kCoordinates{-32768, 32767}, kSizes{-32768, 16384};
} // namespace

namespace {

// Pairs the spelling a window file uses for TControl's Cursor with the constant passed to
// SetCursor. The strings are part of the file format, so renaming one breaks files already written
// with it, and a new cursor constant needs a row here to have a name.
constexpr TIdent kCursorIdents[] = {{"crDefault", crDefault},
                                    {"crNone", crNone},
                                    {"crArrow", crArrow},
                                    {"crCross", crCross},
                                    {"crIBeam", crIBeam},
                                    {"crSizeNESW", crSizeNESW},
                                    {"crSizeNS", crSizeNS},
                                    {"crSizeNWSE", crSizeNWSE},
                                    {"crSizeWE", crSizeWE},
                                    {"crUpArrow", crUpArrow},
                                    {"crHourGlass", crHourGlass},
                                    {"crDrag", crDrag},
                                    {"crNoDrop", crNoDrop},
                                    {"crHSplit", crHSplit},
                                    {"crVSplit", crVSplit},
                                    {"crMultiDrag", crMultiDrag},
                                    {"crSQLWait", crSQLWait},
                                    {"crNo", crNo},
                                    {"crAppStart", crAppStart},
                                    {"crHelp", crHelp},
                                    {"crHandPoint", crHandPoint},
                                    {"crSizeAll", crSizeAll},
                                    {"crSize", crSize}};
// Shared by CellAlignHorizontal and CellAlignVertical, so ccaLeftTop means left in the first and
// top in the second, and ccaRightBottom means right or bottom in the same way.
constexpr TIdent kCellAlignIdents[] = {
    {"ccaFill", ccaFill}, {"ccaLeftTop", ccaLeftTop}, {"ccaRightBottom", ccaRightBottom}, {"ccaCenter", ccaCenter}};
// Spellings for the Layout property of TControlChildSizing; cclNone is its default.
constexpr TIdent kChildLayoutIdents[] = {{"cclNone", cclNone},
                                         {"cclLeftToRightThenTopToBottom", cclLeftToRightThenTopToBottom},
                                         {"cclTopToBottomThenLeftToRight", cclTopToBottomThenLeftToRight}};
// One table serves four properties: enlarging and shrinking, each horizontally and vertically. The
// spellings "Childs" and "Homogenous" are the names files carry, so they must stay as they are.
constexpr TIdent kResizeStyleIdents[] = {{"crsAnchorAligning", crsAnchorAligning},
                                         {"crsScaleChilds", crsScaleChilds},
                                         {"crsHomogenousChildResize", crsHomogenousChildResize},
                                         {"crsHomogenousSpaceResize", crsHomogenousSpaceResize},
                                         {"crsSameSize", crsSameSize}};
// Spellings for a form's BorderStyle, which defaults to bsSizeable.
constexpr TIdent kBorderStyleIdents[] = {
    {"bsNone", bsNone},     {"bsSingle", bsSingle},         {"bsSizeable", bsSizeable},
    {"bsDialog", bsDialog}, {"bsToolWindow", bsToolWindow}, {"bsSizeToolWin", bsSizeToolWin}};
// Spellings for a form's Position. The default, poDesigned, goes with the Left and Top values that
// are always stored for a control.
constexpr TIdent kPositionIdents[] = {{"poDesigned", poDesigned},
                                      {"poDefault", poDefault},
                                      {"poDefaultPosOnly", poDefaultPosOnly},
                                      {"poDefaultSizeOnly", poDefaultSizeOnly},
                                      {"poScreenCenter", poScreenCenter},
                                      {"poDesktopCenter", poDesktopCenter},
                                      {"poMainFormCenter", poMainFormCenter},
                                      {"poOwnerFormCenter", poOwnerFormCenter},
                                      {"poWorkAreaCenter", poWorkAreaCenter}};
// These are bits of a set, not alternatives: BorderIcons combines them with |, so each constant
// must keep a bit of its own. The form's default holds the first three and leaves out biHelp.
constexpr TIdent kBorderIconBits[] = {
    {"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize}, {"biMaximize", biMaximize}, {"biHelp", biHelp}};

// Registers the helper objects that controls publish as nested properties: BorderSpacing and
// Constraints on TControl, ChildSizing on TWinControl. The properties here pass two values at the
// end, the default and the value that need not be stored, while the bounds in TControl pass just
// one and are always written. The two must agree with what a new object really holds, or a value
// left out of the file would come back different.
void RegisterParts() {
  using S = TControlBorderSpacing;
  // Names TPersistent as parent, which RegisterCoreClasses has registered before it calls into
  // this file.
  RegisterPersistent<S>("TControlBorderSpacing", "TPersistent")
      .Int("Left", &S::Left, &S::SetLeft, 0, 0)
      .Int("Top", &S::Top, &S::SetTop, 0, 0)
      .Int("Right", &S::Right, &S::SetRight, 0, 0)
      .Int("Bottom", &S::Bottom, &S::SetBottom, 0, 0)
      .Int("Around", &S::Around, &S::SetAround, 0, 0)
      .Int("InnerBorder", &S::InnerBorder, &S::SetInnerBorder, 0, 0)
      .Enum("CellAlignHorizontal", &S::CellAlignHorizontal, &S::SetCellAlignHorizontal, ccaFill, ccaFill,
            kCellAlignIdents)
      .Enum("CellAlignVertical", &S::CellAlignVertical, &S::SetCellAlignVertical, ccaFill, ccaFill, kCellAlignIdents);
  using C = TSizeConstraints;
  // All four limits default to 0, so a control with untouched constraints has nothing to store
  // here.
  RegisterPersistent<C>("TSizeConstraints", "TPersistent")
      .Int("MaxHeight", &C::MaxHeight, &C::SetMaxHeight, 0, 0)
      .Int("MaxWidth", &C::MaxWidth, &C::SetMaxWidth, 0, 0)
      .Int("MinHeight", &C::MinHeight, &C::SetMinHeight, 0, 0)
      .Int("MinWidth", &C::MinWidth, &C::SetMinWidth, 0, 0);
  using Z = TControlChildSizing;
  // The enlarge and shrink modes default to crsAnchorAligning and the layout to cclNone, so a
  // container that never arranged its children adds nothing to the file.
  RegisterPersistent<Z>("TControlChildSizing", "TPersistent")
      .Int("LeftRightSpacing", &Z::LeftRightSpacing, &Z::SetLeftRightSpacing, 0, 0)
      .Int("TopBottomSpacing", &Z::TopBottomSpacing, &Z::SetTopBottomSpacing, 0, 0)
      .Int("HorizontalSpacing", &Z::HorizontalSpacing, &Z::SetHorizontalSpacing, 0, 0)
      .Int("VerticalSpacing", &Z::VerticalSpacing, &Z::SetVerticalSpacing, 0, 0)
      .Enum("EnlargeHorizontal", &Z::EnlargeHorizontal, &Z::SetEnlargeHorizontal, crsAnchorAligning, crsAnchorAligning,
            kResizeStyleIdents)
      .Enum("EnlargeVertical", &Z::EnlargeVertical, &Z::SetEnlargeVertical, crsAnchorAligning, crsAnchorAligning,
            kResizeStyleIdents)
      .Enum("ShrinkHorizontal", &Z::ShrinkHorizontal, &Z::SetShrinkHorizontal, crsAnchorAligning, crsAnchorAligning,
            kResizeStyleIdents)
      .Enum("ShrinkVertical", &Z::ShrinkVertical, &Z::SetShrinkVertical, crsAnchorAligning, crsAnchorAligning,
            kResizeStyleIdents)
      .Enum("Layout", &Z::Layout, &Z::SetLayout, cclNone, cclNone, kChildLayoutIdents)
      .Int("ControlsPerLine", &Z::ControlsPerLine, &Z::SetControlsPerLine, 0, 0);
}

} // namespace

// Works from base to derived, since each registration names its parent by string and builds on
// that parent's published list. In these chains InRange and StoredWhen qualify the property just
// before them, so a line inserted between the two would take over the limit or condition. For
// example, a Width of 16384 is accepted and 16385 is refused, while Color is stored only when
// ParentColor is false. Negative sizes down to -32768 pass the range check as well.
void RegisterControlClasses() {
  // Goes first so that the classes behind BorderSpacing, Constraints and ChildSizing are known
  // before the controls that publish them.
  RegisterParts();
  using C = TControl;
  // Bounds first and always stored, as form designers write them; then the common published set.
  RegisterPersistent<C>("TControl", "TComponent")
      .Int("Left", &C::Left, &C::SetLeft, 0)
      .InRange(kCoordinates.first, kCoordinates.second)
      .Int("Height", &C::Height, &C::SetHeight, 50)
      .InRange(kSizes.first, kSizes.second)
      .Int("Top", &C::Top, &C::SetTop, 0)
      .InRange(kCoordinates.first, kCoordinates.second)
      .Int("Width", &C::Width, &C::SetWidth, 75)
      .InRange(kSizes.first, kSizes.second)
      .Enum("Align", &C::Align, &C::SetAlign, alNone, alNone, kAlignIdents)
      .Set("Anchors", &C::Anchors, &C::SetAnchors, akDefault, akDefault, kAnchorBits)
      .Bool("AutoSize", &C::AutoSize, &C::SetAutoSize, false, false)
      .Object("BorderSpacing", [](C& c) -> TControlBorderSpacing& { return c.BorderSpacing(); })
      .String("Caption", &C::Caption, &C::SetCaption, "", "")
      .Color("Color", &C::Color, &C::SetColor, clDefault, clDefault)
      .StoredWhen([](C& c) { return !c.ParentColor(); })
      .Object("Constraints", [](C& c) -> TSizeConstraints& { return c.Constraints(); })
      .Enum("Cursor", &C::Cursor, &C::SetCursor, crDefault, crDefault, kCursorIdents)
      .Bool("Enabled", &C::Enabled, &C::SetEnabled, true, true)
      .Font("Font", [](C& c) -> TFont& { return c.Font(); })
      .StoredWhen([](C& c) { return !c.ParentFont(); })
      .String("Hint", &C::Hint, &C::SetHint, "", "")
      .Bool("ParentColor", &C::ParentColor, &C::SetParentColor, true, true)
      .Bool("ParentFont", &C::ParentFont, &C::SetParentFont, true, true)
      .Bool("ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint, true, true)
      .Component("PopupMenu", &C::PopupMenu, &C::SetPopupMenu)
      .Bool("ShowHint", &C::ShowHint, &C::SetShowHint, false, false)
      .Int("Tag", &C::Tag, &C::SetTag, 0, 0)
      .Bool("Visible", &C::Visible, &C::SetVisible, true, true)
      .Event("OnChangeBounds", &C::OnChangeBounds)
      .Event("OnClick", &C::OnClick)
      .Event("OnDblClick", &C::OnDblClick)
      .Event("OnMouseDown", &C::OnMouseDown)
      .Event("OnMouseEnter", &C::OnMouseEnter)
      .Event("OnMouseLeave", &C::OnMouseLeave)
      .Event("OnMouseMove", &C::OnMouseMove)
      .Event("OnMouseUp", &C::OnMouseUp)
      .Event("OnMouseWheel", &C::OnMouseWheel)
      .Event("OnResize", &C::OnResize)
      .Int("TabOrder", &C::TabOrder, &C::SetTabOrder, -1, -1)
      .Bool("TabStop", &C::TabStop, &C::SetTabStop, false, false)
      .Event("OnEnter", &C::OnEnter)
      .Event("OnExit", &C::OnExit)
      .Event("OnKeyDown", &C::OnKeyDown)
      .Event("OnKeyPress", &C::OnKeyPress)
      .Event("OnKeyUp", &C::OnKeyUp)
      // A control read from a file goes into the object it is nested in, which must be a container:
      // dropping it quietly would lose part of the window.
      .Attach([](C& c, TComponent& container) {
        // The container arrives as a plain TComponent, so its real type is tested here. The
        // pointer form of dynamic_cast yields null for something like a TTimer, which leads to the
        // error below instead of a bad_cast.
        auto* parent = dynamic_cast<TWinControl*>(&container);
        // The message names the container, or its class when it has no name: an unnamed timer
        // gives "cannot be placed inside 'TTimer', which holds no controls". It starts at the
        // verb, leaving the subject to whoever reports it.
        if (!parent)
          throw std::runtime_error("cannot be placed inside '" +
                                   (container.Name().empty() ? std::string(container.ClassName()) : container.Name()) +
                                   "', which holds no controls");
        // Reached only with a valid parent, so a refused control keeps the parent it had.
        // ContainerOf below is the reverse of this step and returns the same parent; the two must
        // stay in agreement for a written window to nest as it was read.
        c.SetParent(parent);
      })
      .ContainerOf([](C& c) -> TComponent* { return c.Parent(); });

  using W = TWinControl;
  // DoubleBuffered has no StoredWhen tied to ParentDoubleBuffered, unlike Color and Font with
  // their parent flags, so it is stored by its own value alone. ChildSizing sits here rather than
  // on TControl because only windowed controls can hold children.
  RegisterPersistent<W>("TWinControl", "TControl")
      .Int("BorderWidth", &W::BorderWidth, &W::SetBorderWidth, 0, 0)
      .Object("ChildSizing", [](W& w) -> TControlChildSizing& { return w.ChildSizing(); })
      .Bool("DoubleBuffered", &W::DoubleBuffered, &W::SetDoubleBuffered, false, false)
      .Bool("ParentDoubleBuffered", &W::ParentDoubleBuffered, &W::SetParentDoubleBuffered, true, true)
      ;

  // OnPaint is published here and again on TGraphicControl because their nearest shared ancestor,
  // TControl, does not publish it.
  RegisterClass<TCustomControl>("TCustomControl", "TWinControl").Event("OnPaint", &TCustomControl::OnPaint);
  // Descends from TControl directly, so it gets none of TWinControl's properties, and a control
  // nested in one is refused by the Attach check above.
  RegisterClass<TGraphicControl>("TGraphicControl", "TControl").Event("OnPaint", &TGraphicControl::OnPaint);

  using F = TCustomForm;
  // Defaults changes the starting value of an inherited property without publishing it anew.
  // Height and Width take one value and so remain always stored, as do ClientHeight and
  // ClientWidth, while the others take two. ParentColor and ParentFont start false, so the
  // inherited conditions on Color and Font are met for a fresh form. Visible starts false, the
  // opposite of other controls, so a form that is to be visible has to say so in its file.
  RegisterClass<F>("TCustomForm", "TCustomControl")
      .Defaults("Height", 240)
      .Defaults("Width", 320)
      .Defaults("Color", clBtnFace, clBtnFace)
      .Defaults("ParentColor", false, false)
      .Defaults("ParentFont", false, false)
      .Defaults("Visible", false, false)
      .Enum("BorderStyle", &F::BorderStyle, &F::SetBorderStyle, bsSizeable, bsSizeable, kBorderStyleIdents)
      .Set("BorderIcons", &F::BorderIcons, &F::SetBorderIcons, TBorderIcons(biSystemMenu | biMinimize | biMaximize),
           TBorderIcons(biSystemMenu | biMinimize | biMaximize), kBorderIconBits)
      .Int("ClientHeight", &F::ClientHeight, &F::SetClientHeight, 240)
      .InRange(kSizes.first, kSizes.second)
      .Int("ClientWidth", &F::ClientWidth, &F::SetClientWidth, 320)
      .InRange(kSizes.first, kSizes.second)
      .Int("DesignTimePPI", &F::DesignTimePPI, &F::SetDesignTimePPI, 96, 96)
      .Int("PixelsPerInch", &F::PixelsPerInch, &F::SetPixelsPerInch, 96, 96)
      .Enum("Position", &F::Position, &F::SetPosition, poDesigned, poDesigned, kPositionIdents)
      .Event("OnActivate", &F::OnActivate)
      .Event("OnClose", &F::OnClose)
      .Event("OnCloseQuery", &F::OnCloseQuery)
      .Event("OnCreate", &F::OnCreate)
      .Event("OnDeactivate", &F::OnDeactivate)
      .Event("OnDestroy", &F::OnDestroy)
      .Event("OnHide", &F::OnHide)
      .Event("OnShow", &F::OnShow);
  // Adds no properties; it gives files the name TForm for everything TCustomForm publishes.
  RegisterClass<TForm>("TForm", "TCustomForm");

  using P = TCustomPanel;
  // Only the width changes, from 75 to 170; the height of 50 comes from TControl. ParentColor
  // starts false but Color keeps its clDefault default, unlike the form's clBtnFace. The bevel and
  // alignment tables come from control_idents.h because other registrations share them.
  RegisterClass<P>("TCustomPanel", "TCustomControl")
      .Defaults("Width", 170)
      .Defaults("ParentColor", false, false)
      .Enum("Alignment", &P::Alignment, &P::SetAlignment, taCenter, taCenter, kAlignmentIdents)
      .Enum("BevelInner", &P::BevelInner, &P::SetBevelInner, bvNone, bvNone, kBevelIdents)
      .Enum("BevelOuter", &P::BevelOuter, &P::SetBevelOuter, bvRaised, bvRaised, kBevelIdents)
      .Int("BevelWidth", &P::BevelWidth, &P::SetBevelWidth, 1, 1);
  // Like TForm, adds only a name that files can use.
  RegisterClass<TPanel>("TPanel", "TCustomPanel");
}

} // namespace kesto
