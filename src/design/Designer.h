#pragma once
// What the designer window's commands write: the design cycles, the frame cycle, the switches,
// the examples, the standard design, the opening values that cancelling restores, and its keys.

#include "design/DesignTable.h"
#include "settings/Keys.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace kelvano::designer {

struct SettingWrite {
    SettingKey key;
    QString value;
};

// The click on the strip: the rounded number plus 1 while it is below 9, else 1 (so 8 goes to 9,
// which shows the standard design, and 9 back to 1).
int stripNext(QStringView design);
// Next (+1) and previous (-1): the stored number moved by one; a result of 0 or below or above 8
// becomes 1. A text that is no number counts as 0.
double stepped(QStringView design, int by);
// A design drawn from r uniform in [0, 1): 1 to 8.
int drawn(double r);

// The frame cycle: "0", then the frames in their menu order, then "0" again. An absent setting
// reads "0"; a value outside the cycle has no successor.
QStringList frameCycle();
std::optional<QString> nextFrame(QStringView frame);

// "Schalterfront" and "Monitor-Design" by a click: "0" when it reads 1, else "1".
QString flippedFromOne(QStringView value);
// "Schieberegler" by a click: "0" when it is above 0, else "1".
QString flippedFromOn(QStringView value);

struct ExampleRow {
    QStringView menuItem;
    QStringView caption;
    QStringView design;
    QStringView rahmen;
    QStringView monitor;
    QStringView schalterFront;
};

inline constexpr std::array<ExampleRow, 8> kExamples{{
    {u"mnuBeispiel1", u"Beispiel 1  Holzrahmen", u"7", u"0", u"1", u"0"},
    {u"mnuBeispiel2", u"Beispiel 2  Holzrahmen Profil", u"3", u"Holz2Hintergrund", u"1", u"0"},
    {u"mnuBeispiel3", u"Beispiel 3  Blau-Gelb", u"1", u"BlauHintergrund", u"0", u"0"},
    {u"mnuBeispiel4", u"Beispiel 4  Blau Tipp", u"6", u"BlauHintergrund", u"0", u"0"},
    {u"mnuBeispiel5", u"Beispiel 5  Monitor", u"4", u"Grau1Hintergrund", u"1", u"0"},
    {u"mnuBeispiel6", u"Beispiel 6  Gelb Post", u"1", u"GelbHintergrund", u"1", u"0"},
    {u"mnuBeispiel7", u"Beispiel 7  Rosa", u"5", u"RosaHintergrund", u"1", u"1"},
    {u"mnuBeispiel8", u"Beispiel 8  Flach", u"8", u"Grau1Hintergrund", u"1", u"1"},
}};

// An example's four values in the order they are written: design, frame, monitor, strip.
QList<SettingWrite> exampleWrites(const ExampleRow& row);
// "Standard": design 3 and every switch and the frame off. The design is stored as "0" once the
// window wears design 3.
QList<SettingWrite> standardWrites();

// The five settings as they were when the designer opened (absent keys read "0").
struct OpeningValues {
    QString design, monitor, rahmen, schalterFront, schieberegler;
};
// What cancelling writes back: the three numbers as the decimal text of their value, the frame
// and the slider switch as they were.
QList<SettingWrite> restoreWrites(const OpeningValues& v);

// The ten button pictures of a design in the order the dressing loads them (Note-, Note_, Links-,
// ... Ende_). A number outside 1 to 8 has no set, so the bare suffixes are asked for.
QStringList buttonPictureNames(int design);
// A caption colour that stays readable on a strip of the given colour.
QRgb captionColourOn(QRgb back);

enum class Key { None, Previous, Next, Cancel, Smaller, Larger, Random };
// The released key: arrows step the design, Space, Pause and Esc cancel, "-" and "+" (keypad or
// main keyboard) change the text size, Alt+N draws a design.
Key keyCommand(int key, Qt::KeyboardModifiers modifiers);

}  // namespace kelvano::designer
