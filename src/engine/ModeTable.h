#pragma once
// Which views, check box state, caption and browser items each window mode shows.

#include <QString>

namespace kelvano {

struct ModeView {
    enum class Box { Unchanged, Unticked, Ticked };
    enum class BoxCaption { Unchanged, HtmlWindow, Stop };
    enum class Caption { DateMorandel, DateProduct, Product };

    bool known = false;  // other values leave the views as they are
    bool picture1 = false;
    bool webBrowser = false;
    bool image2 = false;
    bool labels = false;
    BoxCaption boxCaption = BoxCaption::Unchanged;
    Box box = Box::Unchanged;
    Caption caption = Caption::Product;
    bool browserItems = false;
    bool textWindow = false;  // a missing source falls back to the mode's default file
};

ModeView modeView(int mode);

// "HTML-&Fenster" and the stop caption "| | &Stopp".
QString htmlWindowBoxCaption();
QString stopBoxCaption();
// "TIPP_DES_TAGES.TXT", ".RTF", ".HTM" for modes 1, 2, 3; empty otherwise.
QString defaultSourceName(int mode);

}  // namespace kelvano
