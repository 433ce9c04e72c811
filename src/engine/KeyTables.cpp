/*
 * Maps a released key and its modifiers to a KeyCommand, with one table for the main window and a
 * smaller one for Text1. The window table looks only at Shift, Ctrl and Alt when it matches the
 * Alt+N chord, and it uses the keypad flag so that keypad digits act as arrows while the same
 * digits on the main row do nothing. Text1's table ignores the modifiers and turns Space, Pause
 * and Enter into a plain Next rather than NextIdle.
 */
#include "engine/KeyTables.h"

namespace kelvano {

KeyCommand windowKeyCommand(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // The mask keeps only Shift, Ctrl and Alt, so a keypad or Meta flag does not stop Alt+N from
    // matching, while Alt+Shift+N gives None.
    const auto chord = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (key) {
        case Qt::Key_Escape: return KeyCommand::Stop;
        case Qt::Key_Left:
        case Qt::Key_Down: return KeyCommand::Previous;
        case Qt::Key_Right:
        case Qt::Key_Up: return KeyCommand::Next;
        case Qt::Key_N: return chord == Qt::AltModifier ? KeyCommand::Random : KeyCommand::None;
        case Qt::Key_4:
        // With the keypad flag, 4 and 8 step back and 6 and 2 step forward; the same digits on the
        // main row give None.
        case Qt::Key_8: return keypad ? KeyCommand::Previous : KeyCommand::None;
        case Qt::Key_6:
        case Qt::Key_2: return keypad ? KeyCommand::Next : KeyCommand::None;
        // The keypad's keys and the characters "-" and "+" of the main keyboard alike.
        case Qt::Key_Minus: return KeyCommand::Smaller;
        case Qt::Key_Plus: return KeyCommand::Larger;
        case Qt::Key_Space:
        case Qt::Key_Pause:
        case Qt::Key_Return:
        case Qt::Key_Enter: return KeyCommand::NextIdle;
        default: return KeyCommand::None;
    }
}

// The modifiers are ignored here, so Shift+Space steps forward just as Space does.
KeyCommand textKeyCommand(int key, Qt::KeyboardModifiers) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Down: return KeyCommand::Previous;
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Space:
        case Qt::Key_Pause:
        case Qt::Key_Return:
        case Qt::Key_Enter: return KeyCommand::Next;
        default: return KeyCommand::None;
    }
}

}  // namespace kelvano
