// The arithmetic quiz on its own, played through clicks on the headless backend with its generator
// seeded, so every question is reproducible.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "platform/stock/label.h"
#include "showcase/umathgame.h"

using namespace kesto;

namespace {

// Plays the timed quiz through clicks and simulated time, checking its layout, scoring, clock,
// question rules and behaviour on closing. Tests pick a right or wrong option by comparing
// captions with Answer(), click it, and move the clock with AdvanceTime. The summary box holds up
// the code that opened it until it is closed, so its reader has to be scheduled before the clock
// reaches the last tick. PlayOut wraps that sequence for a game that has just been started.
struct MathGame : ::testing::Test {
  MathGame() {
    Application.CreateForm(main);
    Application.CreateForm(frmJuego);
    // Seeded before Show, because showing the window already draws a question from this generator.
    W().RandomGenerator().SetSeed(12345);
    main->Show();
    W().Show();
    Application.ProcessMessages();
  }
  TfrmJuego& W() { return *frmJuego; }
  THeadlessBackend& B() { return session.Backend(); }
  // Comparing the caption test with `right` lets one loop find either kind: with answer 7, true
  // returns the option reading "7" and false the first that reads anything else. Call it again
  // after each click, since an answer replaces the question. If nothing matches, the failure is
  // recorded and option 0 is returned only to have a valid reference.
  TKestoImageButton& OptionWith(bool right) {
    for (int i = 0; i < 5; ++i)
      if ((W().Option(i)->Caption() == std::to_string(W().Answer())) == right) return *W().Option(i);
    ADD_FAILURE() << "no option is " << (right ? "right" : "wrong");
    return *W().Option(0);
  }
  // Lets the clock run out and returns the text of the box that reports the game, closing it.
  std::string PlayOut() {
    std::string text;
    // Stays at -1 until the box appears, which lets the check after 59 seconds tell "not yet
    // shown" from "shown with 0 seconds left".
    int secondsAtBox = -1;
    // Runs while the box is open inside the later AdvanceTime. A failed ASSERT here leaves only
    // this lambda, not PlayOut.
    B().Schedule([&] {
      auto* box = dynamic_cast<TForm*>(Application.InputForm());
      ASSERT_NE(box, nullptr);
      secondsAtBox = W().SecondsLeft();
      if (auto* l = dynamic_cast<TLabel*>(box->FindComponent("lblText"))) text = l->Caption();
      // Closing the box lets the blocked AdvanceTime finish; the caption must be read before this.
      B().KeyPress(*box, VK_RETURN);
    });
    // Assumes the full 60 seconds remain: 60 - 59 leaves "1", and the next second ends the game.
    // Calling PlayOut after time has passed would break the checks below.
    B().AdvanceTime(59000);
    EXPECT_EQ(secondsAtBox, -1) << "the summary came before the 60th tick";
    EXPECT_EQ(W().n_tiempo->Caption(), "1");
    B().AdvanceTime(1000);
    EXPECT_EQ(secondsAtBox, 0);
    EXPECT_EQ(W().n_tiempo->Caption(), "00");
    EXPECT_FALSE(W().temporizador->Enabled());
    return text;
  }

