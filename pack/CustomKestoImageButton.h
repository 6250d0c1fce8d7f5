#pragma once
// TCustomKestoImageButton: a push button drawn entirely from a picture strip of four frames (normal,
// hover, pressed, disabled, top to bottom), each scaled to the control by nine-slice scaling, with a
// caption that has a soft, blurred shadow. It can pulse its hover image while the pointer is over it,
// play a sound on enter and on press, act as a toggle and close a modal window with a result.
//
// Caching is eager: the four state images are rebuilt at the moment the picture, the options or (at
// the next paint) the size change, and the caption layer when the caption, the font or the shadow
// change. Paint only composes: at most two state images, the caption layer and the copy out.
//
// Where things live: construction, properties and copying (CustomKestoImageButton.cpp), the state
// images, caption layer, paint and preferred size (CustomKestoImageButtonPaint.cpp), pointer, fade
// pulse and sounds (CustomKestoImageButtonInput.cpp), picture and settings files
// (CustomKestoImageButtonFiles.cpp), the options (CustomKestoImageButtonOptions.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "pack/CustomKestoImageButtonOptions.h"
#include "pack/KestoFaceCache.h"
#include "pack/KestoTextFXTypes.h"
#include "platform/controls/graphic_control.h"
#include "platform/core/messages.h"
#include "platform/paint/picture.h"
#include "platform/controls/press_tracker.h"
#include "platform/core/timer.h"

namespace kesto {

enum TButtonState : uint8_t { bsUp, bsDisabled, bsDown, bsExclusive, bsHot };

// The state images, in strip order.
enum TKestoImageButtonImage : uint8_t { ibiNormal, ibiHover, ibiPressed, ibiDisabled };

class TCustomKestoImageButton;
using TCustomKestoImageButtonPlaySound =
    std::function<void(TObject* Sender, const std::string& AFileName, TButtonState AState)>;
using TCustomKestoImageButtonRedraw = std::function<void(TObject* Sender, TKestoBitmap& AKesto, TButtonState AState)>;

class TCustomKestoImageButton : public TGraphicControl {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  KESTO_CLASS(TCustomKestoImageButton)
  static constexpr uint32_t FadeInterval = 30; // ms between pulse steps
  static constexpr int FadeStepSize = 17;      // 15 steps from 0 to 255

  explicit TCustomKestoImageButton(TComponent* AOwner);
  ~TCustomKestoImageButton() override;

  // Copies another image button's picture, options, shadow, font and behaviour flags; any other
  // source fails with the class layer's "Cannot assign" error.
  void Assign(const TPersistent& Source) override;

  // --- properties ------------------------------------------------------------------------------
  bool Animation() const { return m_animation; }
  virtual void SetAnimation(bool v);
  int AutoSizeExtraHorizontal() const { return m_autoSizeExtraHorizontal; }
  virtual void SetAutoSizeExtraHorizontal(int v);
  int AutoSizeExtraVertical() const { return m_autoSizeExtraVertical; }
  virtual void SetAutoSizeExtraVertical(int v);
  const std::string& BitmapFile() const { return m_bitmapFile; }
  virtual void SetBitmapFile(const std::string& v) { Change(m_bitmapFile, v); }
  // The owned options are never replaced: setting copies the given values into them.
  TCustomResizeBitmap& BitmapOptions() { return *m_bitmapOptions; }
  const TCustomResizeBitmap& BitmapOptions() const { return *m_bitmapOptions; }
  virtual void SetBitmapOptions(const TCustomResizeBitmap& v);
  // The picture strip; after drawing into it call Bitmap().Changed(), which rebuilds and repaints.
  TBitmap& Bitmap() { return *m_bitmap; }
  const TBitmap& Bitmap() const { return *m_bitmap; }
  virtual void SetBitmap(const TBitmap& v);
  bool Checked() const { return m_checked; }
  virtual void SetChecked(bool v);
  TModalResult ModalResult() const { return m_modalResult; }
  void SetModalResult(TModalResult v) { m_modalResult = v; }
  TKestoTextEffectShadow& Shadow() { return *m_shadow; }
  const TKestoTextEffectShadow& Shadow() const { return *m_shadow; }
  void SetShadow(const TKestoTextEffectShadow& v) { m_shadow->Assign(v); }
  bool Sound() const { return m_sound; }
  void SetSound(bool v) { m_sound = v; }
  const std::string& SoundEnter() const { return m_soundEnter; }
  void SetSoundEnter(const std::string& v) { m_soundEnter = v; }
  const std::string& SoundClick() const { return m_soundClick; }
  void SetSoundClick(const std::string& v) { m_soundClick = v; }
  bool TextVisible() const { return m_textVisible; }
  virtual void SetTextVisible(bool v);
  bool Toggle() const { return m_toggle; }
  void SetToggle(bool v) { m_toggle = v; }

