/*
 * Maps the "Design" setting to a number and a kDesigns row; "9" or "0" give design 3, and "2.5"
 * rounds half to even to 2.
 */
#include "design/DesignTable.h"

#include "settings/SettingsStore.h"

namespace kelvano {

int designNumber(QStringView designSetting) {
    const int n = roundHalfEven(leadingNumber(designSetting));
    if (n == 0 || n >= 9) return 3;
    return n;
}

const DesignRow* designRow(int number) {
    for (const DesignRow& row : kDesigns)
        if (row.number == number) return &row;
    return nullptr;
}

QString buttonBitmapName(QStringView buttonSet, QStringView suffix) {
    return buttonSet.toString() + suffix.toString();
}

bool designApplied(QStringView mark) { return leadingNumber(mark) == 1; }

QString designErrorText(int design) { return QStringLiteral(" FEHLER [Design %1]").arg(design); }

}  // namespace kelvano
