#include "desktop/ui/ModuleSymbol.h"

#include "engine/ui/frmTip.h"

namespace kelvano::ModuleSymbol {

void SymbolDesktop(frmTip&) {}
void SymbolAutostart(frmTip&) {}
void DesktopSymbolErstellen(frmTip&) {}
void AutostartSymbolErstellen(frmTip&) {}
void Symbolchecken(frmTip&) {}

}  // namespace kelvano::ModuleSymbol
