#pragma once
// Printing a picture of the window: the printer dialog, then the picture scaled to the page with
// its proportions kept. Built into the plugin libkelvano_print.so, which the dialogs seam reaches on
// first use, so that no start maps Qt's print support; and into a static library for the tests.

#include <QPixmap>

class QPrinter;
class QWidget;

namespace kelvano {

// Paints the picture onto one page of an already set-up printer; false when nothing was printed.
bool printPicture(const QPixmap& picture, QPrinter& printer);

}  // namespace kelvano

// The plugin's entry point: asks for the printer and prints; *printed is false when cancelled.
extern "C" Q_DECL_EXPORT void kelvano_print_picture(const QPixmap& picture, QWidget* parent, bool* printed);
