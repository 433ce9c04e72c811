// Web browsing in the HTML window: the browser menu items and completed navigations.
#include "engine/ui/frmTip.h"

namespace kelvano {

void frmTip::WebBrowser1_NavigateComplete(const QString&) {}

void frmTip::connectBrowsingCommands() {}

}  // namespace kelvano
