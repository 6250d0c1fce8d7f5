#pragma once
// The tile windows name their ten tiles alike; one place binds them.
#include "platform/stream/form_bindings.h"

namespace kesto {

template <class F>
TFormBindings& BindTiles(TFormBindings& b, F& f) {
  return b.Bind("btn1", f.btn1)
      .Bind("btn2", f.btn2)
      .Bind("btn3", f.btn3)
      .Bind("btn4", f.btn4)
      .Bind("btn5", f.btn5)
      .Bind("btn6", f.btn6)
      .Bind("btn7", f.btn7)
      .Bind("btn8", f.btn8)
      .Bind("btn9", f.btn9)
      .Bind("btn10", f.btn10);
}

} // namespace kesto
