// HTML stationery: choice, automatic change, page transitions.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::Hintergrund() {}
void frmTip::Wechselseiteneinlesen() {}
void frmTip::wechsellöschen() {}
void frmTip::mnuHTMHintergrund_Click() {}
void frmTip::mnuHTMHintergrundStandard_Click() {}
void frmTip::mnuBriefpapierwechselautom_Click() {}
void frmTip::mnuBildübergang_Click(int) {}

void frmTip::connectStationeryCommands() {
    connect(mnu(QStringLiteral("mnuHTMHintergrund")), &QAction::triggered, this, [this] { mnuHTMHintergrund_Click(); });
    connect(mnu(QStringLiteral("mnuHTMHintergrundStandard")), &QAction::triggered, this, [this] { mnuHTMHintergrundStandard_Click(); });
    connect(mnu(QStringLiteral("mnuBriefpapierwechselautom")), &QAction::triggered, this, [this] { mnuBriefpapierwechselautom_Click(); });
    connect(mnu(QStringLiteral("mnuBildübergang23")), &QAction::triggered, this, [this] { mnuBildübergang_Click(23); });
    connect(mnu(QStringLiteral("mnuBildübergang12")), &QAction::triggered, this, [this] { mnuBildübergang_Click(12); });
    connect(mnu(QStringLiteral("mnuBildübergang6")), &QAction::triggered, this, [this] { mnuBildübergang_Click(6); });
    connect(mnu(QStringLiteral("mnuBildübergang5")), &QAction::triggered, this, [this] { mnuBildübergang_Click(5); });
    connect(mnu(QStringLiteral("mnuKopieren")), &QAction::triggered, this, [this] { mnuKopieren_Click(); });
    connect(mnu(QStringLiteral("mnuEMail")), &QAction::triggered, this, [this] { mnuEMail_Click(); });
    connect(mnu(QStringLiteral("mnuBildbearbeiten")), &QAction::triggered, this, [this] { mnuBildbearbeiten_Click(); });
}

}  // namespace kelvano
