// kesto-imagebuttons: image buttons in one window, from picture strips drawn here: the four states,
// a pulse caught mid-fade, a toggle held down, the sample looks and a wide nine-sliced bar.
//   kesto-imagebuttons                      run it (SDL2)
//   kesto-imagebuttons --snapshot out.png   render the window headlessly to a PNG and exit
//   kesto-imagebuttons --sounds DIR         write enter.wav and click.wav into DIR and play them from the
//                                           "Normal" and "Fading" buttons; each played sound is reported
//                                           on stdout as "sound FILE: STATUS"
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "kestobitmap/gradient.h"
#include "kestobitmap/shapes.h"
#include "pack/KestoImageButton.h"
#include "pack/kestosamples_imagelooks.h"
#include "platform/core/timer.h"
#include "platform/io/sound.h"
#include "platform/paint/picture.h"
#include "tools/gallery_main.h"

namespace kesto {
namespace {

// One glossy rounded face per state, stacked: normal, hover, pressed, disabled.
TKestoBitmap GlossyStrip(int w, int h, TKestoPixel base) {
  auto shade = [](TKestoPixel c, double f) {
    auto ch = [f](uint8_t v) { return uint8_t(std::lround(f >= 1 ? v + (255 - v) * (f - 1) : v * f)); };
    return KestoRGBA(ch(c.red), ch(c.green), ch(c.blue));
  };
  const TKestoPixel grey = KestoRGBA(150, 150, 150);
  const struct {
    TKestoPixel top, bottom, border;
  } faces[4] = {
      {shade(base, 1.45), shade(base, 0.85), shade(base, 0.55)},
      {shade(base, 1.7), shade(base, 1.05), shade(base, 0.6)},
      {shade(base, 0.7), shade(base, 1.2), shade(base, 0.4)},
      {shade(grey, 1.4), shade(grey, 0.95), shade(grey, 0.8)},
  };
  TKestoBitmap strip(w, 4 * h);
  for (int i = 0; i < 4; ++i) {
    const float y = float(i * h);
    TKestoGradientScanner g(faces[i].top, faces[i].bottom, gtLinear, {0, y}, {0, y + float(h)});
    RoundRectAntialias(strip, 0.5f, y + 0.5f, float(w) - 1.5f, y + float(h) - 1.5f, 7, 7,
                       TKestoPaint::Solid(faces[i].border), 1, TKestoPaint::Of(g));
    // Gloss over the upper half.
    FillRoundRectAntialias(strip, 2, y + 2, float(w) - 3, y + float(h) / 2, 5, 5,
                           TKestoPaint::Solid(KestoRGBA(255, 255, 255, i == 2 ? 25 : 60)));
  }
  return strip;
}

void WriteWav(const std::string& path, double hz, int ms) {
  const uint32_t rate = 22050, n = rate * uint32_t(ms) / 1000;
  std::vector<uint8_t> w;
  auto put = [&](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) w.push_back(uint8_t(v >> (8 * i)));
  };
  auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
  tag("RIFF");
  put(36 + 2 * n, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(rate, 4);
  put(2 * rate, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(2 * n, 4);
  for (uint32_t i = 0; i < n; ++i) {
    const double fade = 1.0 - double(i) / n;
    put(uint16_t(int16_t(std::lround(9000 * fade * std::sin(2 * M_PI * hz * i / rate)))), 2);
  }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(w.data()), std::streamsize(w.size()));
}

class TImageButtonsForm : public TForm {
public:
  TKestoImageButton *Normal{}, *Hover{}, *Pressed{}, *Disabled{}, *Fading{}, *Toggled{}, *Tile{}, *Face{}, *Bar{};

