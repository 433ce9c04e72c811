#pragma once
// The state of the running program, owned by the main window by value. Lists are indexed from 1
// by the program; item() and the positions below follow that count.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kelvano {

// Window modes (Fensterumstellung).
namespace mode {
constexpr int NurText = 1;
constexpr int Rtf = 2;
constexpr int Html = 3;
constexpr int Dia = 4;
constexpr int DiaMitText = 5;
constexpr int ExportSeite = 30;
constexpr int Weiter = 10;
}  // namespace mode

// The entry at a position counted from 1; empty text when out of range.
inline QString item(const QStringList& list, int position) {
    return position >= 1 && position <= list.size() ? list.at(position - 1) : QString();
}

// Brings a position into range the way the presenters do: past the end becomes 1, below 1 the last.
inline int wrapPosition(int position, int count) {
    if (position > count) return 1;
    if (position < 1) return count;
    return position;
}

// The pages of the current source by kind (filled by the reader).
struct PageLists {
    QStringList TippsNurText;
    QStringList TippsRTF;
    QStringList TippsHTML;
    QString DateiAnfang;  // head of the HTML document a page is set into
    QString DateiEnde;    // its closing part
};

// The clock's counters and the start-up phase.
struct ClockState {
    QString Uhr;               // "nn:ss" of the last second counted
    int Sekunden = 0;          // seconds counted since the last automatic step
    int Start = 0;             // start-up phase 0 -> 1 -> 2 -> 0
    QString Zeit;              // "nn:ss" used by the start-up phase
    int SekundenEinstellung = 0;
};

// Long loops: the yield counter, the Esc flag, and the guard that keeps a loop from starting
// again from inside its own yield.
struct LoopState {
    bool SearchFlag = false;
    int Zähler = 0;
    int retval = 0;
};

}  // namespace kelvano
