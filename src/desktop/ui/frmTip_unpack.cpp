// "Paket entpacken": a backup copy of the program folder, then the package unpacked into it.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::mnuEntpacken_Click() {}

}  // namespace kelvano
