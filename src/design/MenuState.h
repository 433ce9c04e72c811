#pragma once
// What the menu state derives from the settings, as data: the items it clears and the items that
// carry the mark of a value.

#include <QList>
#include <QString>
#include <QStringView>

#include <array>

namespace kelvano {

// The items whose check marks are removed first, in this order.
inline constexpr std::array<QStringView, 20> kMarksCleared{u"mnuBildübergang5",
                                                           u"mnuBildübergang6",
                                                           u"mnuBildübergang12",
                                                           u"mnuBildübergang23",
                                                           u"mnuBriefpapierwechselautom",
                                                           u"mnuStartdateiEinAus",
                                                           u"mnuRekorder1",
                                                           u"mnuRekorder2",
                                                           u"mnuRekorder3",
                                                           u"mnuMusikEinAus",
                                                           u"mnuGrau",
                                                           u"mnuGrauWin",
                                                           u"mnuGrau2",
                                                           u"mnuGelb",
                                                           u"mnuRosa",
                                                           u"mnuBlau",
                                                           u"mnuHolzrahmen",
                                                           u"mnuGrauFlach",
                                                           u"mnuMonitor",
                                                           u"mnuSchalterFront"};

// The seconds items of the menu and of the status-bar pop-up, cleared before the current one is
// marked.
inline constexpr std::array<QStringView, 15> kSecondsItems{
    u"mnuHTMLSekunden0",  u"mnuPSekunden0",     u"mnuHTMLSekunden1",  u"mnuPSekunden1",
    u"mnuHTMLSekunden5",  u"mnuPSekunden5",     u"mnuHTMLSekunden7",  u"mnuPSekunden7",
    u"mnuHTMLSekunden10", u"mnuPSekundenX",     u"mnuHTMLSekunden15", u"mnuHTMLSekunden20",
    u"mnuHTMLSekunden30", u"mnuHTMLSekunden60", u"mnuHTMLSekunden180"};

// The pop-up's extra item, shown for more than 7 seconds.
inline constexpr QStringView kSecondsExtraItem = u"mnuPSekundenX";

// The fixed items marked for a number of seconds: both "ohne" items for 0 and below, the pair of
// menu and pop-up item for 1, 5 and 7, the menu item alone for 10 to 180; none for other numbers.
QList<QStringView> secondsMarks(int seconds);
// The caption of the pop-up's extra item ("8 Sek.").
QString secondsExtraCaption(int seconds);
// The next-page item marked for the setting "<>NächsteSeite"; empty when none matches.
QStringView rekorderItem(double direction);
// The picture-transition item marked for the setting "Bildübergang"; empty when none matches.
QStringView transitionItem(double transition);

}  // namespace kelvano
