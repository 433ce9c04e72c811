// Help (F1) in the main window.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::mnuHilfe2_Click() {}

}  // namespace kelvano
