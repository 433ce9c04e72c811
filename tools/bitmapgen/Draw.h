#pragma once
// The drawing functions of the bitmap generator, one per kind of picture.

#include <QColor>
#include <QImage>
#include <QString>

namespace bitmapgen {

// A window background of the catalogue, 500 x 600.
QImage drawBackground(const QString& name, QSize size);
// One picture of a button set ("Gelb", "Ende_"): the strip's colour around a button in its normal
// ("-") or hover ("_") look.
QImage drawButton(const QString& set, const QString& suffix, QSize size);
// "Testbild", "DIASHOW", "LED" or "Frage".
QImage drawPicture(const QString& name, QSize size);

// Down to at most 256 colours with a palette chosen for the picture (median cut).
QImage toPalette(const QImage& image);

}  // namespace bitmapgen
