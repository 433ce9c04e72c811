// Copying, the mail page and the picture program.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::mnuKopieren_Click() {}
void frmTip::mnuEMail_Click() {}
void frmTip::mnuBildbearbeiten_Click() {}
void frmTip::Bildprogramm() {}
void frmTip::MailBild() {}

}  // namespace kelvano
