#pragma once
// The code pages an RTF source may name: single-byte Windows, DOS and Mac pages from our own tables,
// the East Asian double-byte pages through the system's converters.

#include <QByteArrayView>
#include <QString>

namespace kelvano::rtf {

// The code page a font's \fcharsetN stands for; 0 when the charset names none (default charset).
int codePageOfCharset(int charset);
// The upper half (bytes 0x80..0xFF) of a single-byte code page; nullptr when it is not one.
const char16_t* singleByteTable(int codePage);
// True for the double-byte pages (932, 936, 949, 950) that are decoded by the system converter.
bool isDoubleByte(int codePage);
// Decodes bytes of a double-byte page; undecodable bytes become U+FFFD.
QString decodeDoubleByte(int codePage, QByteArrayView bytes);
// The byte of `c` in a single-byte code page, -1 when it has none.
int encodeSingleByte(int codePage, char16_t c);
// A code page we can decode at all (single-byte table or double-byte converter).
bool isKnownCodePage(int codePage);

}  // namespace kelvano::rtf
