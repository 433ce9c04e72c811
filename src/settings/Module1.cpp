/*
 * Supplies the built-in example verses as a list, joins them into the text of the example file and
 * writes that text out. Each call rebuilds the list from the constant UTF-16 array; nothing is
 * cached.
 */
#include "settings/Module1.h"

#include "platform/TextFile.h"

namespace kelvano::Module1 {

namespace {
// Kept exactly as stored, particularities included: "[sintemal" has no closing bracket, and two
// verses end with a blank before their question mark.
constexpr const char16_t* kVerses[] = {
    u"Röm2,4 Oder verachtest du den Reichtum seiner Güte, Geduld und Langmütigkeit? Weißt du nicht, daß dich Gottes Güte zur Buße leitet ?",
    u"Röm2,11 Denn es ist kein Ansehen der Person vor Gott.",
    u"Röm2,13 [sintemal vor Gott nicht, die das Gesetz hören, gerecht sind, sondern die das Gesetz tun, werden gerecht sein.",
    u"Röm3,20 darum daß kein Fleisch durch des Gesetzes Werke vor ihm gerecht sein kann; denn durch das Gesetz kommt Erkenntnis der Sünde.",
    u"Röm3,22 Ich sage aber von solcher Gerechtigkeit vor Gott, die da kommt durch den Glauben an Jesum Christum zu allen und auf alle, die da glauben.",
    u"Röm3,23 Denn es ist hier kein Unterschied: sie sind allzumal Sünder und mangeln des Ruhmes, den sie bei Gott haben sollten,",
    u"Röm3,24 und werden ohne Verdienst gerecht aus seiner Gnade durch die Erlösung, so durch Jesum Christum geschehen ist,",
    u"Röm3,28 So halten wir nun dafür, daß der Mensch gerecht werde ohne des Gesetzes Werke, allein durch den Glauben.",
    u"Röm5,18 Wie nun durch eines Sünde die Verdammnis über alle Menschen gekommen ist, so ist auch durch eines Gerechtigkeit die Rechtfertigung des Lebens über alle Menschen gekommen.",
    u"Röm6,3 Wisset ihr nicht, daß alle, die wir in Jesus Christus getauft sind, die sind in seinen Tod getauft ?",
    u"Röm6,4 So sind wir ja mit ihm begraben durch die Taufe in den Tod, auf daß, gleichwie Christus ist auferweckt von den Toten durch die Herrlichkeit des Vaters, also sollen auch wir in einem neuen Leben wandeln.",
    u"Röm6,23 Denn der Tod ist der Sünde Sold; aber die Gabe Gottes ist das ewige Leben in Christo Jesu, unserm HERRN.",
    u"Röm7,18 Denn ich weiß, daß in mir, das ist in meinem Fleische, wohnt nichts Gutes. Wollen habe ich wohl, aber vollbringen das Gute finde ich nicht.",
    u"Röm7,19 Denn das Gute, das ich will, das tue ich nicht; sondern das Böse, das ich nicht will, das tue ich.",
    u"Röm7,24 Ich elender Mensch! wer wird mich erlösen von dem Leibe dieses Todes?",
    u"Röm7,25 Ich danke Gott durch Jesum Christum, unserm HERRN. So diene ich nun mit dem Gemüte dem Gesetz Gottes, aber mit dem Fleische dem Gesetz der Sünde.",
    u"Röm8,1 So ist nun nichts Verdammliches an denen, die in Christo Jesu sind, die nicht nach dem Fleisch wandeln, sondern nach dem Geist.",
    u"Röm8,14 Denn welche der Geist Gottes treibt, die sind Gottes Kinder.",
};
}  // namespace

QStringList Beispielverse() {
    QStringList lines;
    // Each literal is converted in array order, so the list order is the array order (eighteen
    // entries).
    for (const char16_t* verse : kVerses) lines.append(QString::fromUtf16(verse));
    return lines;
}

QString Beispieltext() {
    QString text;
    // Each verse gets its line end in front of it, so two verses "A" and "B" give "\r\nA\r\nB".
    for (const QString& verse : Beispielverse()) text += QStringLiteral("\r\n") + verse;
    return text;
}

// Returns writeText's result unchanged.
bool BeispieldateiErstellen(const QString& path) { return writeText(path, Beispieltext()); }

}  // namespace kelvano::Module1
