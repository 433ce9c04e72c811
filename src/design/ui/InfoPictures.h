#pragma once
// The designer window's two symbols: a small monitor (margins small / large) and the strip switch
// (buttons below / above).

#include <QPixmap>

namespace kelvano {

QPixmap monitorPicture();
QPixmap stripSwitchPicture();

}  // namespace kelvano
