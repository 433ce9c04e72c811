#pragma once
// F1 in either window: the help page in the window's HTML view, or the built-in help text in its
// text view when the page is missing. Each window passes its own controls.

class QWidget;

namespace kelvano {

class HtmlViewHost;
class RichTextView;
class StatusPanel;
class frmTip;

struct HelpControls {
    QWidget* Image2;
    QWidget* Picture1;
    HtmlViewHost* WebBrowser1;
    RichTextView* Text1;
    StatusPanel* panel1;
};

// Shows the help and stops the main window's timer.
void showHelp(frmTip& main, const HelpControls& on);

}  // namespace kelvano
