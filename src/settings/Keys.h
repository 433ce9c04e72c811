#pragma once
// Every settings key of the program, with the fallback of each place that reads it.
// No key text may appear anywhere else in the code.

#include <QStringView>

namespace kelvano {

struct SettingKey {
    QStringView section;
    QStringView name;
};

// A read: the key and the fallback that this read site passes.
struct SettingRead {
    SettingKey key;
    QStringView fallback;
};

namespace sections {
inline constexpr QStringView Optionen = u"Optionen";
inline constexpr QStringView MerkListe = u"Merk_Liste";
}  // namespace sections

namespace keys {
using sections::Optionen;
inline constexpr SettingKey LetzteDatei{Optionen, u"letzte Datei"};
inline constexpr SettingKey StartdateiEinAus{Optionen, u"Startdatei Ein/Aus"};
inline constexpr SettingKey Startdatei{Optionen, u"Startdatei"};
inline constexpr SettingKey Datei1{Optionen, u"Datei 1"};
inline constexpr SettingKey Datei2{Optionen, u"Datei 2"};
inline constexpr SettingKey Datei3{Optionen, u"Datei 3"};
inline constexpr SettingKey Sekunden{Optionen, u"Sekunden"};
inline constexpr SettingKey NaechsteSeite{Optionen, u"<>NächsteSeite"};
inline constexpr SettingKey Bilduebergang{Optionen, u"Bildübergang"};
inline constexpr SettingKey HtmlBriefpapier{Optionen, u"HTML-Briefpapier"};
inline constexpr SettingKey BriefpapierwechselAutom{Optionen, u"HTML-Briefpapierwechsel-autom"};
inline constexpr SettingKey DiashowOrdner{Optionen, u"DiashowOrdner"};
inline constexpr SettingKey MusikEinAus{Optionen, u"Musik Ein/Aus"};
inline constexpr SettingKey Musikdatei{Optionen, u"Musikdatei"};
inline constexpr SettingKey NurTextSchriftgroesse{Optionen, u"Nur-Text Schriftgröße"};
inline constexpr SettingKey RtfSchriftgroessePlus{Optionen, u"RTF-Text SchriftgrößePlus"};
inline constexpr SettingKey HtmlSchriftgroessePlus{Optionen, u"HTML-Text SchriftgrößePlus"};
inline constexpr SettingKey Design{Optionen, u"Design"};
inline constexpr SettingKey DesignRahmen{Optionen, u"Design-Rahmen"};
inline constexpr SettingKey MonitorDesign{Optionen, u"Monitor-Design"};
// Written and read under both spellings "SchalterFront" and "Schalterfront": one key.
inline constexpr SettingKey SchalterFront{Optionen, u"SchalterFront"};
inline constexpr SettingKey Schieberegler{Optionen, u"Schieberegler"};
inline constexpr SettingKey FensterPosLinks{Optionen, u"FensterPosLinks"};
inline constexpr SettingKey FensterPosOben{Optionen, u"FensterPosOben"};
inline constexpr SettingKey FensterPosWeite{Optionen, u"FensterPosWeite"};
inline constexpr SettingKey FensterPosHoehe{Optionen, u"FensterPosHöhe"};
}  // namespace keys

// Reads with their fallbacks. Fallbacks that name a file of the program folder are marked by
// a leading "<program>/" and resolved by Settings::text() through the program folder helper.
namespace reads {
using namespace keys;
inline constexpr SettingRead LetzteDatei{keys::LetzteDatei, u"0"};
inline constexpr SettingRead StartdateiEinAus{keys::StartdateiEinAus, u"0"};
inline constexpr SettingRead Startdatei{keys::Startdatei, u"0"};
inline constexpr SettingRead Datei1{keys::Datei1, u"<program>/TIPP_DES_TAGES.TXT"};
inline constexpr SettingRead Datei2{keys::Datei2, u"<program>/TIPP_DES_TAGES.RTF"};
inline constexpr SettingRead Datei3{keys::Datei3, u"<program>/TIPP_DES_TAGES.HTM"};
// The info text lists the remembered sources with an empty fallback.
inline constexpr SettingRead Datei1Info{keys::Datei1, u""};
inline constexpr SettingRead Datei2Info{keys::Datei2, u""};
inline constexpr SettingRead Datei3Info{keys::Datei3, u""};
inline constexpr SettingRead Sekunden{keys::Sekunden, u"0"};
inline constexpr SettingRead SekundenExport{keys::Sekunden, u"Ohne Einstellung"};
// The clock and the status tag read the direction with 0, the slide status and the menu with 2.
inline constexpr SettingRead NaechsteSeite{keys::NaechsteSeite, u"0"};
inline constexpr SettingRead NaechsteSeiteDia{keys::NaechsteSeite, u"2"};
inline constexpr SettingRead Bilduebergang{keys::Bilduebergang, u"0"};
inline constexpr SettingRead HtmlBriefpapier{keys::HtmlBriefpapier, u"0"};
inline constexpr SettingRead HtmlBriefpapierKeins{keys::HtmlBriefpapier, u"kein Briefpapier"};
inline constexpr SettingRead BriefpapierwechselAutom{keys::BriefpapierwechselAutom, u"0"};
inline constexpr SettingRead DiashowOrdner{keys::DiashowOrdner, u"0"};
inline constexpr SettingRead MusikEinAus{keys::MusikEinAus, u"0"};
// Fallback: program folder + the first "*.wav" there (resolved by the music code).
inline constexpr SettingRead Musikdatei{keys::Musikdatei, u"<program>/*.wav"};
inline constexpr SettingRead MusikdateiCaption{keys::Musikdatei, u"0"};
inline constexpr SettingRead NurTextSchriftgroesse{keys::NurTextSchriftgroesse, u"10"};
inline constexpr SettingRead RtfSchriftgroessePlus{keys::RtfSchriftgroessePlus, u"0"};
inline constexpr SettingRead HtmlSchriftgroessePlus{keys::HtmlSchriftgroessePlus, u"0"};
inline constexpr SettingRead Design{keys::Design, u"0"};
inline constexpr SettingRead DesignRahmen{keys::DesignRahmen, u"0"};
inline constexpr SettingRead MonitorDesign{keys::MonitorDesign, u"0"};
inline constexpr SettingRead SchalterFront{keys::SchalterFront, u"0"};
inline constexpr SettingRead Schieberegler{keys::Schieberegler, u"0"};
inline constexpr SettingRead FensterPosLinks{keys::FensterPosLinks, u"0"};
inline constexpr SettingRead FensterPosOben{keys::FensterPosOben, u"0"};
inline constexpr SettingRead FensterPosWeite{keys::FensterPosWeite, u"7000"};
inline constexpr SettingRead FensterPosHoehe{keys::FensterPosHoehe, u"7000"};
}  // namespace reads

// The recent-files list: "Recent" followed by the number, "Recent0" the last one shifted out.
namespace recent {
inline constexpr QStringView Prefix = u"Recent";
inline constexpr QStringView FallbackShift = u"1";
inline constexpr QStringView FallbackListing = u"";
inline constexpr QStringView FallbackOpen = u"Nicht gefunden.";
}  // namespace recent

}  // namespace kelvano
