#pragma once
// The named bitmaps the program carries: window backgrounds, the button sets of the designs and a
// few pictures used elsewhere. Names are stored in capitals and looked up without regard to case.
// The build-time generator draws exactly this list, and the build reads the file names from the
// tables below (tools/bitmapgen), so keep each table entry in the form {u"Name", numbers}.

#include <QList>
#include <QString>
#include <QStringView>

#include <array>

namespace kelvano {

struct BitmapSpec {
    QString name;  // in capitals, as stored ("GELBNOTE-")
    int width = 0;
    int height = 0;
    int depth = 0;  // bits per pixel of the file: 8 (palette) or 24
};

// A button set: the prefix of its ten pictures, the size of its square pictures, the width of its
// wide "Seite" pictures (as high as the square ones) and its colour depth.
struct ButtonSetSpec {
    QStringView prefix;
    int square;
    int seiteWidth;
    int depth;
};

inline constexpr std::array<ButtonSetSpec, 7> kButtonSets{{
    {u"Gelb", 40, 107, 8},
    {u"Grau1", 40, 111, 8},
    {u"Win", 20, 40, 24},
    {u"Grau", 50, 133, 24},
    {u"Rosa", 40, 107, 24},
    {u"Blau", 40, 80, 24},
    {u"Flach", 50, 133, 24},
}};

// The ten pictures of a set, in the order the design step loads them: "-" is a button's normal
// look, "_" its hover look (for the note: music off and music on).
inline constexpr std::array<QStringView, 10> kButtonSuffixes{u"Note-",   u"Note_",   u"Links-", u"Links_",
                                                             u"Rechts-", u"Rechts_", u"Seite-", u"Seite_",
                                                             u"Ende-",   u"Ende_"};

struct BackgroundSpec {
    QStringView name;
    int depth;
};

inline constexpr int kBackgroundWidth = 500;
inline constexpr int kBackgroundHeight = 600;

inline constexpr std::array<BackgroundSpec, 10> kBackgrounds{{
    {u"GelbHintergrund", 8},
    {u"Grau1Hintergrund", 8},
    {u"GrauHintergrund", 24},
    {u"RosaHintergrund", 8},
    {u"BlauHintergrund", 24},
    {u"HolzHintergrund", 24},
    {u"Holz2Hintergrund", 24},
    {u"RotHintergrund", 8},
    {u"MintHintergrund", 8},
    {u"GruenHintergrund", 24},
}};

// Single pictures used elsewhere: the designer's test card, the slide placeholder, the status lamp
// and the question mark of a missing source.
struct PictureSpec {
    QStringView name;
    int width;
    int height;
    int depth;
};

inline constexpr std::array<PictureSpec, 4> kPictures{{
    {u"Testbild", 320, 240, 24},
    {u"DIASHOW", 640, 480, 24},
    {u"LED", 20, 20, 24},
    {u"Frage", 20, 20, 24},
}};

// The whole table, backgrounds first, then the button sets, then the single pictures.
const QList<BitmapSpec>& bitmapCatalogue();
// The entry of a name in any case; nullptr when the catalogue has no such name.
const BitmapSpec* findBitmap(QStringView name);
// The stored form of a name (capitals).
QString bitmapKey(QStringView name);
// The file name a bitmap is written to and embedded under ("GELBNOTE-.bmp").
QString bitmapFileName(const BitmapSpec& spec);
// Where the program finds an embedded bitmap: ":/kelvano/bitmaps/" + file name.
QString bitmapResourcePath(const BitmapSpec& spec);

}  // namespace kelvano
