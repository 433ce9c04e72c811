#pragma once
// A top-level window's rectangle in twips as the program counts it (the frame's corner and outer
// size), kept inside the screen's free area, and the rectangle saved for later starts.

#include "design/Layout.h"

#include <QRect>

class QWidget;

namespace kelvano {

class SettingsStore;

TwipsRect outerTwips(const QWidget& window);
void setOuterTwips(QWidget& window, const TwipsRect& r);
// The screen the window is on, without the desktop's panels.
QRect availableArea(const QWidget& window);
TwipsRect insideScreen(const QWidget& window, TwipsRect r);
// The rectangle saved by "&Fensterposition für Neustarts gespeichert": its size is the inner one,
// so the window's frame is added back.
TwipsRect savedOuterTwips(const QWidget& window, const SettingsStore& settings);
// What saving a window's position writes: corner, inner width and height.
SavedPosition positionOf(const QWidget& window);

}  // namespace kelvano
