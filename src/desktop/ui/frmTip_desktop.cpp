// Music and shortcut commands of the main window, and the wiring of the desktop commands.
#include "engine/ui/frmTip.h"
#include "desktop/ui/ModuleSymbol.h"

namespace kelvano {

void frmTip::MusikEinAus() {}
void frmTip::Musikdatei() {}
void frmTip::musicAtStart() {}
void frmTip::Note_Click() {}
void frmTip::NoteA_Click() {}

void frmTip::connectDesktopCommands() {
    connect(mnu(QStringLiteral("mnuMusikEinAus")), &QAction::triggered, this, [this] { MusikEinAus(); });
    connect(mnu(QStringLiteral("mnuMusikDatei")), &QAction::triggered, this, [this] { Musikdatei(); });
    connect(mnu(QStringLiteral("mnuHilfe2")), &QAction::triggered, this, [this] { mnuHilfe2_Click(); });
    connect(mnu(QStringLiteral("mnuEntpacken")), &QAction::triggered, this, [this] { mnuEntpacken_Click(); });
    connect(mnu(QStringLiteral("mnuSymbolDesktop")), &QAction::triggered, this, [this] { ModuleSymbol::SymbolDesktop(*this); ModuleSymbol::Symbolchecken(*this); });
    connect(mnu(QStringLiteral("mnuSymbolAutostart")), &QAction::triggered, this, [this] { ModuleSymbol::SymbolAutostart(*this); ModuleSymbol::Symbolchecken(*this); });
}

}  // namespace kelvano