  // Raised before a sound file that exists is played, with the name as stored.
  TCustomKestoImageButtonPlaySound OnPlaySound;
  // Raised after each composition; the handler may draw on the surface but neither keep nor free it.
  TCustomKestoImageButtonRedraw OnRedraw;

  // Presses the button as a click would: the click sound, then the modal result, the toggle and OnClick.
  bool PerformClick() override;
  uint16_t MnemonicKey() const override;

  // --- operations ------------------------------------------------------------------------------
  // Rebuilds the four state images at the control's size from Bitmap (nothing while loading or for an
  // empty picture). `Sender` is Bitmap when the picture's content changed, which also repaints.
  virtual void RebuildStateImages(TObject* Sender);
  // Renders the caption with its shadow into the control-sized caption layer.
  virtual void RenderCaptionLayer();
  // Takes a PNG file as the picture strip. False, with the button unchanged, for a file that is
  // missing, is not a regular file or cannot be read as a picture.
  virtual bool LoadBitmapFromFile(const std::string& FileName);
  // The settings file: an INI file, section "default". LoadSettings applies every key it finds (or the
  // key's default) and returns true; false, with nothing changed, for a missing, unreadable or
  // malformed file. SaveSettings writes the file whole or not at all and returns whether it exists.
  virtual bool LoadSettings(const std::string& FileName);
  virtual bool SaveSettings(const std::string& FileName);

  // --- state, for the form and for tests -------------------------------------------------------
  TButtonState State() const { return m_state; }
  TButtonState CheckedState() const { return m_checkedState; }
  // What the paint shows: the checked state while Checked, else the state.
  TButtonState ShownState() const { return m_checked ? m_checkedState : m_state; }
  int FadeLevel() const { return m_fadeLevel; }
  bool FadeRunning() const { return m_fadeTimer->Enabled(); }
  const TTimer& FadeTimer() const { return *m_fadeTimer; }
  // A state image (null before the first rebuild), the caption layer and the composed surface.
  const TKestoBitmap* StateImage(TKestoImageButtonImage i) const { return m_images.Face(i); }
  const TKestoBitmap& CaptionLayer() const { return m_captionLayer; }
  const TKestoBitmap& Surface() const { return m_surface; }
  // State-image rebuilds and caption renderings so far.
  int RebuildCount() const { return m_rebuilds; }
  int CaptionRenderCount() const { return m_captionRenders; }

protected:
  void CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace) override;
  void Click() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void RealSetText(const std::string& v) override;
  void Paint() override;
  void CMChanged(TMessage& Message) override;
  void FontChanged() override;

  virtual void EnterPressedState();
  virtual void EnterHoverState();
  virtual void EnterNormalState();
  virtual void SettleAfterRelease();
  virtual void FadeStep();
  virtual void PlayButtonSound(const std::string& FileName);

private:
  // The commit step of the state operations.
  void CommitState(TButtonState target);
  void StartFade();
  void StopFade();
  void RefreshAutoSize();
  bool Updating() const { return HasState(csLoading) || HasState(csUpdating); }

  bool m_animation{false};
  int m_autoSizeExtraHorizontal{24};
  int m_autoSizeExtraVertical{8};
  TKestoBitmap m_surface;
  TKestoBitmap m_captionLayer;
  // Built only inside RebuildStateImages, from the strip cut for that rebuild.
  const TKestoBitmapThemeUtil* m_cut{nullptr};
  TKestoFaceCache<4> m_images;
  std::string m_bitmapFile;
  std::unique_ptr<TCustomResizeBitmap> m_bitmapOptions;
  std::unique_ptr<TBitmap> m_bitmap;
  bool m_quietBitmap{false}; // SetBitmap rebuilds once, at the end
  TButtonState m_state{bsUp};
  bool m_checked{false};
  TButtonState m_checkedState{bsDown};
  TModalResult m_modalResult{mrNone};
  std::unique_ptr<TKestoTextEffectShadow> m_shadow;
  bool m_sound{false};
  std::string m_soundEnter, m_soundClick;
  bool m_textVisible{true};
  TTimer* m_fadeTimer{nullptr}; // owned as a component
  bool m_fadeRising{false};
  int m_fadeLevel{0};
  bool m_toggle{false};
  TPressTracker m_press;
  int m_rebuilds{0};
  int m_captionRenders{0};
};

} // namespace kesto
