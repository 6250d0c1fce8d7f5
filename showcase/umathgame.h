#pragma once
// The one-minute arithmetic quiz: an equation a op b = r with one number hidden by "?", five option
// buttons holding the hidden number and four decoys, hit and attempt counters, a countdown and a closing
// summary. The game draws from its own generator, so nothing else's draws change its questions.
#include <string>

#include "kestobitmap/bitmap.h"
#include "pack/KestoImageButton.h"
#include "pack/KestoLabel.h"
#include "pack/KestoVirtualScreen.h"
#include "platform/core/random.h"
#include "platform/core/timer.h"
#include "platform/forms/form.h"

namespace kesto {

// The window's translatable texts; another language replaces the whole table before the window is created.
struct TMathGameStrings {
  std::string txtoperacionesmatematicas{"Math Operations"};
  std::string txtjuegoterminado{"Game Over"};
  std::string txtaciertos{"Hits"};
  std::string txtintentos{"Attempts"};
  std::string txteficacia{"Effectiveness"};
  std::string txtiniciar{"Start"};
};
TMathGameStrings& MathGameStrings();

class TfrmJuego : public TForm {
public:
  KESTO_CLASS(TfrmJuego)
  explicit TfrmJuego(TComponent* AOwner);

  TKestoVirtualScreen* vsFondo{nullptr};
  TKestoVirtualScreen* vsBarraEcuacion{nullptr};
  TKestoImageButton* btnVariable1{nullptr};
  TKestoImageButton* btnOperador{nullptr};
  TKestoImageButton* btnVariable2{nullptr};
  TKestoImageButton* btnIgualdad{nullptr};
  TKestoImageButton* btnResultado{nullptr};
  TKestoVirtualScreen* vsBarraOpciones{nullptr};
  TKestoImageButton* Opcion1{nullptr};
  TKestoImageButton* Opcion2{nullptr};
  TKestoImageButton* Opcion3{nullptr};
  TKestoImageButton* Opcion4{nullptr};
  TKestoImageButton* Opcion5{nullptr};
  TKestoLabel* lblAciertos{nullptr};
  TKestoLabel* lblIntentos{nullptr};
  TKestoLabel* n_aciertos{nullptr};
  TKestoLabel* n_intentos{nullptr};
  TKestoLabel* n_tiempo{nullptr};
  TKestoImageButton* btnIniciar{nullptr};
  TTimer* temporizador{nullptr};

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void btnIniciar_Click(TObject* Sender);
  void temporizadorTimer(TObject* Sender);
  void Opcion1Click(TObject* Sender);
  void Opcion2Click(TObject* Sender);
  void Opcion3Click(TObject* Sender);
  void Opcion4Click(TObject* Sender);
  void Opcion5Click(TObject* Sender);
  void vsFondoRedraw(TObject* Sender, TKestoBitmap& Bitmap);
  void vsBarraEcuacionRedraw(TObject* Sender, TKestoBitmap& Bitmap);
  void vsBarraOpcionesRedraw(TObject* Sender, TKestoBitmap& Bitmap);

  // Seeded from the clock once, when the window is made; tests seed it again.
  TRandomGenerator& RandomGenerator() { return m_random; }
  int Hits() const { return m_hits; }
  int Attempts() const { return m_attempts; }
  int Answer() const { return m_answer; }
  int SecondsLeft() const { return m_secondsLeft; }
  int Operator() const { return m_op; } // 0 "+", 1 "-", 2 "*", 3 "/"
  // The five option buttons in screen order.
  TKestoImageButton* Option(int i) const;
  // The summary shown when the time is up.
  std::string SummaryText() const;
  void NewQuestion();
  void CheckAnswer(int v);

private:
  void GenerateEquation();
  void ShowCounts();
  void OptionClick(TObject* Sender);

  TRandomGenerator m_random;
  int m_attempts{0}, m_hits{0}, m_answer{0}, m_secondsLeft{60};
  int m_a{0}, m_b{0}, m_r{0}, m_op{0};
};

extern TfrmJuego* frmJuego;

} // namespace kesto
