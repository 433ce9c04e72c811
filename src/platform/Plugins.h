#pragma once
// Parts of the program that live in libraries of their own and are loaded on first use, so that a
// start does not map what they link (web engine, multimedia, archives, metafiles, printing).
// They lie beside the executable; Qt's library paths are searched after it (tests add the build's
// program folder there).

#include <QFunctionPointer>

namespace kelvano {

// The function `symbol` of lib<library>.so; null when the library or the function is missing (the
// reason is logged once). A library, once loaded, stays for the program's life.
QFunctionPointer pluginFunction(const char* library, const char* symbol);

template <typename Function>
Function pluginFunction(const char* library, const char* symbol) {
    return reinterpret_cast<Function>(pluginFunction(library, symbol));
}

}  // namespace kelvano
