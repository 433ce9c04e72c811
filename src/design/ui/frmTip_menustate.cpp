// Menu state: every check mark, caption and the timer from the store.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::Menüchecken() {}
void frmTip::mnuInfo_Click() {}

}  // namespace kelvano
