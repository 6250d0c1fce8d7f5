/*
 * Holds the table of showcase windows and looks them up by name. Each entry pairs a name with two
 * functions generated for one global form pointer: one creates the form into that pointer, the
 * other reads it. Callers walk the table to create the windows, after which FindShowcaseForm can
 * return them.
 */
#include "showcase/showcase_forms.h"

#include "pack/KestoPackClasses.h"
#include "platform/forms/application.h"
#include "platform/core/object.h"
#include "showcase/uflashplayersetup.h"
#include "showcase/uglassmenu.h"
#include "showcase/umathgame.h"
#include "showcase/umetroui.h"
#include "showcase/unice.h"
#include "showcase/uribbon.h"
#include "showcase/uwin7toolbar.h"
#include "showcase/uallofthem.h"
#include "showcase/uanim.h"
#include "showcase/uioselements.h"
#include "showcase/ukestoimagebuttontest.h"

namespace kesto {
namespace {

// The global pointer is itself a template argument, so each instance is a plain function that fits
// the table without captured state.
template <class T, T*& Ref>
TCustomForm* CreateInto() {
  Application.CreateForm(Ref);
  return Ref;
}
// Reads the pointer when called, not when the table is built, so a form created later is still
// found.
template <class T, T*& Ref>
TCustomForm* InstanceOf() {
  return Ref;
}
template <class T, T*& Ref>
constexpr TShowcaseFormInfo Entry(const char* name, bool afterScaling = false) {
  return {name, &CreateInto<T, Ref>, &InstanceOf<T, Ref>, afterScaling};
}

constexpr TShowcaseFormInfo kForms[] = {
    Entry<TfrmFlashPlayerSetup, frmFlashPlayerSetup>("frmFlashPlayerSetup"),
    Entry<TfrmWin7ToolBar, frmWin7ToolBar>("frmWin7ToolBar"),
    Entry<TfrmRibbon, frmRibbon>("frmRibbon"),
    Entry<TfrmMetroUI, frmMetroUI>("frmMetroUI"),
    Entry<TfrmGlassMenu, frmGlassMenu>("frmGlassMenu"),
    Entry<TfrmJuego, frmJuego>("frmJuego"),
    Entry<TfrmNice, frmNice>("frmNice"),
    Entry<TfrmiOSElements, frmiOSElements>("frmiOSElements"),
    Entry<TfrmAnimation, frmAnimation>("frmAnimation"),
    Entry<TfrmAllOfThem, frmAllOfThem>("frmAllOfThem"),
    Entry<Tfrmibtest, frmibtest>("frmibtest", true),
};

} // namespace

std::span<const TShowcaseFormInfo> ShowcaseForms() { return kForms; }

TCustomForm* FindShowcaseForm(std::string_view name) {
  // Null can mean two things: no entry has this name, or the entry's window has not been created.
  for (const auto& f : kForms)
    if (SameText(f.Name, name)) return f.Instance();
  return nullptr;
}

void RegisterShowcaseClasses() { RegisterPackClasses(); }

} // namespace kesto
