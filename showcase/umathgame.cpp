/*
 * Runs a timed arithmetic quiz. NewQuestion draws an equation, hides one of its numbers and
 * spreads the hidden value and four decoys over the option buttons. A click on an option reads the
 * number back from the button's caption and goes through CheckAnswer, which counts it and asks the
 * next question. The start button resets the counters and starts the timer, whose ticks count down
 * to the summary. The equation, the answer and the counters live in members that these steps
 * share.
 */
#include "showcase/umathgame.h"

#include <charconv>

#include "pack/kestosamples_painters.h"
#include "platform/stock/message_box.h"
#include "platform/stream/form_loader.h"
#include "showcase/showcase_forms.h"

namespace kesto {

TfrmJuego* frmJuego = nullptr;

// The table is built on the first call and handed out by reference, so callers can overwrite it.
// Captions are read from it once in FormCreate, while the summary reads it each time it is made.
TMathGameStrings& MathGameStrings() {
  static TMathGameStrings strings;
  return strings;
}

namespace {
constexpr const char* kOperatorText[] = {"+", "-", "*", "/"};

// A caption that is no number counts as 0 rather than stopping the game.
int CaptionValue(const std::string& s) {
  int v = 0;
  // A failed parse leaves v at 0. A leading minus is accepted, which the negative results of
  // subtraction need: "-7" gives -7.
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}
} // namespace

TfrmJuego::TfrmJuego(TComponent* AOwner) : TForm(AOwner) {
  RegisterShowcaseClasses();
  m_random.Randomize();
  using F = TfrmJuego;
  TFormBindings b;
  b.BaseClass("TForm")
      .Bind("vsFondo", vsFondo)
      .Bind("vsBarraEcuacion", vsBarraEcuacion)
      .Bind("btnVariable1", btnVariable1)
      .Bind("btnOperador", btnOperador)
      .Bind("btnVariable2", btnVariable2)
      .Bind("btnIgualdad", btnIgualdad)
      .Bind("btnResultado", btnResultado)
      .Bind("vsBarraOpciones", vsBarraOpciones)
      .Bind("Opcion1", Opcion1)
      .Bind("Opcion2", Opcion2)
      .Bind("Opcion3", Opcion3)
      .Bind("Opcion4", Opcion4)
      .Bind("Opcion5", Opcion5)
      .Bind("lblAciertos", lblAciertos)
      .Bind("lblIntentos", lblIntentos)
      .Bind("n_aciertos", n_aciertos)
      .Bind("n_intentos", n_intentos)
      .Bind("n_tiempo", n_tiempo)
      .Bind("btnIniciar", btnIniciar)
      .Bind("temporizador", temporizador)
      .Handler("FormCreate", this, &F::FormCreate)
      .Handler("FormShow", this, &F::FormShow)
      .Handler("FormClose", this, &F::FormClose)
      .Handler("btnIniciar_Click", this, &F::btnIniciar_Click)
      .Handler("temporizadorTimer", this, &F::temporizadorTimer)
      .Handler("Opcion1Click", this, &F::Opcion1Click)
      .Handler("Opcion2Click", this, &F::Opcion2Click)
      .Handler("Opcion3Click", this, &F::Opcion3Click)
      .Handler("Opcion4Click", this, &F::Opcion4Click)
      .Handler("Opcion5Click", this, &F::Opcion5Click)
      .Handler("vsFondoRedraw", this, &F::vsFondoRedraw)
      .Handler("vsBarraEcuacionRedraw", this, &F::vsBarraEcuacionRedraw)
      .Handler("vsBarraOpcionesRedraw", this, &F::vsBarraOpcionesRedraw);
  LoadEmbeddedFormFile(*this, "umathgame.lfm", b);
}

void TfrmJuego::FormCreate(TObject*) {
  Opcion1->LoadBitmapFromFile("android_14_normal.png");
  // The picture file is read once, for Opcion1; the other buttons take their look from that
  // button.
  for (TKestoImageButton* b : {btnVariable1, btnOperador, btnVariable2, btnIgualdad, btnResultado, Opcion2, Opcion3,
                               Opcion4, Opcion5, btnIniciar})
    b->Assign(*Opcion1);
  const TMathGameStrings& s = MathGameStrings();
  SetCaption(s.txtoperacionesmatematicas);
  btnIniciar->SetCaption(s.txtiniciar);
  lblAciertos->SetCaption(s.txtaciertos);
  lblIntentos->SetCaption(s.txtintentos);
}

void TfrmJuego::FormShow(TObject*) { NewQuestion(); }

// Stops the timer so that no tick, and no summary, arrives for a closed window. The counters stay
// as they are until the next start.
void TfrmJuego::FormClose(TObject*, TCloseAction&) {
  temporizador->SetEnabled(false);
  m_secondsLeft = 0;
  n_tiempo->SetCaption("00");
}

void TfrmJuego::btnIniciar_Click(TObject*) {
  m_attempts = 0;
  m_hits = 0;
  m_secondsLeft = 60;
  ShowCounts();
  n_tiempo->SetCaption(std::to_string(m_secondsLeft));
  // A fresh question replaces the one FormShow put up, so the round doesn't begin with a question
  // already studied.
  NewQuestion();
  temporizador->SetEnabled(true);
}

void TfrmJuego::temporizadorTimer(TObject*) {
  --m_secondsLeft;
  n_tiempo->SetCaption(std::to_string(m_secondsLeft));
  if (m_secondsLeft > 0) return;
  // The timer stops before the message appears, so no further tick can take the count below zero
  // while the message is open.
  temporizador->SetEnabled(false);
  ShowMessage(SummaryText());
  n_tiempo->SetCaption("00");
}

std::string TfrmJuego::SummaryText() const {
  const TMathGameStrings& s = MathGameStrings();
  // With no hits the division is skipped, which also covers a round without attempts (0 / 0). The
  // cast cuts the fraction off: 7 hits in 9 attempts give 77, not 78.
  const int rate = m_hits == 0 ? 0 : int(double(m_hits) / m_attempts * 100.0);
  return s.txtjuegoterminado + ".\n" + std::to_string(m_hits) + " " + s.txtaciertos + ".\n" +
         std::to_string(m_attempts) + " " + s.txtintentos + ".\n" + std::to_string(rate) + "% " + s.txteficacia + ".";
}

// Indexes outside 0 to 4 give null; NewQuestion stays within that range and uses the result
// unchecked.
TKestoImageButton* TfrmJuego::Option(int i) const {
  TKestoImageButton* const options[] = {Opcion1, Opcion2, Opcion3, Opcion4, Opcion5};
  return i >= 0 && i < 5 ? options[i] : nullptr;
}

// Picks an operator and fills m_a, m_b and m_r so that the equation holds in whole numbers.
// Subtraction may go below zero: 3 - 10 gives -7.
void TfrmJuego::GenerateEquation() {
  m_op = m_random.Random(4);
  // The upper bound is left out: in(1, 50) gives 1 to 49 and in(1, 9) gives 1 to 8.
  auto in = [this](int lo, int hi) { return lo + m_random.Random(hi - lo); };
  switch (m_op) {
    case 0:
      m_a = in(1, 50);
      m_b = in(1, 50);
      m_r = m_a + m_b;
      break;
    case 1:
      m_a = in(1, 50);
      m_b = in(1, 50);
      m_r = m_a - m_b;
      break;
    case 2:
      m_a = in(1, 9);
      m_b = in(1, 9);
      m_r = m_a * m_b;
      break;
    // Division is built backwards from its result, so there is no remainder and no zero divisor: r
    // = 3 and b = 4 make a = 12.
    default:
      m_r = in(1, 9);
      m_b = in(1, 9);
      m_a = m_r * m_b;
      break; // a / b = r exactly
  }
}

// All three numbers are written first and one is then covered with "?", so the caption left from
// the previous question never shows through. The form update pair brackets the whole change.
void TfrmJuego::NewQuestion() {
  BeginFormUpdate();
  GenerateEquation();
  btnVariable1->SetCaption(std::to_string(m_a));
  btnOperador->SetCaption(kOperatorText[m_op]);
  btnVariable2->SetCaption(std::to_string(m_b));
  btnResultado->SetCaption(std::to_string(m_r));
  const int hidden = m_random.Random(3);
  const int slot = m_random.Random(5);
  TKestoImageButton* const shown[] = {btnVariable1, btnVariable2, btnResultado};
  // Follows the order of shown[], so the value kept as the answer is the one whose button gets the
  // "?".
  m_answer = hidden == 0 ? m_a : hidden == 1 ? m_b : m_r;
  shown[hidden]->SetCaption("?");
  Option(slot)->SetCaption(std::to_string(m_answer));
  // Decoys come from the operands' own range, each new to this question and never the answer.
  const int hi = m_op < 2 ? 50 : 9;
  int used[4];
  int count = 0;
  for (int i = 0; i < 5; ++i) {
    if (i == slot) continue;
    int v;
    bool taken;
    // Draws again until the value is new. This ends because even the small range has 8 values, and
    // at most 4 are barred: the answer and three earlier decoys.
    do {
      v = 1 + m_random.Random(hi - 1);
      taken = v == m_answer;
      for (int k = 0; k < count; ++k) taken = taken || used[k] == v;
    } while (taken);
    used[count++] = v;
    Option(i)->SetCaption(std::to_string(v));
  }
  EndFormUpdate();
}

// Right or wrong, the answer counts as an attempt and brings the next question; there is no second
// try.
void TfrmJuego::CheckAnswer(int v) {
  if (v == m_answer) ++m_hits;
  ++m_attempts;
  ShowCounts();
  NewQuestion();
}

void TfrmJuego::ShowCounts() {
  n_aciertos->SetCaption(std::to_string(m_hits));
  n_intentos->SetCaption(std::to_string(m_attempts));
}

// The caption is the only carrier of the chosen value, so option captions must stay plain numbers.
void TfrmJuego::OptionClick(TObject* Sender) {
  if (auto* b = dynamic_cast<TKestoImageButton*>(Sender)) CheckAnswer(CaptionValue(b->Caption()));
}
void TfrmJuego::Opcion1Click(TObject* Sender) { OptionClick(Sender); }
void TfrmJuego::Opcion2Click(TObject* Sender) { OptionClick(Sender); }
void TfrmJuego::Opcion3Click(TObject* Sender) { OptionClick(Sender); }
void TfrmJuego::Opcion4Click(TObject* Sender) { OptionClick(Sender); }
void TfrmJuego::Opcion5Click(TObject* Sender) { OptionClick(Sender); }

void TfrmJuego::vsFondoRedraw(TObject*, TKestoBitmap& Bitmap) { PaintiOSElement(Bitmap, 2); }
void TfrmJuego::vsBarraEcuacionRedraw(TObject*, TKestoBitmap& Bitmap) { PaintiOSElement(Bitmap, 0); }
void TfrmJuego::vsBarraOpcionesRedraw(TObject*, TKestoBitmap& Bitmap) { PaintiOSToolBarBackground(Bitmap, false); }

} // namespace kesto
