/*
 * Small functions behind the designer window: stepping design numbers, cycling frames, flipping
 * switch values, building lists of setting writes, naming button pictures, choosing a caption
 * colour and mapping keys to commands.
 */
#include "design/Designer.h"

#include "design/BitmapCatalogue.h"
#include "engine/StatusLine.h"
#include "settings/SettingsStore.h"

#include <QColor>

namespace kelvano::designer {

int stripNext(QStringView design) {
    const int n = roundHalfEven(leadingNumber(design));
    // 8 gives 9 and 9 or more gives 1.
    return n < 9 ? n + 1 : 1;
}

double stepped(QStringView design, int by) {
    const double n = leadingNumber(design) + by;
    // 8 stepped by 1 gives 9 and so 1; 1 stepped by -1 gives 0 and so 1.
    return n <= 0 || n > 8 ? 1 : n;
}

// Truncates: 0.5 gives 5.
int drawn(double r) { return static_cast<int>(8.0 * r + 1.0); }

QStringList frameCycle() {
    // "0" comes first, so the cycle has eleven values and the last frame wraps to "0".
    QStringList cycle{QStringLiteral("0")};
    for (const FrameRow& row : kFrames) cycle.append(row.background.toString());
    return cycle;
}

std::optional<QString> nextFrame(QStringView frame) {
    static const QStringList cycle = frameCycle();
    // Frames are bitmap names, which the catalogue finds in any case, so the cycle does too.
    for (qsizetype i = 0; i < cycle.size(); ++i)
        if (frame.compare(cycle[i], Qt::CaseInsensitive) == 0) return cycle[(i + 1) % cycle.size()];
    return std::nullopt;
}

// Only a value reading as 1 becomes "0"; flippedFromOn turns any positive value into "0".
QString flippedFromOne(QStringView value) { return QString::fromLatin1(leadingNumber(value) == 1 ? "0" : "1"); }

QString flippedFromOn(QStringView value) { return QString::fromLatin1(leadingNumber(value) > 0 ? "0" : "1"); }

QList<SettingWrite> exampleWrites(const ExampleRow& row) {
    return {{keys::Design, row.design.toString()},
            {keys::DesignRahmen, row.rahmen.toString()},
            {keys::MonitorDesign, row.monitor.toString()},
            {keys::SchalterFront, row.schalterFront.toString()}};
}

QList<SettingWrite> standardWrites() {
    const QString zero = QStringLiteral("0");
    return {{keys::Design, QStringLiteral("3")},
            {keys::MonitorDesign, zero},
            {keys::DesignRahmen, zero},
            {keys::SchalterFront, zero}};
}

// Design, monitor and switch values are normalised through leadingNumber; the frame and slider are
// restored verbatim.
QList<SettingWrite> restoreWrites(const OpeningValues& v) {
    auto number = [](const QString& text) { return numberText(leadingNumber(text)); };
    return {{keys::Design, number(v.design)},
            {keys::MonitorDesign, number(v.monitor)},
            {keys::DesignRahmen, v.rahmen},
            {keys::SchalterFront, number(v.schalterFront)},
            {keys::Schieberegler, v.schieberegler}};
}

QStringList buttonPictureNames(int design) {
    const DesignRow* row = designRow(design);
    // An unknown design gives an empty set name, so the names are the bare suffixes.
    const QStringView set = row ? row->buttonSet : QStringView();
    QStringList names;
    for (QStringView suffix : kButtonSuffixes) names.append(buttonBitmapName(set, suffix));
    return names;
}

QRgb captionColourOn(QRgb back) {
    // Weighted brightness: blue (0,0,255) gives about 29 and a white caption; yellow (233,233,0)
    // about 206 and black.
    const double luminance = 0.299 * qRed(back) + 0.587 * qGreen(back) + 0.114 * qBlue(back);
    return luminance < 110 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
}

Key keyCommand(int key, Qt::KeyboardModifiers modifiers) {
    // Only Shift, Control and Alt count; Alt+N is Random only when Alt is the sole one held, so
    // Shift+Alt+N gives None.
    const auto chord = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Down: return Key::Previous;
        case Qt::Key_Right:
        case Qt::Key_Up: return Key::Next;
        case Qt::Key_Space:
        case Qt::Key_Pause:
        case Qt::Key_Escape: return Key::Cancel;
        case Qt::Key_Minus: return Key::Smaller;
        case Qt::Key_Plus: return Key::Larger;
        case Qt::Key_N: return chord == Qt::AltModifier ? Key::Random : Key::None;
        default: return Key::None;
    }
}

}  // namespace kelvano::designer
