/*
 * Gives each window mode a fixed set of view settings and a default source file name. modeView()
 * returns a default ModeView, with known false, for every mode it does not list.
 */
#include "engine/ModeTable.h"

namespace kelvano {

ModeView modeView(int mode) {
    using Box = ModeView::Box;
    using BoxCaption = ModeView::BoxCaption;
    using Caption = ModeView::Caption;
    // Modes not listed below keep this default, with known false, so the caller leaves its views
    // as they are.
    ModeView v;
    switch (mode) {
        case 1:
        case 2:
            // NurText and Rtf: picture and text window, box unticked and captioned for the HTML
            // window.
            v = {true, true, false, false, false, BoxCaption::HtmlWindow, Box::Unticked, Caption::DateMorandel,
                 false, true};
            break;
        case 3:
            // Html: the browser shows, the box is ticked and the browser items appear.
            v = {true, false, true, false, false, BoxCaption::HtmlWindow, Box::Ticked, Caption::DateMorandel,
                 true, true};
            break;
        case 4:
            // Dia: Image2 with the stop caption on the box, whose tick is left alone.
            v = {true, false, false, true, false, BoxCaption::Stop, Box::Unchanged, Caption::Product, false, false};
            break;
        case 5:
            // DiaMitText adds the labels to Image2 and leaves both the box caption and its tick
            // unchanged.
            v = {true, false, false, true, true, BoxCaption::Unchanged, Box::Unchanged, Caption::Product, false,
                 false};
            break;
        case 30:
            // ExportSeite looks like Html but uses the date-and-product caption and is not a text
            // window, so it has no default file.
            v = {true, false, true, false, false, BoxCaption::HtmlWindow, Box::Ticked, Caption::DateProduct, true,
                 false};
            break;
        default: break;
    }
    return v;
}

QString htmlWindowBoxCaption() { return QStringLiteral("HTML-&Fenster"); }
QString stopBoxCaption() { return QStringLiteral("| | &Stopp"); }

QString defaultSourceName(int mode) {
    switch (mode) {
        case 1: return QStringLiteral("TIPP_DES_TAGES.TXT");
        case 2: return QStringLiteral("TIPP_DES_TAGES.RTF");
        case 3: return QStringLiteral("TIPP_DES_TAGES.HTM");
        // Only the three text-window modes have a default source.
        default: return QString();
    }
}

}  // namespace kelvano
