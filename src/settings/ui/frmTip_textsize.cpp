// Text size commands and the settings listing and reset.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::mnuTextgrößer_Click() {}
void frmTip::mnuTextkleiner_Click() {}
void frmTip::mnuTextStandard_Click() {}
void frmTip::mnuStandardeinstellungen_Click() {}

void frmTip::connectTextSizeCommands() {
    connect(mnu(QStringLiteral("mnuTextgrößer")), &QAction::triggered, this, [this] { mnuTextgrößer_Click(); });
    connect(mnu(QStringLiteral("mnuTextkleiner")), &QAction::triggered, this, [this] { mnuTextkleiner_Click(); });
    connect(mnu(QStringLiteral("mnuTextStandard")), &QAction::triggered, this, [this] { mnuTextStandard_Click(); });
    connect(mnu(QStringLiteral("mnuStandardeinstellungen")), &QAction::triggered, this, [this] { mnuStandardeinstellungen_Click(); });
}

}  // namespace kelvano
