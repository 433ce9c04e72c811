/*
 * Formats the pieces of the presenter's status line, which pictureStatus joins as name, rounded
 * kilobytes, seconds and direction mark.
 */
#include "slides/SlideStatus.h"

#include <cmath>

namespace kelvano::slides {

QString plainNumber(double value) {
    // NaN and infinities are written as "0".
    if (!std::isfinite(value)) return QStringLiteral("0");
    // Whole values below 1e15 are printed as integers, so 5.0 gives "5"; others get up to 15
    // significant digits.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}

QString directionMark(double direction) {
    if (direction == 0) return {};
    if (direction == 1) return QStringLiteral(", <");
    if (direction == 2) return QStringLiteral(", >");
    if (direction == 3) return QStringLiteral(", <Nä>");
    return plainNumber(direction);
}

QString kilobytes(std::int64_t bytes, const QLocale& locale) {
    // "##,0" rounds halves away from zero.
    const auto kb = static_cast<qlonglong>(std::llround(static_cast<double>(bytes) / 1024.0));
    QLocale grouped = locale;
    // Grouping is forced on even when the given locale omits it.
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(kb);
}

QString pictureStatus(const QString& name, std::int64_t bytes, double seconds, double direction,
                      const QLocale& locale) {
    return name + QStringLiteral(" (") + kilobytes(bytes, locale) + QStringLiteral(" KB)") + QStringLiteral(" Sek:") +
           plainNumber(seconds) + directionMark(direction);
}

// "..." is appended even when the path is shorter than 45 characters.
QString pathToolTip(const QString& path) { return path.left(45) + QStringLiteral("..."); }

QString slidePosition(int index, int count) {
    return QStringLiteral("Diashow ") + QString::number(index) + u'/' + QString::number(count);
}

}  // namespace kelvano::slides
