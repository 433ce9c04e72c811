#pragma once
// Fixed texts of the program that more than one place needs.

#include <QString>
#include <QStringView>

namespace kelvano::texts {

inline constexpr QStringView ProductName = u"Kelvano";
inline constexpr QStringView Version = u"2.1.162";
inline constexpr QStringView CompanyName = u"Kelvano-Werkstatt";
// The year of this release, for copyright notices.
inline constexpr int ReleaseYear = 2026;
// The maker's web address (the caption of "Homepage" and what it opens after "http://").
inline constexpr QStringView CompanyWebAddress = u"www.kelvano.de";
inline constexpr QStringView Label1Caption = u"Wußten Sie schon..";
// Text1's content when the window is made: "Datei öffnen..." in Arial 10 point.
inline constexpr const char* Text1Initial =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
    "\\pard\\f0\\fs20 Datei \\'f6ffnen...\\par}";

inline constexpr QStringView NichtGefunden = u"  Nicht gefunden.";
inline constexpr QStringView Abgebrochen = u"Abgebrochen...";
inline constexpr QStringView Einlesen = u" Einlesen...  [Esc = Abbrechen]";

// What the text windows show for an empty list.
inline constexpr QStringView NurTextLeer = u"Fenster Nur-Text ist leer.";
inline constexpr const char* RtfLeer =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl {\\f0\\fswiss\\fprq2\\fcharset0 Arial;}"
    "{\\f1\\fnil\\fcharset0 Times New Roman;}}{\\colortbl ;\\red255\\green0\\blue0;}\\uc1\\pard\\ulnone\\b\\f0"
    "\\fs20 RTF-Fenster\\b0  ist \\cf1 leer\\cf0 .\\f1\\par}";
// Characters of one page that the text view lays out at most.
inline constexpr qsizetype LongestShownPage = 10000;

// The explanation shown when `buch` names no file; `programDir` is the program folder.
QString notFoundText(const QString& buch, const QString& programDir);

}  // namespace kelvano::texts
