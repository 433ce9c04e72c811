// Window designs, hover pictures and the design commands.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::FensterDesign() {}
void frmTip::Nullschalter() {}

void frmTip::connectDesignCommands() {
    connect(mnu(QStringLiteral("mnuInfo")), &QAction::triggered, this, [this] { mnuInfo_Click(); });
    connect(mnu(QStringLiteral("mnuDesignEditor")), &QAction::triggered, this, [this] { mnuInfo_Click(); });
}

}  // namespace kelvano
