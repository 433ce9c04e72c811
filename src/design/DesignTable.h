#pragma once
// The eight window designs, the separate frames and what each design or frame command writes.

#include <QRgb>
#include <QString>
#include <QStringView>

#include <array>

namespace kelvano {

struct DesignRow {
    int number;
    QStringView menuItem;
    QStringView background;
    QStringView buttonSet;
    QRgb strip;
};

inline constexpr std::array<DesignRow, 8> kDesigns{{
    {1, u"mnuGelb", u"GelbHintergrund", u"Gelb", qRgb(233, 233, 0)},
    {2, u"mnuGrau", u"Grau1Hintergrund", u"Grau1", qRgb(178, 178, 178)},
    {3, u"mnuGrauWin", u"GrauHintergrund", u"Win", qRgb(178, 178, 178)},
    {4, u"mnuGrau2", u"GrauHintergrund", u"Grau", qRgb(178, 178, 178)},
    {5, u"mnuRosa", u"RosaHintergrund", u"Rosa", qRgb(233, 178, 233)},
    {6, u"mnuBlau", u"BlauHintergrund", u"Blau", qRgb(0, 0, 255)},
    {7, u"mnuHolzrahmen", u"HolzHintergrund", u"Grau", qRgb(178, 178, 178)},
    {8, u"mnuGrauFlach", u"Grau1Hintergrund", u"Flach", qRgb(178, 178, 178)},
}};

// The design that the setting "Design" shows: its leading number rounded half to even; 1 to 8 as
// they are, 0 and 9 or more the standard design 3. A number below 0 is returned as it is and
// selects no row.
int designNumber(QStringView designSetting);
// The row of a design number, nullptr outside 1 to 8.
const DesignRow* designRow(int number);
// The picture name of a button set's picture ("Win" + "Ende_").
QString buttonBitmapName(QStringView buttonSet, QStringView suffix);
// The mark DesignGesetzt says "applied" only when it reads as the number 1.
bool designApplied(QStringView mark);

struct FrameRow {
    QStringView menuItem;
    QStringView background;  // the value stored in "Design-Rahmen"
};

// Also the order in which the designer window cycles through the frames.
inline constexpr std::array<FrameRow, 10> kFrames{{
    {u"mnuRahmenGelb", u"GelbHintergrund"},
    {u"mnuRahmenGrau1", u"Grau1Hintergrund"},
    {u"mnuRahmenGrau", u"GrauHintergrund"},
    {u"mnuRahmenRosa", u"RosaHintergrund"},
    {u"mnuRahmenBlau", u"BlauHintergrund"},
    {u"mnuRahmenRot", u"RotHintergrund"},
    {u"mnuRahmenGrün", u"GruenHintergrund"},
    {u"mnuRahmenMint", u"MintHintergrund"},
    {u"mnuRahmenHolz", u"HolzHintergrund"},
    {u"mnuRahmenHolz2", u"Holz2Hintergrund"},
}};

// What a design command writes; an empty value is not written. Written in the order of the fields.
struct DesignCommandRow {
    QStringView menuItem;
    QStringView design;
    QStringView rahmen;
    QStringView monitor;
    QStringView schalterFront;
};

inline constexpr std::array<DesignCommandRow, 8> kDesignCommands{{
    {u"mnuGelb", u"1", u"0", u"", u""},
    {u"mnuGrau", u"2", u"0", u"", u""},
    {u"mnuGrauWin", u"3", u"0", u"", u""},
    {u"mnuGrau2", u"4", u"0", u"", u""},
    {u"mnuRosa", u"5", u"0", u"", u""},
    {u"mnuBlau", u"6", u"0", u"", u""},
    {u"mnuHolzrahmen", u"7", u"0", u"1", u""},
    {u"mnuGrauFlach", u"8", u"0", u"1", u"1"},
}};

// The error text appended to status panel 1 when a picture of design d is missing.
QString designErrorText(int design);

}  // namespace kelvano