  THeadlessSession session;
  TForm* main{nullptr};
};

// The English texts are wider than the designed ones in the fonts found here: each still fits its label,
// and the columns stay inside the window without overlapping.
TEST_F(MathGame, CountersAndTheirTextsFitTheWindow) {
  for (TKestoLabel* label : {W().lblAciertos, W().lblIntentos, W().n_aciertos, W().n_intentos}) {
    SCOPED_TRACE(label->Name());
    EXPECT_LE(label->MeasureCaption().cx, label->Width());
    EXPECT_LE(label->Left() + label->Width(), W().ClientWidth());
  }
  // The numbers stand to the left of their texts, so a number's right edge may touch but not pass
  // the text's left edge.
  EXPECT_LE(W().n_aciertos->Left() + W().n_aciertos->Width(), W().lblAciertos->Left());
  EXPECT_LE(W().n_intentos->Left() + W().n_intentos->Width(), W().lblIntentos->Left());
}

TEST_F(MathGame, DesignedWindowTakesItsTextsAndOneLook) {
  EXPECT_EQ(W().Caption(), "Math Operations");
  EXPECT_EQ(W().btnIniciar->Caption(), "Start");
  EXPECT_EQ(W().lblAciertos->Caption(), "Hits");
  EXPECT_EQ(W().lblIntentos->Caption(), "Attempts");
  EXPECT_EQ(W().ClientRect(), Rect(0, 0, 640, 480));
  EXPECT_EQ(W().BorderStyle(), bsDialog);
  EXPECT_EQ(W().Position(), poDesktopCenter);
  EXPECT_FALSE(W().temporizador->Enabled());
  EXPECT_EQ(W().temporizador->Interval(), 1000u);
  EXPECT_EQ(W().n_tiempo->Caption(), "00");
  EXPECT_EQ(W().btnIgualdad->Caption(), "=");
  // Every image button copies the first option's look but keeps its own place and enabled state.
  for (TKestoImageButton* b : {W().btnVariable1, W().btnOperador, W().btnVariable2, W().btnIgualdad, W().btnResultado,
                               W().Opcion2, W().Opcion5, W().btnIniciar}) {
    SCOPED_TRACE(b->Name());
    EXPECT_EQ(b->Font().Height(), 25);
    EXPECT_EQ(b->Font().Color(), TColor(0x00555555));
    EXPECT_EQ(b->Shadow().Color(), clWhite);
    EXPECT_EQ(b->Shadow().OffsetY(), 2);
    EXPECT_EQ(b->BitmapOptions().BorderHeight(), 9);
    EXPECT_TRUE(b->Animation());
  }
  EXPECT_FALSE(W().btnResultado->Enabled());
  EXPECT_TRUE(W().Opcion5->Enabled());
  // Centred in the 640 wide window: (198 + 442) / 2 = 320.
  EXPECT_EQ(W().btnIniciar->BoundsRect(), Rect(198, 8, 442, 81));
  EXPECT_EQ(W().Opcion1->BoundsRect(), Rect(104, 6, 174, 67));
  EXPECT_EQ(W().Opcion1->Parent(), W().vsBarraOpciones);
  EXPECT_EQ(W().btnResultado->Parent(), W().vsBarraEcuacion);
}

TEST_F(MathGame, StartCountsDownAndSummarisesOnTheSixtiethTick) {
  B().ClickControl(*W().btnIniciar);
  EXPECT_EQ(W().n_tiempo->Caption(), "60");
  EXPECT_TRUE(W().temporizador->Enabled());
  // Steps of 1000, 999 and 1 ms show that the count drops only on whole seconds: 59, still 59,
  // then 58.
  B().AdvanceTime(1000);
  EXPECT_EQ(W().n_tiempo->Caption(), "59");
  B().AdvanceTime(999);
  EXPECT_EQ(W().n_tiempo->Caption(), "59");
  B().AdvanceTime(1);
  EXPECT_EQ(W().n_tiempo->Caption(), "58");
  // OptionWith is evaluated again for the second click, so the wrong option belongs to the
  // question that followed the first answer.
  B().ClickControl(OptionWith(true));
  B().ClickControl(OptionWith(false));
  std::string text;
  B().Schedule([&] {
    auto* box = dynamic_cast<TForm*>(Application.InputForm());
    ASSERT_NE(box, nullptr);
    text = dynamic_cast<TLabel&>(*box->FindComponent("lblText")).Caption();
    B().KeyPress(*box, VK_RETURN);
  });
  // Two seconds are already used, so 58 more reach the sixtieth tick. One hit in two attempts
  // gives 50%.
  B().AdvanceTime(58000);
  EXPECT_EQ(text, "Game Over.\n1 Hits.\n2 Attempts.\n50% Effectiveness.");
  EXPECT_EQ(W().n_tiempo->Caption(), "00");
  EXPECT_FALSE(W().temporizador->Enabled());
}

// Two hits in three attempts is 66.67%, reported as 66. The last case has no attempts at all and
// must give 0% rather than divide by zero.
TEST_F(MathGame, HitRateIsTruncatedAndZeroWithoutHits) {
  const struct {
    int hits, misses;
    const char* summary;
  } cases[] = {
      {0, 3, "Game Over.\n0 Hits.\n3 Attempts.\n0% Effectiveness."},
      {2, 1, "Game Over.\n2 Hits.\n3 Attempts.\n66% Effectiveness."},
      {0, 0, "Game Over.\n0 Hits.\n0 Attempts.\n0% Effectiveness."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.summary);
    B().ClickControl(*W().btnIniciar); // the counts start again from nothing
    for (int i = 0; i < c.hits; ++i) B().ClickControl(OptionWith(true));
    for (int i = 0; i < c.misses; ++i) B().ClickControl(OptionWith(false));
    EXPECT_EQ(W().n_aciertos->Caption(), std::to_string(c.hits));
    EXPECT_EQ(W().n_intentos->Caption(), std::to_string(c.hits + c.misses));
    // Also ends the round: the box is closed and the timer stopped before the next case presses
    // Start.
    EXPECT_EQ(PlayOut(), c.summary);
  }
}

TEST_F(MathGame, EveryQuestionHoldsItsAnswerOnceAmongFiveNumbersOfItsRange) {
  std::set<int> operators;
  // With the fixed seed these 400 questions are the same on each run, and enough of them for the
  // four operators to turn up.
  for (int q = 0; q < 400; ++q) {
    W().NewQuestion();
    const int op = W().Operator();
    operators.insert(op);
    const std::string shown[] = {W().btnVariable1->Caption(), W().btnVariable2->Caption(), W().btnResultado->Caption()};
    EXPECT_EQ(W().btnOperador->Caption(), std::string(1, "+-*/"[op]));
    // All three places start as the answer, and the visible ones are overwritten, so the place
    // showing "?" keeps it. For 3 + ? = 10 with answer 7 this gives 3, 7, 10.
    int hidden = 0, numbers[3] = {W().Answer(), W().Answer(), W().Answer()};
    for (int k = 0; k < 3; ++k) {
      if (shown[k] == "?") ++hidden;
      else numbers[k] = std::stoi(shown[k]);
    }
    ASSERT_EQ(hidden, 1);
    const int a = numbers[0], b = numbers[1], r = numbers[2];
    // Operators 0 and 1 (+ and -) draw from 1 to 49, 2 and 3 (* and /) from 1 to 8.
    const int opRange = op < 2 ? 49 : 8;
    EXPECT_GE(a, 1);
    EXPECT_GE(b, 1);
    EXPECT_LE(b, opRange);
    switch (op) {
      case 0:
        EXPECT_EQ(a + b, r);
        EXPECT_LE(a, 49);
        break;
      case 1:
        // The result has no bound of its own here, so a difference may be zero or negative.
        EXPECT_EQ(a - b, r);
        EXPECT_LE(a, 49);
        break;
      case 2:
        EXPECT_EQ(a * b, r);
        EXPECT_LE(a, 8);
        break;
      case 3:
        // Multiplying back proves the division leaves no remainder. The dividend a may therefore
        // reach 8 * 8 = 64, while r and b stay within 8.
        EXPECT_EQ(r * b, a);
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 8);
        break;
    }
    std::set<int> values;
    int right = 0;
    for (int i = 0; i < 5; ++i) {
      const int v = std::stoi(W().Option(i)->Caption());
      values.insert(v);
      // Only wrong options are held to the range; the right one may lie outside it, as 49 + 49 =
      // 98 does.
      if (v == W().Answer()) ++right;
      else {
        EXPECT_GE(v, 1) << "operator " << op;
        EXPECT_LE(v, opRange) << "operator " << op;
      }
    }
    // Five distinct values rule out a repeated wrong number as well as a second right one.
    EXPECT_EQ(values.size(), 5u);
    EXPECT_EQ(right, 1);
  }
  EXPECT_EQ(operators.size(), 4u);
}

