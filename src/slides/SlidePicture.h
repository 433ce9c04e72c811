#pragma once
// Loading a slide picture (JPEG, BMP, WMF, and whatever else Qt reads) and fitting it to the view.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringView>

namespace kelvano::slides {

struct LoadedPicture {
    QImage image;
    QString failure;  // empty when the picture was read; else a short German description
    bool ok() const { return failure.isEmpty(); }
};

// Reads the picture at `path`, turned upright by its EXIF orientation. With a valid `wanted` size a
// large picture is decoded at no more than it takes to cover that size.
LoadedPicture loadPicture(const QString& path, const QSize& wanted = {});

// The centred part of a picture that has the proportions of `area`: scaled to the area it covers it
// without distortion, and what overhangs is cut off.
QRect coverCrop(const QSize& picture, const QSize& area);

// A Windows metafile (placeable or plain) by its first bytes.
bool isMetafile(QByteArrayView head);
// Renders a metafile's bytes; a null image when they cannot be drawn.
QImage renderMetafile(const QByteArray& bytes, const QSize& wanted, QString* failure);

// Descriptions appended after the failure text of the presenter.
inline constexpr QStringView FehltText = u" Die Datei ist nicht vorhanden.";
inline constexpr QStringView NichtLesbarText = u" Die Datei kann nicht gelesen werden.";
inline constexpr QStringView KeinBildText = u" Die Datei ist kein lesbares Bild.";
inline constexpr QStringView ListeLeerText = u" Die Bilderliste ist leer.";

}  // namespace kelvano::slides
