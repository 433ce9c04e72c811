/*
 * Setting values are turned into the object names of menu items that should carry a check mark.
 * The names are views of string literals, so they stay valid after the call. An empty view means
 * no item matches.
 */
#include "design/MenuState.h"

namespace kelvano {

QList<QStringView> secondsMarks(int seconds) {
    // Zero and negative counts are all handled here, before the exact cases of the switch.
    if (seconds <= 0) return {u"mnuHTMLSekunden0", u"mnuPSekunden0"};
    switch (seconds) {
        case 1:
            return {u"mnuHTMLSekunden1", u"mnuPSekunden1"};
        case 5:
            return {u"mnuHTMLSekunden5", u"mnuPSekunden5"};
        case 7:
            return {u"mnuHTMLSekunden7", u"mnuPSekunden7"};
        case 10:
            return {u"mnuHTMLSekunden10"};
        case 15:
            return {u"mnuHTMLSekunden15"};
        case 20:
            return {u"mnuHTMLSekunden20"};
        case 30:
            return {u"mnuHTMLSekunden30"};
        case 60:
            return {u"mnuHTMLSekunden60"};
        case 180:
            return {u"mnuHTMLSekunden180"};
        default:
            return {};
    }
}

// No range check is made: 8 gives "8 Sek.", and 3 would give "3 Sek." as well.
QString secondsExtraCaption(int seconds) { return QString::number(seconds) + QStringLiteral(" Sek."); }

QStringView rekorderItem(double direction) {
    // These are exact comparisons, so 1.5 or 2.0001 matches no item and yields the empty view.
    if (direction == 1) return u"mnuRekorder1";
    if (direction == 2) return u"mnuRekorder2";
    if (direction == 3) return u"mnuRekorder3";
    return {};
}

QStringView transitionItem(double transition) {
    if (transition == 5) return u"mnuBildübergang5";
    if (transition == 6) return u"mnuBildübergang6";
    if (transition == 12) return u"mnuBildübergang12";
    if (transition == 23) return u"mnuBildübergang23";
    return {};
}

}  // namespace kelvano
