#pragma once
// The status texts of the slide presenter.

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace kelvano::slides {

// The direction mark of the automatic advance: 0 none, 1 ", <", 2 ", >", 3 ", <Nä>", else the number.
QString directionMark(double direction);
// A setting's numeric value as the status line writes it: whole numbers without a fraction.
QString plainNumber(double value);
// Bytes / 1024 rounded to a whole number, thousands grouped as the locale groups them ("2.000").
QString kilobytes(std::int64_t bytes, const QLocale& locale);
// "rose.jpg (245 KB) Sek:5, >"
QString pictureStatus(const QString& name, std::int64_t bytes, double seconds, double direction,
                      const QLocale& locale);
// The first 45 characters of the path and "...".
QString pathToolTip(const QString& path);
// "Diashow 3/120"
QString slidePosition(int index, int count);

// Appended to panel 1 when a picture cannot be shown; a description of the cause follows it.
inline constexpr QStringView FehlerNichtGefunden = u" FEHLER. Datei nicht gefunden.";

}  // namespace kelvano::slides
