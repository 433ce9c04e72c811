#pragma once
// Drawing Windows metafiles with libwmf and Qt's SVG renderer. Built into the plugin
// libkelvano_metafile.so, which slides::renderMetafile() reaches on first use, so that no start
// maps libwmf and Qt SVG.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace kelvano::slides {

QImage drawMetafile(const QByteArray& bytes, const QSize& wanted, QString* failure);

}  // namespace kelvano::slides

// The plugin's entry point (results through pointers: C linkage returns no C++ objects).
extern "C" Q_DECL_EXPORT void kelvano_render_metafile(const QByteArray& bytes, const QSize& wanted, QString* failure,
                                                      QImage* image);
