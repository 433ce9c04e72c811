// The slide list, the slide presenter and the slide commands.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::Diashoweinlesen() {}
void frmTip::DiawechselLöschen() {}
void frmTip::mnuDiashow_Click() {}
void frmTip::mnuDiashowOrdner_Click() {}
void frmTip::mnuFensterumschaltenDia_Click() {}
void frmTip::mnuFensterumschaltenDiaNurText_Click() {}
void frmTip::mnuFensterumschaltenDiaRTFText_Click() {}
void frmTip::mnuDiashowschliessen_Click() {}
void frmTip::TippDia() {}

void frmTip::connectSlideCommands() {
    connect(mnu(QStringLiteral("mnuDiashow")), &QAction::triggered, this, [this] { mnuDiashow_Click(); });
    connect(mnu(QStringLiteral("mnuDiashowOrdner")), &QAction::triggered, this, [this] { mnuDiashowOrdner_Click(); });
    connect(mnu(QStringLiteral("mnuDiashowOrdner2")), &QAction::triggered, this, [this] { mnuDiashowOrdner_Click(); });
    connect(mnu(QStringLiteral("mnuFensterumschaltenDia")), &QAction::triggered, this, [this] { mnuFensterumschaltenDia_Click(); });
    connect(mnu(QStringLiteral("mnuFensterumschaltenDiaNurText")), &QAction::triggered, this, [this] { mnuFensterumschaltenDiaNurText_Click(); });
    connect(mnu(QStringLiteral("mnuDiashowNurText")), &QAction::triggered, this, [this] { mnuFensterumschaltenDiaNurText_Click(); });
    connect(mnu(QStringLiteral("mnuFensterumschaltenDiaRTFText")), &QAction::triggered, this, [this] { mnuFensterumschaltenDiaRTFText_Click(); });
    connect(mnu(QStringLiteral("mnuDiashowRTFText")), &QAction::triggered, this, [this] { mnuFensterumschaltenDiaRTFText_Click(); });
    connect(mnu(QStringLiteral("mnuDiashowschliessen")), &QAction::triggered, this, [this] { mnuDiashowschliessen_Click(); });
    connect(mnu(QStringLiteral("mnuExport")), &QAction::triggered, this, [this] { mnuExport_Click(); });
}

}  // namespace kelvano
