// An hour of the installer and the animation window at 60 frames a second on the virtual clock, the
// download restarted whenever it ends and the sprites playing throughout: resident memory may not grow. Too long for the default suite; `./kesto.sh soak` runs it (CTest
// label "soak"), and under the sanitizer build LeakSanitizer checks what is left at exit.
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "showcase/uanim.h"
#include "showcase/uflashplayersetup.h"

using namespace kesto;

namespace {

long ResidentKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(Soak, DISABLED_InstallerAndAnimationRunAnHourWithoutGrowing) {
  THeadlessSession session;
  TForm* main = nullptr;
  Application.CreateForm(main);
  Application.CreateForm(frmFlashPlayerSetup);
  Application.CreateForm(frmAnimation);
  main->Show();
  frmFlashPlayerSetup->Show();
  frmAnimation->Show();
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      session->AdvanceTime(i % 3 == 2 ? 16 : 17); // 50 ms every three frames: 60 a second
      if (i % 600 == 0) {
        session->MouseMoveOver(*frmFlashPlayerSetup->btnInstall, 3 + i % 20, 5);
        if (frmFlashPlayerSetup->btnInstall->Enabled()) session->ClickControl(*frmFlashPlayerSetup->btnInstall);
      }
    }
  };
  frames(3600); // a minute to fill the caches
  const long before = ResidentKb();
  frames(216000);
  const long after = ResidentKb();
  std::printf("soak: resident %ld KB before, %ld KB after 216000 frames\n", before, after);
  EXPECT_LT(after - before, 1024);
}

} // namespace
