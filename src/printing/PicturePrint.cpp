/*
 * Scales a pixmap into the printer painter's viewport, keeping its aspect ratio and anchoring it
 * top-left. The print dialog is wrapped around this for the exported C entry point.
 */
#include "printing/PicturePrint.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace kelvano {

bool printPicture(const QPixmap& picture, QPrinter& printer) {
    QPainter painter;
    if (picture.isNull() || !painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    // For example, a 400×300 picture on a 4000×5000 page becomes 4000×3000.
    const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(page.topLeft(), size), picture);
    return painter.end();
}

}  // namespace kelvano

void kelvano_print_picture(const QPixmap& picture, QWidget* parent, bool* printed) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    *printed = dialog.exec() == QDialog::Accepted && kelvano::printPicture(picture, printer);
}
