#pragma once
// Pictures of the window that are not design bitmaps: the light bulb in Picture1 and the icon.

#include <QIcon>
#include <QPixmap>

namespace kelvano {

QPixmap lightBulbPicture();
QIcon programIcon();

}  // namespace kelvano