TEST_F(MathGame, AnswersCountBeforeStartAndEachBringsANewQuestion) {
  // Taken before the click, which replaces both the question and its answer.
  const int answer = W().Answer();
  const std::string question = W().btnVariable1->Caption() + W().btnOperador->Caption() + W().btnVariable2->Caption() +
                               W().btnResultado->Caption();
  B().ClickControl(OptionWith(true));
  EXPECT_EQ(W().Hits(), 1);
  EXPECT_EQ(W().n_aciertos->Caption(), "1");
  EXPECT_EQ(W().n_intentos->Caption(), "1");
  EXPECT_FALSE(W().temporizador->Enabled());
  const std::string next = W().btnVariable1->Caption() + W().btnOperador->Caption() + W().btnVariable2->Caption() +
                           W().btnResultado->Caption();
  // A new question may repeat the old text or the old answer by chance, so a change in either is
  // enough.
  EXPECT_TRUE(next != question || W().Answer() != answer);
}

TEST_F(MathGame, ClosingStopsTheGameSilentlyAndShowingAgainAsksAFreshQuestion) {
  B().ClickControl(*W().btnIniciar);
  B().ClickControl(OptionWith(true));
  B().ClickControl(OptionWith(false));
  B().AdvanceTime(3000);
  B().CloseWindow(W());
  EXPECT_FALSE(W().Visible());
  EXPECT_FALSE(W().temporizador->Enabled());
  EXPECT_EQ(W().SecondsLeft(), 0);
  EXPECT_EQ(W().n_tiempo->Caption(), "00");
  B().AdvanceTime(120000); // no summary box: a blocking loop would throw here
  EXPECT_EQ(Application.InputForm(), nullptr);
  // Seeding with the same value before Show and again before NewQuestion makes both draw the same
  // sequence, so equal answers mean Show asked a question of its own.
  W().RandomGenerator().SetSeed(777);
  W().Show();
  const int firstAnswer = W().Answer();
  W().RandomGenerator().SetSeed(777);
  W().NewQuestion();
  EXPECT_EQ(W().Answer(), firstAnswer) << "showing the window builds a question";
  // The counts from before the close are still there: one hit in two attempts. Showing the window
  // does not clear them; pressing Start does.
  EXPECT_EQ(W().n_aciertos->Caption(), "1");
  EXPECT_EQ(W().n_intentos->Caption(), "2");
}

TEST_F(MathGame, TextsComeFromTheWindowsTable) {
  // The table is shared by the whole process, so it is copied here and put back as soon as the
  // form exists. The form takes its texts while being created, which is why restoring the table
  // does not change them.
  const TMathGameStrings saved = MathGameStrings();
  MathGameStrings() = {"Operaciones", "Fin", "Aciertos", "Intentos", "Eficacia", "Iniciar"};
  TfrmJuego* spanish = nullptr;
  Application.CreateForm(spanish);
  MathGameStrings() = saved;
  EXPECT_EQ(spanish->Caption(), "Operaciones");
  EXPECT_EQ(spanish->btnIniciar->Caption(), "Iniciar");
  EXPECT_EQ(spanish->lblIntentos->Caption(), "Intentos");
}

} // namespace
