/*
 * Gives tests two controls, one windowless and one windowed, that append a line of text to a
 * caller's vector when an input or focus handler runs. Each handler logs first and then calls its
 * base class, so normal behaviour goes on and the line stands ahead of whatever that call sets
 * off. Lines begin with the control's tag, so several controls can share one log and a test can
 * compare the order across them. Painting is counted in a public field instead of logged. The log
 * is held by raw pointer and must outlive the controls that write to it.
 */
#pragma once
// Test controls that write what happens to them into a shared log.
#include <string>
#include <vector>

#include "platform/controls/custom_control.h"
#include "platform/controls/graphic_control.h"

namespace kesto::testing {

using TLog = std::vector<std::string>;

// A windowless control that fills itself with `Fill` (alpha-blended) and logs pointer events.
class TProbe : public TGraphicControl {
public:
  KESTO_CLASS(TProbe)
  TProbe(TComponent* owner, TWinControl* parent, TRect bounds, TLog* log, std::string tag)
      : TGraphicControl(owner), m_log(log), m_tag(std::move(tag)) {
    SetParent(parent);
    SetBoundsRect(bounds);
  }
  TKestoPixel Fill{0, 0, 0, 0};
  int Paints{0};

protected:
  void Paint() override {
    ++Paints;
    // With alpha 0, the initial value, the probe counts its paints but adds no pixels of its own.
    if (Fill.alpha != 0) {
      TKestoBitmap face(Width(), Height(), Fill);
      Canvas().DrawKesto(0, 0, face, false);
    }
    TGraphicControl::Paint();
  }
  void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
    // The button goes in as its enumerator's number, so tag "a", button value 0 and point 5,7 give
    // "a: down 0 5,7".
    Log("down " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
    TGraphicControl::MouseDown(b, s, x, y);
  }
  void MouseUp(TMouseButton b, TShiftState s, int x, int y) override {
    Log("up " + std::to_string(b) + " " + std::to_string(x) + "," + std::to_string(y));
    TGraphicControl::MouseUp(b, s, x, y);
  }
  void MouseMove(TShiftState s, int x, int y) override {
    Log("move " + std::to_string(x) + "," + std::to_string(y));
    TGraphicControl::MouseMove(s, x, y);
  }
  void MouseEnter() override {
    Log("enter");
    TGraphicControl::MouseEnter();
  }
  void MouseLeave() override {
    Log("leave");
    TGraphicControl::MouseLeave();
  }
  void Click() override {
    Log("click");
    TGraphicControl::Click();
  }
  void DblClick() override {
    Log("dblclick");
    TGraphicControl::DblClick();
  }

private:
  void Log(const std::string& s) {
    // A null log turns logging off and leaves the handlers otherwise unchanged.
    if (m_log) m_log->push_back(m_tag + ": " + s);
  }
  TLog* m_log;
  std::string m_tag;
};

// A windowed control that paints nothing itself (its Color erases it) and logs keys and focus.
class TBox : public TCustomControl {
public:
  KESTO_CLASS(TBox)
  TBox(TComponent* owner, TWinControl* parent, TRect bounds, TLog* log = nullptr, std::string tag = {})
      : TCustomControl(owner), m_log(log), m_tag(std::move(tag)) {
    SetParent(parent);
    SetBoundsRect(bounds);
  }
  int Paints{0};

protected:
  void Paint() override {
    ++Paints;
    TCustomControl::Paint();
  }
  void KeyDown(uint16_t& k, TShiftState s) override {
    // The key is a reference that the base call may change, so logging first keeps the value as it
    // arrived.
    Log("keydown " + std::to_string(k));
    TCustomControl::KeyDown(k, s);
  }
  void KeyPress(std::string& k) override {
    Log("text " + k);
    TCustomControl::KeyPress(k);
  }
  void DoEnter() override {
    Log("focus");
    TCustomControl::DoEnter();
  }
  void DoExit() override {
    Log("unfocus");
    TCustomControl::DoExit();
  }
  void MouseEnter() override {
    Log("enter");
    TCustomControl::MouseEnter();
  }
  void MouseLeave() override {
    Log("leave");
    TCustomControl::MouseLeave();
  }
  void Click() override {
    Log("click");
    TCustomControl::Click();
  }

private:
  void Log(const std::string& s) {
    if (m_log) m_log->push_back(m_tag + ": " + s);
  }
  TLog* m_log;
  std::string m_tag;
};

} // namespace kesto::testing
