// Opening text sources, the standard files, the example file and the start file.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::mnuÖffnen_Click() {}
void frmTip::mnuÖffnenNurText_Click() {}
void frmTip::mnuÖffnenRTFText_Click() {}
void frmTip::mnuÖffnenHTMLText_Click() {}
void frmTip::mnuBeispieltext_Click() {}
void frmTip::mnuStartdateiEinAus_Click() {}
void frmTip::mnuStartdateiwählen_Click() {}

void frmTip::connectOpeningCommands() {
    connect(mnu(QStringLiteral("mnuÖffnen")), &QAction::triggered, this, [this] { mnuÖffnen_Click(); });
    connect(mnu(QStringLiteral("mnuÖffnenNurText")), &QAction::triggered, this, [this] { mnuÖffnenNurText_Click(); });
    connect(mnu(QStringLiteral("mnuÖffnenRTFText")), &QAction::triggered, this, [this] { mnuÖffnenRTFText_Click(); });
    connect(mnu(QStringLiteral("mnuÖffnenHTMLText")), &QAction::triggered, this, [this] { mnuÖffnenHTMLText_Click(); });
    connect(mnu(QStringLiteral("mnuBeispieltext")), &QAction::triggered, this, [this] { mnuBeispieltext_Click(); });
    connect(mnu(QStringLiteral("mnuStartdateiEinAus")), &QAction::triggered, this, [this] { mnuStartdateiEinAus_Click(); });
    connect(mnu(QStringLiteral("mnuStartdateiwählen")), &QAction::triggered, this, [this] { mnuStartdateiwählen_Click(); });
}

}  // namespace kelvano
