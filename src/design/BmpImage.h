#pragma once
// A direct reader for the uncompressed BMP files the program carries. Qt's general image reader
// probes formats and reads pixel by pixel; the design bitmaps are read at every start, so their
// rows are copied straight into an image instead.

#include <QByteArrayView>
#include <QImage>

namespace kelvano {

// An uncompressed (BI_RGB) BMP of 8 bits with palette or of 24 bits, bottom-up or top-down.
// A null image for anything else or for damaged data; callers fall back to Qt's reader then.
QImage decodeUncompressedBmp(QByteArrayView file);

}  // namespace kelvano
