/*
 * Formats the status line panels, the date caption of the text windows and the slider scale for
 * large byte counts. statusTexts() builds panel 1 from the file name, kind label, zoom, seconds,
 * start-file mark, line mark and direction, and it fills panel 2 with the quick-read text, the
 * slide count or the line count, in that order of preference. ProgressScale divides byte counts so
 * that they fit the int range of a slider.
 */
#include "engine/StatusLine.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvano {

QString numberText(double value) {
    // Whole numbers below 9e15 are printed through qint64 so they carry no exponent: 10.0 gives
    // "10", while 2.5 falls through to 'g' with 15 digits and gives "2.5".
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 9e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 15);
}

QString kindLabel(int mode) {
    switch (mode) {
        case 1: return QStringLiteral(" Nur-Text");
        case 2: return QStringLiteral(" RTF-Text");
        case 3: return QStringLiteral(" HTML-Text ");
        case 5: return QStringLiteral(" Dia -Text");
        default: return QString();
    }
}

QString directionMark(double direction) {
    if (direction == 0) return QString();
    if (direction == 1) return QStringLiteral(", <");
    if (direction == 2) return QStringLiteral(", >");
    if (direction == 3) return QStringLiteral(", <N\u00E4>");
    return numberText(direction);
}

QString lineMark(int position, int count) {
    return QStringLiteral(",  Zeile:%1/%2").arg(position).arg(count);
}

StatusTexts statusTexts(const StatusInput& in) {
    StatusTexts out;
    QString seconds;
    if (in.sekunden != 0) seconds = QStringLiteral(", Sek:") + numberText(in.sekunden);
    // The start-file mark is added even when the seconds are 0, which gives ", SD" on its own.
    if (in.startdatei > 0) seconds += QStringLiteral(", SD");
    QString kind = in.kindLabel;
    out.notFound = !in.buchExists;
    if (out.notFound) kind += QStringLiteral(" Nicht gefunden!");
    out.panel1 = QFileInfo(in.buch).fileName() + QStringLiteral("    ") + kind + QStringLiteral("  Zoom:") +
                 numberText(in.zoom) + seconds + in.mark + directionMark(in.direction);
    // The tool tip always ends in "...", even for a path of 45 characters or fewer.
    out.toolTip = in.buch.left(45) + QStringLiteral("...");
    if (in.quick)
        out.panel2 = QStringLiteral("Zephrin");
    else if (in.mode == 5)
        out.panel2 = QStringLiteral("Diashow %1/%2").arg(in.diaIndex).arg(in.count);
    else
        out.panel2 = QStringLiteral("Zeile %1/%2").arg(in.tippIndex).arg(in.count);
    return out;
}

QString dateCaption(const QString& word, const QDate& date, const QLocale& locale) {
    QString day = locale.standaloneDayName(date.dayOfWeek(), QLocale::ShortFormat);
    // A trailing period on the short day name is dropped, so "Mo." becomes "Mo".
    if (day.endsWith(u'.')) day.chop(1);
    return word + QStringLiteral("     ") + day + u' ' + date.toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(" n.Chr.");
}

ProgressScale::ProgressScale(std::int64_t total) {
    constexpr std::int64_t most = std::numeric_limits<int>::max();
    total = std::max<std::int64_t>(total, 0);
    // The divisor is total / INT_MAX rounded up, so total / divisor fits an int: 5,000,000,000
    // gives 3 and a maximum of 1,666,666,666.
    if (total > most) m_divisor = (total + most - 1) / most;
    m_maximum = static_cast<int>(total / m_divisor);
}

int ProgressScale::value(std::int64_t position) const {
    // Clamping keeps a negative position, or one past the total, inside the slider's range.
    return static_cast<int>(std::clamp<std::int64_t>(position / m_divisor, 0, m_maximum));
}

}  // namespace kelvano
