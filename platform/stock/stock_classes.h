#pragma once
// The stock controls, dialogs and menus register themselves with the class registry here (the
// registry calls it once, after the layer's control classes).
namespace kesto {
void RegisterStockClasses();
}
