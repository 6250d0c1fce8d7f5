// The toolbar as a designed-window class: the properties and events a window file can set on it.
#include <gtest/gtest.h>

#include "pack/KestoPackClasses.h"
#include "platform/stream/class_registry.h"

namespace kesto {
namespace {

TEST(ToolBarClass, WindowFilesReachItsPropertiesAndEvents) {
  RegisterPackClasses();
  const TClassInfo* info = TClassRegistry::Global().Find("TKestoWin7ToolBar");
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->InheritsFrom("TCustomKestoWin7ToolBar"));
  EXPECT_TRUE(info->InheritsFrom("TCustomKestoVirtualScreen"));
  for (const char* name :
       {"Style",        "OnRedraw",       "Align",       "Anchors",      "AutoSize",    "BorderSpacing",
        "BorderWidth",  "BorderStyle",    "Caption",     "ClientHeight", "ClientWidth", "Constraints",
        "Enabled",      "ParentShowHint", "PopupMenu",   "ShowHint",     "TabOrder",    "TabStop",
        "Visible",      "OnClick",        "OnDblClick",  "OnEnter",      "OnExit",      "OnMouseDown",
        "OnMouseEnter", "OnMouseLeave",   "OnMouseMove", "OnMouseUp",    "OnResize"})
    EXPECT_NE(info->FindProperty(name), nullptr) << name;
  // The style is written whatever its value, so a loaded bar always knows its look.
  const TPropertyInfo* style = info->FindProperty("style");
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->name, "Style");
  EXPECT_FALSE(style->storedDefault.has_value());
}

} // namespace
} // namespace kesto
