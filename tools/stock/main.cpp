// kesto-stock: a window showing every stock control, for looking at them in a real window.
//   kesto-stock            the gallery (SDL2)
//   kesto-stock --font     the font dialog straight away (likewise --open, --message, --menu)
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "platform/forms/application.h"
#include "platform/stock/button.h"
#include "kestobitmap/shapes.h"
#include "platform/stock/font_dialog.h"
#include "platform/stock/image_list.h"
#include "platform/stock/label.h"
#include "platform/stock/list_box.h"
#include "platform/stock/message_box.h"
#include "platform/stock/open_dialog.h"
#include "platform/stock/popup_menu.h"
#include "platform/stock/speed_button.h"
#include "platform/stock/spin_edit.h"

namespace kesto {
namespace {

// Creates a control that the form both owns and shows: the constructor argument makes the form its
// owner, which frees it, and SetParent puts it on the form's surface. Callers must not delete the
// result.
template <class T>
T* Put(TForm& f, int l, int t, int w, int h) {
  auto* c = new T(&f);
  c->SetParent(&f);
  c->SetBounds(l, t, w, h);
  return c;
}

// The constructor builds the whole window, and Run opens the dialogs and the menu. The tool
// buttons and the command line both go through Run, so they share its numbers.
class TGallery : public TForm {
public:
  explicit TGallery(TComponent* owner) : TForm(owner) {
    SetCaption("Kesto Stock Controls");
    SetPosition(poDesktopCenter);
    SetClientSize(460, 300);
    auto* title = Put<TLabel>(*this, 12, 12, 200, 20);
    title->Font().SetHeight(20);
    title->SetCaption("Stock controls");
    auto* list = Put<TListBox>(*this, 12, 44, 200, 150);
    for (const char* s : {"Default", "Flash Player", "Windows 7 ToolBar", "Windows 7", "Office 2010", "Mac OSX Lion",
                          "iOS Bar", "Black", "Silver", "Green", "Blue"})
      list->Items().Add(s);
    // Counting from 0, this is "Green". The change handler is attached only afterwards, so the
    // status line starts out empty.
    list->SetItemIndex(9);
    auto* status = Put<TLabel>(*this, 12, 204, 200, 17);
    // `user` tells a choice made by hand from one made in code.
    list->OnSelectionChange = [list, status](TObject*, bool user) {
      status->SetCaption(list->SelectedText() + (user ? " (by you)" : ""));
    };
    Put<TLabel>(*this, 232, 48, 80, 17)->SetCaption("Arrow size");
    auto* spin = Put<TSpinEdit>(*this, 320, 44, 80, 24);
    spin->SetMinValue(8);
    spin->SetMaxValue(80);
    spin->SetIncrement(2);
    spin->SetValue(8);
    const char* tools[] = {"Font...", "Open...", "Message"};
    // The index is also the number passed to Run, so the order of `tools` must match its branches.
    // The buttons start at 232, 306 and 380, and the last ends at 450 in a window 460 wide.
    for (int i = 0; i < 3; ++i) {
      auto* sb = Put<TSpeedButton>(*this, 232 + i * 74, 84, 70, 26);
      sb->SetCaption(tools[i]);
      sb->SetFlat(i == 2);
      sb->OnClick = [this, i](TObject*) { Run(i); };
    }
    // Glyph buttons whose pictures come out of an image list: a green dot and an orange ring.
    auto* icons = new TImageList(this);
    icons->SetWidth(16);
    icons->SetHeight(16);
    for (TKestoPixel c : {KestoRGBA(40, 160, 70), KestoRGBA(230, 120, 30)}) {
      TBitmap pic(16, 16);
      // 7.5 is the middle of pixels 0 to 15, and a radius of 6.5 leaves a pixel free all round.
      FillEllipseAntialias(pic.AsKestoBitmap(), 7.5f, 7.5f, 6.5f, 6.5f, TKestoPaint::Solid(c));
      // The count is 1 only on the second pass, once the dot is in the list, so just the orange
      // disc gets a hole. dmSet overwrites the pixels; blending a fully transparent colour would
      // leave the disc whole.
      if (icons->Count() == 1)
        FillEllipseAntialias(pic.AsKestoBitmap(), 7.5f, 7.5f, 3.0f, 3.0f, TKestoPaint::Solid(KestoRGBA(0, 0, 0, 0)),
                             dmSet);
      icons->Add(pic);
    }
    const char* glyphed[] = {"Accept", "Warn"};
    for (int i = 0; i < 2; ++i) {
      TBitmap pic;
      icons->GetBitmap(i, pic);
      auto* sb = Put<TSpeedButton>(*this, 232 + i * 104, 164, 96, 28);
      sb->SetCaption(glyphed[i]);
      sb->SetGlyph(pic);
      sb->SetFlat(i == 1);
    }
    m_menu = new TPopupMenu(this);
    for (const char* s : {"Cut", "Copy", "Paste", "-", "Select all"}) {
      auto* mi = new TMenuItem(this);
      mi->SetCaption(s);
      // The string_view makes this compare the text; two bare char pointers would be compared by
      // address.
      mi->SetEnabled(std::string_view(s) != "Paste");
      m_menu->Items().Add(mi);
    }
    // One menu serves the list, the "Menu" button and Run.
    list->SetPopupMenu(m_menu);
    auto* menuButton = Put<TButton>(*this, 232, 124, 100, 26);
    menuButton->SetCaption("Menu");
    menuButton->OnClick = [this, menuButton](TObject*) {
      // PopUp takes screen coordinates, so the point two pixels below the button is converted
      // first.
      TPoint p = menuButton->ClientToScreen(Point(0, menuButton->Height() + 2));
      m_menu->PopUp(p.X, p.Y);
    };
    auto* off = Put<TButton>(*this, 340, 124, 100, 26);
    off->SetCaption("Disabled");
    off->SetEnabled(false);
    // Keeps 12 pixels from the right and bottom edges, at (358, 262). The 460 and 300 repeat the
    // client size set above and must change with it.
    auto* close = Put<TButton>(*this, 460 - 12 - 90, 300 - 12 - 26, 90, 26);
    close->SetCaption("Close");
    close->OnClick = [this](TObject*) { Close(); };
  }
  // 0 is the font dialog, 1 the open dialog, 2 the message and anything else the menu. The dialogs
  // have no owner and live on the stack, so they are gone when their branch ends; what the user
  // picks in them is not used.
  void Run(int what) {
    if (what == 0) {
      TFontDialog d(nullptr);
      d.SetTitle("KestoButton Font");
      d.SetPreviewText("KestoButton");
      d.Execute();
    } else if (what == 1) {
      TOpenDialog d(nullptr);
      d.SetTitle("Open a picture");
      d.SetFilter("Images|*.png;*.bmp");
      d.Execute();
    } else if (what == 2) {
      ShowMessage("Game Over.\n12 Hits.\n20 Attempts.\n60% Effectiveness.");
    } else {
      m_menu->PopUp(Left() + 40, Top() + 60);
    }
  }

private:
  // Owned by the form; null until the constructor reaches it.
  TPopupMenu* m_menu{nullptr};
};

} // namespace
} // namespace kesto

int main(int argc, char** argv) {
  using namespace kesto;
  try {
    Application.Initialize();
    Application.SetTitle("Kesto Stock Controls");
    TGallery* g = nullptr;
    Application.CreateForm(g);
    if (argc > 1) {
      const std::string_view a = argv[1];
      // Only the first argument is read. An unknown one gives -1, and the gallery opens as if
      // there were none.
      const int what = a == "--font" ? 0 : a == "--open" ? 1 : a == "--message" ? 2 : a == "--menu" ? 3 : -1;
      // Queued, because the event loop starts only with Application.Run below; the dialog then
      // opens from inside it.
      if (what >= 0) Application.QueueAsyncCall([g, what] { g->Run(what); });
    }
    Application.Run();
  } catch (const std::exception& e) { // no display, or a window the machine cannot make
    std::fprintf(stderr, "kesto-stock: %s\n", e.what());
    return 1;
  }
  return 0;
}
