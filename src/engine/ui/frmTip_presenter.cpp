// The page presenter Tipp.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::Tipp() {}

}  // namespace kelvano
