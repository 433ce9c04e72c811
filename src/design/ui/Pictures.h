#pragma once
// Pictures of the window that are not design bitmaps: the light bulb in Picture1 and the icon.

#include <QIcon>
#include <QPixmap>

namespace kelvano {

QPixmap lightBulbPicture();
// A bitmap of the design catalogue by name, without regard to case ("Frage", "LED", "DIASHOW", ...);
// a null pixmap when the catalogue has no such name.
QPixmap designBitmap(const QString& name);
QIcon programIcon();

}  // namespace kelvano
