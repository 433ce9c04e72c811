// The slide show's long loops in the real window, each beside its baseline in the same run:
// reading a folder of 10,000 files against a minimal listing of it, and exporting 200 pictures of
// about 150 KB against copying them with cp plus writing the pages. The inputs are written at start
// into $KELVANO_BENCH_DATA (a folder the caller removes) or a temporary folder under /tmp.
// bench_slides.py runs this and prints the ratios.
#include "BenchSupport.h"
#include "engine/ProgramTexts.h"
#include "platform/TextFile.h"
#include "slides/AlbumPages.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>

#include <string>
#include <vector>

#include <dirent.h>

using namespace kelvano;
using kelvano::bench::Program;

namespace {

constexpr int kFolderFiles = 10000;
constexpr int kExportPictures = 200;
constexpr int kPictureBytes = 150 * 1024;

struct Inputs {
    QString folder;    // 10,000 files, 9,000 of them pictures by name
    QString pictures;  // 200 pictures of about 150 KB
};

Inputs& inputs() {
    static Inputs in;
    return in;
}

QByteArray smallJpeg() {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

void makeInputs(const QString& dir) {
    Inputs& in = inputs();
    in.folder = dir + QStringLiteral("/ordner");
    in.pictures = dir + QStringLiteral("/bilder");
    QDir().mkpath(in.folder);
    QDir().mkpath(in.pictures);
    const QByteArray jpeg = smallJpeg();
    if (!QFileInfo::exists(in.folder + QStringLiteral("/Bild09999.jpg"))) {
        for (int i = 0; i < kFolderFiles; ++i) {
            const bool picture = i % 10 != 9;
            const QString name = picture ? QStringLiteral("Bild%1.jpg").arg(i, 5, 10, QChar(u'0'))
                                         : QStringLiteral("Notiz%1.txt").arg(i, 5, 10, QChar(u'0'));
            // Only the first picture is shown, so only it needs to be a real one.
            write(in.folder + u'/' + name, i == 0 ? jpeg : QByteArray());
        }
    }
    // A real JPEG start followed by noise up to the size of a camera picture scaled for the web.
    for (int i = 1; i <= kExportPictures; ++i) {
        const QString path = in.pictures + QStringLiteral("/Foto %1.jpg").arg(i, 3, 10, QChar(u'0'));
        if (QFileInfo(path).size() >= kPictureBytes) continue;
        QByteArray bytes = jpeg;
        QByteArray noise(kPictureBytes - bytes.size(), Qt::Uninitialized);
        QRandomGenerator rng{quint32(i)};
        for (char& c : noise) c = char(rng.bounded(256));
        write(path, bytes + noise);
    }
}

// The export's questions are all answered "Ja"; nothing is opened on the desktop.
class YesDialogs : public QtDialogs {
public:
    MsgAnswer message(const MessageRequest& r) override {
        return r.buttons == MsgButtons::YesNoCancel || r.buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
};
class QuietShell : public QtShell {
public:
    bool openUrl(const QUrl&) override { return true; }
    bool startProgram(const QString&, const QStringList&) override { return true; }
};

// The window on these services: every export question answered, nothing opened.
Program& program() {
    return bench::program<YesDialogs, QuietShell>();
}

void removeExports(const QString& folder) {
    for (const QString& name : QDir(folder).entryList({QStringLiteral("Diashow  *")}, QDir::Dirs))
        QDir(folder + u'/' + name).removeRecursively();
}

// ---- reading a folder ------------------------------------------------------------------------

// The baseline: the folder's file names as the toolkit lists them.
void BM_MinimalListing(benchmark::State& state) {
    for (auto _ : state) {
        QStringList names;
        QDirIterator it(inputs().folder, QDir::Files);
        while (it.hasNext()) names.append(it.nextFileInfo().fileName());
        benchmark::DoNotOptimize(names);
        if (names.size() != kFolderFiles) state.SkipWithError("listing incomplete");
    }
}
BENCHMARK(BM_MinimalListing)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The lowest floor, for comparison: names as bytes, no strings of the toolkit.
void BM_ReaddirListing(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(inputs().folder);
    for (auto _ : state) {
        std::vector<std::string> names;
        DIR* dir = opendir(path.constData());
        while (dirent* e = readdir(dir))
            if (e->d_type == DT_REG) names.emplace_back(e->d_name);
        closedir(dir);
        benchmark::DoNotOptimize(names);
        if (names.size() != kFolderFiles) state.SkipWithError("listing incomplete");
    }
}
BENCHMARK(BM_ReaddirListing)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ReadSlideFolder(benchmark::State& state) {
    Program& p = program();
    p.store->write(keys::DiashowOrdner, inputs().folder + QStringLiteral("/Bild00000.jpg"));
    for (auto _ : state) {
        p.form->Diashoweinlesen();
        if (p.form->DiaBilder.size() != kFolderFiles / 10 * 9) state.SkipWithError("read incomplete");
    }
}
BENCHMARK(BM_ReadSlideFolder)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// ---- exporting -------------------------------------------------------------------------------

void BM_CopyWithCpAndWritePages(benchmark::State& state) {
    const QString source = inputs().pictures;
    QStringList names = QDir(source).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    QStringList arguments;
    for (const QString& name : names) arguments << source + u'/' + name;
    const slides::PageCommon common{texts::ProductName.toString(), 2026};
    const int n = int(names.size());
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = source + QStringLiteral("/Diashow  cp");
        QDir(target).removeRecursively();
        state.ResumeTiming();
        QDir().mkpath(target);
        if (QProcess::execute(QStringLiteral("cp"), arguments + QStringList{target}) != 0) state.SkipWithError("cp failed");
        auto put = [&](const QString& name, const QString& page) {
            QFile f(target + u'/' + name);
            if (f.open(QIODevice::WriteOnly)) f.write(slides::pageBytes(page));
        };
        put(slides::StartPageName.toString(), slides::startPage(common));
        for (int i = 1; i <= n; ++i)
            put(slides::slidePageName(i), slides::slidePage(common, {names[i - 1], i, n, 0, QStringLiteral("5")}));
        QStringList thumbs;
        for (int i = 1, k = 0; i <= n; ++i) {
            thumbs << slides::thumbnailLine(names[i - 1]);
            if (thumbs.size() == slides::ThumbnailsPerAlbumPage || i == n) {
                ++k;
                put(slides::albumPageName(k), slides::albumPage(common, thumbs, names[i - 1], k, slides::albumPageCount(n)));
                thumbs.clear();
            }
        }
        writeTextFile(target + QStringLiteral("/Diashow aus x.txt"),
                      slides::infoFileLines(QStringLiteral("13.12.26"), QString(), source, target, n));
    }
    removeExports(source);
}
BENCHMARK(BM_CopyWithCpAndWritePages)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ExportAlbum(benchmark::State& state) {
    Program& p = program();
    const QString source = inputs().pictures;
    p.store->write(keys::DiashowOrdner, source + QStringLiteral("/Foto 001.jpg"));
    p.store->write(keys::Sekunden, QStringLiteral("5"));
    p.form->Diashoweinlesen();
    for (auto _ : state) {
        state.PauseTiming();
        removeExports(source);
        state.ResumeTiming();
        p.form->mnuExport_Click();
    }
    if (QDir(source).entryList({QStringLiteral("Diashow  *")}, QDir::Dirs).isEmpty()) state.SkipWithError("nothing exported");
    removeExports(source);
}
BENCHMARK(BM_ExportAlbum)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return kelvano::bench::runWithInputs(argc, argv, makeInputs);
}
