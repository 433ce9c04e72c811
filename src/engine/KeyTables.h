#pragma once
// What a released key means to the main window and to the text view Text1.

#include <Qt>

namespace kelvano {

enum class KeyCommand {
    None,
    Stop,      // Esc: stop a running read and the clock
    Previous,  // previous page
    Next,      // next page
    Random,    // the random command
    Smaller,   // text smaller
    Larger,    // text larger
    NextIdle,  // next page, unless an address is being typed or the clock advances by itself
};

// The main window's table: Esc, arrows, Alt+N, the keypad, "-" and "+", Space, Pause and Enter.
KeyCommand windowKeyCommand(int key, Qt::KeyboardModifiers modifiers);
// Text1's own table: arrows, Space, Pause and Enter.
KeyCommand textKeyCommand(int key, Qt::KeyboardModifiers modifiers);

}  // namespace kelvano
