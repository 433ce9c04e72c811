#pragma once
// The desktop and autostart shortcuts (XDG desktop entries "Kelvano.desktop").

namespace kelvano {
class frmTip;
namespace ModuleSymbol {

void SymbolDesktop(frmTip& f);
void SymbolAutostart(frmTip& f);
void DesktopSymbolErstellen(frmTip& f);
void AutostartSymbolErstellen(frmTip& f);
void Symbolchecken(frmTip& f);

}  // namespace ModuleSymbol
}  // namespace kelvano
