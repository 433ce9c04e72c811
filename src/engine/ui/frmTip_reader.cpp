// The text source reader: einlesen, LoadTips, the refresh command.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::einlesen() {}
void frmTip::LoadTips() {}
void frmTip::TippsLöschen() {}
void frmTip::mnuAktualisieren_Click() {}

void frmTip::connectReaderCommands() {
    connect(mnu(QStringLiteral("mnuAktualisieren")), &QAction::triggered, this, [this] { mnuAktualisieren_Click(); });
}

}  // namespace kelvano
