// Registration of the stock controls for window files: each class's published properties in storage
// order, with the construction values its constructor sets and the stored-value defaults.
#include "platform/stock/stock_classes.h"

#include "platform/stock/button.h"
#include "platform/stock/font_dialog.h"
#include "platform/stock/image_list.h"
#include "platform/stock/open_dialog.h"
#include "platform/stock/popup_menu.h"
#include "platform/stock/speed_button.h"
#include "platform/stock/label.h"
#include "platform/stock/list_box.h"
#include "platform/stock/spin_edit.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/control_idents.h"

namespace kesto {

namespace {
// Pairs each modal result with the spelling used in window files. IdentToValue searches such a
// table ignoring case, and ValueToIdent goes the other way.
constexpr TIdent kModalResultIdents[] = {
    {"mrNone", mrNone},   {"mrOk", mrOk},           {"mrCancel", mrCancel},     {"mrAbort", mrAbort},
    {"mrRetry", mrRetry}, {"mrIgnore", mrIgnore},   {"mrYes", mrYes},           {"mrNo", mrNo},
    {"mrAll", mrAll},     {"mrNoToAll", mrNoToAll}, {"mrYesToAll", mrYesToAll}, {"mrClose", mrClose}};

void RegisterTextControls() {
  using L = TLabel;
  // Defaults copies a property already registered on an ancestor and replaces only its default
  // values, so TGraphicControl has to be in the registry first. Height and Width pass no stored
  // default and are therefore always written, whereas AutoSize gives one and can be left out of
  // the file while it is true.
  RegisterClass<L>("TLabel", "TGraphicControl")
      .Defaults("Height", 17)
      .Defaults("Width", 65)
      .Defaults("AutoSize", true, true)
      .Enum("Alignment", &L::Alignment, &L::SetAlignment, taLeftJustify, taLeftJustify, kAlignmentIdents)
      .Enum("Layout", &L::Layout, &L::SetLayout, tlTop, tlTop, kTextLayoutIdents)
      .Bool("Transparent", &L::Transparent, &L::SetTransparent, true, true)
      .Bool("WordWrap", &L::WordWrap, &L::SetWordWrap, false, false);

  using B = TButton;
  // ModalResult needs the identifier table because an Enum property holds a plain integer; the
  // table is what links that integer to a name.
  RegisterClass<B>("TButton", "TCustomControl")
      .Defaults("Height", 25)
      .Defaults("TabStop", true, true)
      .Bool("Cancel", &B::Cancel, &B::SetCancel, false, false)
      .Bool("Default", &B::Default, &B::SetDefault, false, false)
      .Enum("ModalResult", &B::ModalResult, &B::SetModalResult, mrNone, mrNone, kModalResultIdents);
}

void RegisterInputControls() {
  using LB = TListBox;
  // Items is listed ahead of ItemIndex, so a file in this storage order supplies the entries
  // before the index that refers to them. The Items setter goes through Assign, which replaces the
  // list in one step and stays silent when nothing differs.
  RegisterClass<LB>("TListBox", "TCustomControl")
      .Defaults("Height", 80)
      .Defaults("Width", 100)
      .Defaults("Color", clWindow, clWindow)
      .Defaults("ParentColor", false, false)
      .Defaults("TabStop", true, true)
      .Int("ItemHeight", &LB::ItemHeight, &LB::SetItemHeight, 0, 0)
      .Strings(
          "Items", [](LB& l) { return l.Items().ToVector(); },
          [](LB& l, const std::vector<std::string>& v) { l.Items().Assign(v); })
      .Int("ItemIndex", &LB::ItemIndex, &LB::SetItemIndex, -1, -1)
      .Event("OnSelectionChange", &LB::OnSelectionChange);

  using S = TSpinEdit;
  // Both bounds stand before Value in storage order: with MaxValue 1000 and Value 500, the wider
  // bound is read before the value that depends on it.
  RegisterClass<S>("TSpinEdit", "TCustomControl")
      .Defaults("Height", 23)
      .Defaults("Width", 60)
      .Defaults("Color", clWindow, clWindow)
      .Defaults("ParentColor", false, false)
      .Defaults("TabStop", true, true)
      .Int("Increment", &S::Increment, &S::SetIncrement, 1, 1)
      .Int("MaxValue", &S::MaxValue, &S::SetMaxValue, 100, 100)
      .Int("MinValue", &S::MinValue, &S::SetMinValue, 0, 0)
      .Int("Value", &S::Value, &S::SetValue, 0, 0)
      .Event("OnChange", &S::OnChange);
}
void RegisterPictureClasses() {
  using SB = TSpeedButton;
  // The Glyph accessor spells out its reference return type because Object takes the address of
  // what it gets. A lambda returning by value would hand over the address of a temporary copy.
  RegisterClass<SB>("TSpeedButton", "TGraphicControl")
      .Defaults("Height", 22)
      .Defaults("Width", 23)
      .Bool("AllowAllUp", &SB::AllowAllUp, &SB::SetAllowAllUp, false, false)
      .Bool("Down", &SB::Down, &SB::SetDown, false, false)
      .Bool("Flat", &SB::Flat, &SB::SetFlat, false, false)
      .Picture("Glyph", [](SB& b) -> TBitmap& { return b.Glyph(); })
      .Int("GroupIndex", &SB::GroupIndex, &SB::SetGroupIndex, 0, 0)
      .Int("NumGlyphs", &SB::NumGlyphs, &SB::SetNumGlyphs, 1, 1)
      .Int("Spacing", &SB::Spacing, &SB::SetSpacing, 4, 4);

  using IL = TImageList;
  // Height and Width precede Bitmap, so the dimensions come first when LoadData receives the bytes
  // from a file in storage order.
  RegisterClass<IL>("TImageList", "TComponent")
      .Int("Height", &IL::Height, &IL::SetHeight, 16, 16)
      .Int("Width", &IL::Width, &IL::SetWidth, 16, 16)
      .Binary("Bitmap", &IL::SaveData, &IL::LoadData);
}

void RegisterMenuClasses() {
  using MI = TMenuItem;
  // Attach and ContainerOf are opposites: the first puts an item into its container, the second
  // finds that container again for writing. A change to one needs the matching change to the
  // other.
  RegisterClass<MI>("TMenuItem", "TComponent")
      .String("Caption", &MI::Caption, &MI::SetCaption, "", "")
      .Bool("Checked", &MI::Checked, &MI::SetChecked, false, false)
      .Bool("Enabled", &MI::Enabled, &MI::SetEnabled, true, true)
      .Bool("Visible", &MI::Visible, &MI::SetVisible, true, true)
      .Event("OnClick", &MI::OnClick)
      // Items read from a file join the menu or item they are nested in.
      .Attach([](MI& item, TComponent& container) {
        // The container's type picks the route: a popup menu takes the item into its root item,
        // another menu item takes it as a direct child. With any other container the item is left
        // unattached.
        if (auto* menu = dynamic_cast<TPopupMenu*>(&container)) menu->Items().Add(&item);
        else if (auto* parent = dynamic_cast<TMenuItem*>(&container)) parent->Add(&item);
      })
      .ContainerOf([](MI& item) -> TComponent* {
        // Items placed directly in a popup menu have the menu's root item as parent, and the menu
        // itself has to be named instead. For menu M holding A, which holds B, A yields M and B
        // yields A.
        TMenuItem* parent = item.Parent();
        // The dynamic_cast must succeed before the static_cast on the next line is valid.
        // Comparing addresses then tells the menu's root item from an ordinary item that the menu
        // merely owns.
        if (parent && dynamic_cast<TPopupMenu*>(parent->Owner()) &&
            &static_cast<TPopupMenu*>(parent->Owner())->Items() == parent)
          return parent->Owner();
        // Also reached with a null parent, which marks an item that sits in no container.
        return parent;
      });

  using PM = TPopupMenu;
  RegisterClass<PM>("TPopupMenu", "TComponent").Event("OnClose", &PM::OnClose).Event("OnPopup", &PM::OnPopup);
}
void RegisterDialogClasses() {
  using CD = TCommonDialog;
  // Registered before the two dialogs below because they name it as parent, and Add throws for an
  // unknown parent. RegisterPersistent sets no factory, so it cannot be created by name.
  RegisterPersistent<CD>("TCommonDialog", "TComponent")
      .String("Title", &CD::Title, &CD::SetTitle, "", "")
      .Event("OnClose", &CD::OnClose)
      .Event("OnShow", &CD::OnShow);
  using FD = TFontDialog;
  RegisterClass<FD>("TFontDialog", "TCommonDialog")
      .Font("Font", [](FD& d) -> TFont& { return d.Font(); })
      .Int("MaxFontSize", &FD::MaxFontSize, &FD::SetMaxFontSize, 0, 0)
      .Int("MinFontSize", &FD::MinFontSize, &FD::SetMinFontSize, 0, 0)
      .String("PreviewText", &FD::PreviewText, &FD::SetPreviewText, "", "");
  using OD = TOpenDialog;
  RegisterClass<OD>("TOpenDialog", "TCommonDialog")
      .String("FileName", &OD::FileName, &OD::SetFileName, "", "")
      .String("Filter", &OD::Filter, &OD::SetFilter, "", "")
      .Int("FilterIndex", &OD::FilterIndex, &OD::SetFilterIndex, 1, 1)
      .String("InitialDir", &OD::InitialDir, &OD::SetInitialDir, "", "");
}
} // namespace

// The groups can run in any order, since each relies only on parents registered beforehand or
// within itself. A second call throws at TCommonDialog, because Add refuses duplicate names.
void RegisterStockClasses() {
  RegisterDialogClasses();
  RegisterTextControls();
  RegisterInputControls();
  RegisterPictureClasses();
  RegisterMenuClasses();
}

} // namespace kesto
