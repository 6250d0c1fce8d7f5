/*
 * Shows a cached face by copying it to the canvas as opaque pixels. Paint first brings the bitmap
 * to the control's size, which may run DrawBitmapContent and with it the OnRedraw handler, and
 * then copies the result. RepaintBitmap redraws the existing face at once instead of waiting for
 * it to be discarded. Both hold an alive token across the drawing, since the handler can destroy
 * the control.
 */
#include "pack/KestoVirtualScreen.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "pack/KestoSurfaceIdents.h"
#include "platform/stream/class_registry.h"
#include "platform/controls/win_control.h"

namespace kesto {

void CopyKestoOpaque(TCanvas& canvas, int x, int y, const TKestoBitmap& bmp) {
  TKestoBitmap* target = canvas.Target();
  if (!target || bmp.Empty()) return;
  // The clip rectangle, x and y are in canvas coordinates; the origin is added only when
  // addressing the target. With x = 10 and a clip starting at 15, copying begins at source column
  // 5. The loops do no bounds checks of their own, so they rely on this intersection.
  const TRect area = IntersectRect(canvas.ClipRect(), Rect(x, y, x + bmp.Width(), y + bmp.Height()));
  if (area.IsEmpty()) return;
  const TPoint o = canvas.Origin();
  const int n = area.Width();
  for (int row = area.Top; row < area.Bottom; ++row) {
    const TKestoPixel* src = bmp.ScanLine(row - y) + (area.Left - x);
    TKestoPixel* dst = target->ScanLine(row + o.Y) + (area.Left + o.X);
    if constexpr (std::endian::native == std::endian::little) {
      // One pass of whole words with the alpha byte (the top one) set: the compiler vectorises it.
      for (int i = 0; i < n; ++i) {
        uint32_t w;
        // memcpy moves the pixel through an integer without breaking the aliasing rules.
        std::memcpy(&w, src + i, 4);
        w |= 0xFF000000u;
        std::memcpy(static_cast<void*>(dst + i), &w, 4);
      }
    } else {
      for (int i = 0; i < n; ++i) dst[i] = {src[i].blue, src[i].green, src[i].red, 255};
    }
  }
}

TCustomKestoVirtualScreen::TCustomKestoVirtualScreen(TComponent* AOwner) : TKestoSurface(AOwner, TKestoSurfaceFace{}) {
  // The panel's own frame would take room from the children; this control draws its frame itself.
  TCustomPanel::SetBevelOuter(bvNone);
  TCustomPanel::SetBevelInner(bvNone);
  SetColor(clWhite);
}

TCustomKestoVirtualScreen::~TCustomKestoVirtualScreen() = default;

void TCustomKestoVirtualScreen::RepaintBitmap() {
  std::weak_ptr<void> alive = AliveToken();
  // An empty face is left empty here, and the Paint that follows builds it.
  DrawBitmapContent();
  if (!alive.expired()) Repaint();
}

void TCustomKestoVirtualScreen::DrawBitmapContent() { DrawSurface(DefaultColor(), 255, tlTop); }

void TCustomKestoVirtualScreen::Paint() {
  // Children painting over the copied face would flicker without a back buffer.
  SetDoubleBuffered(ControlCount() > 0);
  std::weak_ptr<void> alive = AliveToken();
  ResizeBitmap(Width(), Height());
  // Canvas and Bitmap belong to the control, so neither may be touched once it is gone.
  if (alive.expired()) return;
  CopyKestoOpaque(Canvas(), 0, 0, Bitmap());
}

void TCustomKestoVirtualScreen::WndProc(TMessage& Message) {
  if (Message.Msg == WM_ERASEBKGND) {
    // A nonzero result tells the system that the background needs no further erasing.
    Message.Result = 1;
    return;
  }
  TCustomPanel::WndProc(Message);
}

void RegisterKestoVirtualScreen() {
  TClassRegistry& registry = TClassRegistry::Global();
  if (registry.Contains("TKestoVirtualScreen")) return;
  RegisterClass<TCustomKestoVirtualScreen>("TCustomKestoVirtualScreen", "TCustomPanel");
  using V = TKestoVirtualScreen;
  // The default-built face here matches the one the constructor passes to TKestoSurface; change
  // the two together.
  PublishSurfaceFrame(
      RegisterClass<V>("TKestoVirtualScreen", "TCustomKestoVirtualScreen").Defaults("Color", clWhite, clDefault),
      TKestoSurfaceFace{})
      .Enum("BorderStyle", &V::BorderStyle, &V::SetBorderStyle, bsNone, bsNone, kKestoBorderStyleIdents)
      .Int(
          "ClientHeight", [](V& v) { return v.ClientHeight(); }, [](V& v, int h) { v.SetClientHeight(h); }, 50)
      .Int(
          "ClientWidth", [](V& v) { return v.ClientWidth(); }, [](V& v, int w) { v.SetClientWidth(w); }, 170)
      .Event("OnRedraw", static_cast<TKestoRedrawEvent V::*>(&V::OnRedraw));
}

} // namespace kesto
