// The HTML album and slide-show export.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::mnuExport_Click() {}

}  // namespace kelvano
