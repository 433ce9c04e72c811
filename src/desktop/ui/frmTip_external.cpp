// External programs and folders, printing the window, the clipboard viewer.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::connectExternalCommands() {}

}  // namespace kelvano