  explicit TImageButtonsForm(TComponent* owner) : TForm(owner) {
    SetCaption("Kesto Image Buttons");
    SetPosition(poDesktopCenter);
    SetBorderStyle(bsDialog);
    SetClientSize(456, 212);
    SetColor(RGBToColor(236, 239, 244));
    const TKestoBitmap blue = GlossyStrip(40, 24, KestoRGBA(40, 110, 200));
    Normal = Add(16, 16, "Normal", blue);
    Hover = Add(124, 16, "Hover", blue);
    Pressed = Add(232, 16, "Pressed", blue);
    Disabled = Add(340, 16, "Disabled", blue);
    Disabled->SetEnabled(false);
    const TKestoBitmap green = GlossyStrip(40, 24, KestoRGBA(50, 160, 80));
    Fading = Add(16, 72, "Fading", green);
    Fading->SetAnimation(true);
    Toggled = Add(124, 72, "Toggled", green);
    Toggled->SetToggle(true);
    Toggled->SetChecked(true);
    Tile = Add(232, 72, "Tile", TKestoBitmap(1, 4));
    ApplyNiceStyle(*Tile, RGBToColor(0, 150, 136));
    Tile->Shadow().SetVisible(false);
    Face = Add(340, 72, "Facebook", TKestoBitmap(1, 4));
    Face->SetColor(RGBToColor(59, 89, 152));
    DrawFacebookImageButton(Face);
    Bar = Add(16, 136, "A wide bar, nine-sliced from a 40-pixel frame", GlossyStrip(40, 24, KestoRGBA(200, 90, 40)));
    Bar->SetBounds(16, 136, 424, 56);
    Bar->Font().SetColor(clWhite);
    Bar->SetAnimation(true);
  }

  void UseOption(std::string_view name, const std::string& value) {
    if (name == "sounds") UseSounds(value);
  }

  // The headless picture puts three moments side by side, each control as it really renders: the pointer
  // over "Hover", then the left button held on "Pressed", then the pointer over "Fading" 240 ms into its pulse.
  TKestoBitmap Snapshot(THeadlessBackend& headless) {
    Show();
    headless.MouseMoveOver(*Hover, 50, 20);
    const TRect hover = Hover->BoundsRect();
    const TKestoBitmap hovered = headless.FormPixels(*this).GetPart(hover, false);
    headless.MouseMoveOver(*Pressed, 50, 20);
    headless.MouseDown(*this, Pressed->Left() + 50, Pressed->Top() + 20);
    const TRect press = Pressed->BoundsRect();
    const TKestoBitmap pressed = headless.FormPixels(*this).GetPart(press, false);
    headless.MouseUp(*this, Pressed->Left() + 50, Pressed->Top() + 20);
    headless.MouseMoveOver(*Fading, 50, 20);
    headless.AdvanceTime(240);
    TKestoBitmap shot = headless.FormPixels(*this);
    shot.PutImage(hover.Left, hover.Top, hovered, dmSet);
    shot.PutImage(press.Left, press.Top, pressed, dmSet);
    return shot;
  }

private:
  void UseSounds(const std::string& dir) {
    std::filesystem::create_directories(dir);
    const std::string enter = dir + "/enter.wav", click = dir + "/click.wav";
    WriteWav(enter, 660, 60);
    WriteWav(click, 330, 90);
    for (TKestoImageButton* b : {Normal, Fading}) {
      b->SetSound(true);
      b->SetSoundEnter(enter);
      b->SetSoundClick(click);
      b->OnPlaySound = [this](TObject*, const std::string& f, TButtonState) {
        m_played = f;
        m_report->SetEnabled(true);
      };
    }
    m_report = new TTimer(this);
    m_report->SetEnabled(false);
    m_report->SetInterval(50);
    m_report->OnTimer = [this](TObject*) {
      if (!WaitSoundHandled(0)) return; // the worker has not got to it yet
      m_report->SetEnabled(false);
      static const char* names[] = {"idle", "pending", "playing", "skipped", "no-device"};
      std::printf("sound %s: %s\n", std::filesystem::path(m_played).filename().c_str(), names[LastSoundStatus()]);
      std::fflush(stdout);
    };
  }

  TKestoImageButton* Add(int x, int y, const char* caption, const TKestoBitmap& strip) {
    auto* b = new TKestoImageButton(this);
    b->SetParent(this);
    b->SetBounds(x, y, 100, 40);
    b->BitmapOptions().SetBorderWidth(8);
    b->BitmapOptions().SetBorderHeight(8);
    b->Font().SetHeight(16);
    b->Font().SetColor(clWhite);
    b->Shadow().SetRadius(2);
    b->SetCaption(caption);
    TBitmap picture;
    picture.FromKestoBitmap(strip);
    b->SetBitmap(picture);
    return b;
  }
  TTimer* m_report{nullptr};
  std::string m_played;
};

} // namespace
} // namespace kesto

int main(int argc, char** argv) {
  return kesto::GalleryMain<kesto::TImageButtonsForm>(argc, argv, "kesto-imagebuttons", "Kesto Image Buttons",
                                                      {"sounds"});
}
