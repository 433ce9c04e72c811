// The HTML window's part of Tipp: the page set into its document.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::TippHTML() {}

}  // namespace kelvano
