#pragma once
// The texts of the status line under a page and of the window caption.

#include <QDate>
#include <QLocale>
#include <QString>

#include <cstdint>

namespace kelvano {

// Plain decimal number without leading zeros or blanks ("10", "2.5", "-2").
QString numberText(double value);

// " Nur-Text", " RTF-Text", " HTML-Text ", " Dia -Text"; empty for other modes.
QString kindLabel(int mode);

// ", <", ", >", ", <Nä>" for 1, 2, 3; nothing for 0; any other value the number itself.
QString directionMark(double direction);

struct StatusInput {
    QString buch;             // full path of the source
    bool buchExists = false;  // it names an existing file
    int mode = 0;
    QString kindLabel;
    double zoom = 0;
    double sekunden = 0;    // "Sekunden"
    double startdatei = 0;  // "Startdatei Ein/Aus"
    double direction = 0;   // "<>NächsteSeite"
    QString mark;           // line mark (slides with text) or stationery mark (HTML window)
    int tippIndex = 0;
    int diaIndex = 0;
    int count = 0;
    bool quick = false;  // StartTipp clear
};

struct StatusTexts {
    QString panel1;
    QString toolTip;
    QString panel2;
    bool notFound = false;  // panel 1 shows the question-mark picture
};

StatusTexts statusTexts(const StatusInput& in);

// ",  Zeile:" position "/" count: the line mark of the slide window with text.
QString lineMark(int position, int count);

// The caption of the text windows: the word, five blanks, the date as abbreviated weekday and
// dd.mm.yyyy in the given locale, and " n.Chr.".
QString dateCaption(const QString& word, const QDate& date, const QLocale& locale = QLocale());

// The slider holds an int; byte counts beyond that are shown in steps of `divisor` bytes.
class ProgressScale {
public:
    explicit ProgressScale(std::int64_t total);
    int maximum() const { return m_maximum; }
    int value(std::int64_t position) const;

private:
    std::int64_t m_divisor = 1;
    int m_maximum = 0;
};

}  // namespace kelvano
