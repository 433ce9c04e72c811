// Help (F1) in the main window, and the help step both windows share.
#include "desktop/ui/Help.h"

#include "desktop/HelpTexts.h"
#include "engine/ui/frmTip.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/HtmlViewHost.h"

#include <QFileInfo>

namespace kelvano {

// Shows the help file in the web view when ProgramFolder::readPath gives an existing file.
// Otherwise it shows the picture and a fallback text in the help font size, and the status panel
// gets the path plus the not-found suffix. In both cases Image2 is hidden and the main window's
// Timer1 is stopped last.
void showHelp(frmTip& main, const HelpControls& on) {
    const QString path = ProgramFolder::readPath(help::HelpFileName.toString());
    on.Image2->hide();
    if (QFileInfo(path).isFile()) {
        on.Picture1->hide();
        on.WebBrowser1->show();
        on.WebBrowser1->Navigate(path);
        on.panel1->setText(path);
    } else {
        on.WebBrowser1->hide();
        on.Picture1->show();
        on.Text1->setPlainFont(on.Text1->plainFontName(), help::FallbackPointSize);
        on.Text1->setText(help::fallbackText(path));
        on.panel1->setText(path + help::NichtGefunden.toString());
    }
    main.Timer1->stop();
}

// Panel 1 of the status bar is the panel that receives the help file's path.
void frmTip::mnuHilfe2_Click() { showHelp(*this, {Image2, Picture1, WebBrowser1, Text1, StatusBar1->Panels(1)}); }

}  // namespace kelvano
