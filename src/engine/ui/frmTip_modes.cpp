// Window modes: which views and buttons each mode shows.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::Fensterinhalt() {}
void frmTip::MenüleisteHTML() {}
void frmTip::mnuFensterUmschaltenNurText_Click() {}
void frmTip::mnuFensterUmschaltenRTFText_Click() {}
void frmTip::mnuFensterUmschaltenHTMLText_Click() {}
void frmTip::chkLoadTipsAtStartup_Click() {}

void frmTip::connectModeCommands() {
    connect(mnu(QStringLiteral("mnuFensterUmschaltenNurText")), &QAction::triggered, this, [this] { mnuFensterUmschaltenNurText_Click(); });
    connect(mnu(QStringLiteral("mnuFensterUmschaltenRTFText")), &QAction::triggered, this, [this] { mnuFensterUmschaltenRTFText_Click(); });
    connect(mnu(QStringLiteral("mnuFensterUmschaltenHTMLText")), &QAction::triggered, this, [this] { mnuFensterUmschaltenHTMLText_Click(); });
}

}  // namespace kelvano
