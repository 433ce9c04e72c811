// Window layout, format and position.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::FensterOrdnen() {}
void frmTip::Fensterformatchecken() {}
void frmTip::FensterPosition() {}

}  // namespace kelvano
