// Windows metafiles: libwmf translates the records into SVG, which Qt draws at the size the view
// needs (libwmf's own raster layer leaks its image and fills no ellipses). libwmf looks fonts up in
// a Ghostscript-style font map; we write one naming the metric-compatible fonts Debian ships.
#include "metafile/MetafileRender.h"

#include "slides/SlidePicture.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <memory>

#ifdef KELVANO_HAVE_LIBWMF
#include <libwmf/api.h>
#include <libwmf/svg.h>
#endif

namespace kelvano::slides {

#ifdef KELVANO_HAVE_LIBWMF

namespace {

// Sides beyond this are not needed to fill any screen and would cost memory for nothing.
constexpr double kMaxSide = 4096;

// The list order is the order of preference; returns empty when no candidate exists.
QString firstExisting(std::initializer_list<const char*> candidates) {
    for (const char* c : candidates) {
        const QString path = QString::fromLatin1(c);
        if (QFileInfo::exists(path)) return path;
    }
    return {};
}

// The font map file, written once per run; empty when no usable font is installed.
QByteArray fontMapPath() {
    // The file is kept static so its path stays readable for the whole run. The tried flag makes a
    // failed attempt final too, so it is never retried.
    static std::unique_ptr<QTemporaryFile> file;
    static bool tried = false;
    if (tried) return file ? QFile::encodeName(file->fileName()) : QByteArray();
    tried = true;
    struct Face {
        const char* name;
        std::initializer_list<const char*> files;
    };
#define LIB2 "/usr/share/fonts/truetype/liberation2/"
#define LIB1 "/usr/share/fonts/truetype/liberation/"
#define DJV "/usr/share/fonts/truetype/dejavu/"
    // Each face name maps to the first installed file of its list, trying two font folders before
    // a fallback family.
    const Face faces[] = {
        {"Times-Roman", {LIB2 "LiberationSerif-Regular.ttf", LIB1 "LiberationSerif-Regular.ttf", DJV "DejaVuSerif.ttf"}},
        {"Times-Italic", {LIB2 "LiberationSerif-Italic.ttf", LIB1 "LiberationSerif-Italic.ttf", DJV "DejaVuSerif.ttf"}},
        {"Times-Bold", {LIB2 "LiberationSerif-Bold.ttf", LIB1 "LiberationSerif-Bold.ttf", DJV "DejaVuSerif-Bold.ttf"}},
        {"Times-BoldItalic",
         {LIB2 "LiberationSerif-BoldItalic.ttf", LIB1 "LiberationSerif-BoldItalic.ttf", DJV "DejaVuSerif-Bold.ttf"}},
        {"Helvetica", {LIB2 "LiberationSans-Regular.ttf", LIB1 "LiberationSans-Regular.ttf", DJV "DejaVuSans.ttf"}},
        {"Helvetica-Oblique",
         {LIB2 "LiberationSans-Italic.ttf", LIB1 "LiberationSans-Italic.ttf", DJV "DejaVuSans-Oblique.ttf"}},
        {"Helvetica-Bold", {LIB2 "LiberationSans-Bold.ttf", LIB1 "LiberationSans-Bold.ttf", DJV "DejaVuSans-Bold.ttf"}},
        {"Helvetica-BoldOblique",
         {LIB2 "LiberationSans-BoldItalic.ttf", LIB1 "LiberationSans-BoldItalic.ttf", DJV "DejaVuSans-BoldOblique.ttf"}},
        {"Courier", {LIB2 "LiberationMono-Regular.ttf", LIB1 "LiberationMono-Regular.ttf", DJV "DejaVuSansMono.ttf"}},
        {"Courier-Oblique", {LIB2 "LiberationMono-Italic.ttf", LIB1 "LiberationMono-Italic.ttf", DJV "DejaVuSansMono.ttf"}},
        {"Courier-Bold", {LIB2 "LiberationMono-Bold.ttf", LIB1 "LiberationMono-Bold.ttf", DJV "DejaVuSansMono-Bold.ttf"}},
        {"Courier-BoldOblique",
         {LIB2 "LiberationMono-BoldItalic.ttf", LIB1 "LiberationMono-BoldItalic.ttf", DJV "DejaVuSansMono-Bold.ttf"}},
        {"Symbol", {DJV "DejaVuSans.ttf", LIB2 "LiberationSans-Regular.ttf"}},
        {"ZapfDingbats", {DJV "DejaVuSans.ttf", LIB2 "LiberationSans-Regular.ttf"}},
    };
#undef LIB2
#undef LIB1
#undef DJV
    QByteArray map;
    for (const Face& face : faces) {
        const QString path = firstExisting(face.files);
        // Each line reads "/Name (path) ;". A face with no installed file is left out instead of
        // failing the whole map.
        if (!path.isEmpty()) map += '/' + QByteArray(face.name) + " (" + QFile::encodeName(path) + ") ;\n";
    }
    if (map.isEmpty()) return {};
    auto made = std::make_unique<QTemporaryFile>();
    // An unopened, short or unflushed write yields no map, and since tried is set, every later
    // call also returns empty.
    if (!made->open() || made->write(map) != map.size() || !made->flush()) return {};
    file = std::move(made);
    return QFile::encodeName(file->fileName());
}

// Releases what libwmf opened, in reverse order, whichever step a conversion returns from; memOpen
// says whether the buffer needs closing.
struct WmfSession {
    wmfAPI* api = nullptr;
    bool memOpen = false;
    ~WmfSession() {
        if (memOpen) wmf_mem_close(api);
        if (api) wmf_api_destroy(api);
    }
};

// The metafile as SVG text; empty when libwmf cannot read it.
QByteArray metafileAsSvg(const QByteArray& bytes, QSize* size) {
    QByteArray fontMap = fontMapPath();
    if (fontMap.isEmpty()) return {};
    WmfSession session;
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    options.gs_fontmap_file = fontMap.data();
    // Non-fatal errors are ignored and error and debug output suppressed, so damaged records are
    // passed over instead of stopping the conversion.
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_GS_FONTMAP | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR |
                                WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&session.api, flags, &options) != wmf_E_None) return {};
    // libwmf only reads the buffer but asks for a non-const one.
    QByteArray data = bytes;
    if (wmf_mem_open(session.api, reinterpret_cast<unsigned char*>(data.data()), data.size()) != wmf_E_None) return {};
    session.memOpen = true;
    wmfD_Rect bbox{};
    // The scan yields the bounding box used by both the size calculation and playback.
    if (wmf_scan(session.api, 0, &bbox) != wmf_E_None) return {};
    unsigned int width = 0, height = 0;
    // The size is measured at 96 dots per inch on both axes; a zero side counts as unreadable.
    if (wmf_display_size(session.api, &width, &height, 96, 96) != wmf_E_None || width == 0 || height == 0) return {};

    auto* device = WMF_SVG_GetData(session.api);
    device->bbox = bbox;
    device->width = width;
    device->height = height;
    // Embedded pictures are written into the SVG itself, so the renderer needs no side files.
    device->flags |= WMF_SVG_INLINE_IMAGES;
    device->out = wmf_stream_create(session.api, nullptr);
    if (!device->out) return {};
    // The stream is destroyed to collect its text even when playback failed; the failure is acted
    // on only afterwards.
    const wmf_error_t played = wmf_play(session.api, 0, &bbox);
    char* text = nullptr;
    unsigned long length = 0;
    // The text belongs to the session and goes with it.
    wmf_stream_destroy(session.api, device->out, &text, &length);
    if (played != wmf_E_None || !text || length == 0) return {};
    *size = QSize(int(width), int(height));
    // The text is copied here, before the session's destructor releases it.
    return QByteArray(text, qsizetype(length));
}

}  // namespace

QImage drawMetafile(const QByteArray& bytes, const QSize& wanted, QString* failure) {
    QSize natural;
    const QByteArray svg = metafileAsSvg(bytes, &natural);
    QSvgRenderer renderer(svg);
    // A failed conversion gives an empty SVG and an invalid renderer; either way the caller gets
    // the no-picture text and a null image.
    if (svg.isEmpty() || !renderer.isValid() || natural.isEmpty()) {
        if (failure) *failure = KeinBildText.toString();
        return {};
    }
    double scale = 1.0;
    // Fills the wanted size in both directions: 400×300 wanted at 800×400 scales by max(2, 1.33) =
    // 2, giving 800×600.
    if (wanted.isValid() && !wanted.isEmpty())
        scale = std::max(double(wanted.width()) / natural.width(), double(wanted.height()) / natural.height());
    // Caps the longer side at 4096: a natural 2000×1000 allows a scale of at most 2.048.
    scale = std::min(scale, kMaxSide / std::max(natural.width(), natural.height()));
    const QSize size(std::max(1, int(std::lround(natural.width() * scale))),
                     std::max(1, int(std::lround(natural.height() * scale))));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // White beneath the drawing, so areas the metafile leaves unpainted are not transparent.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

#else

// Built without libwmf, every metafile fails with the no-picture text.
QImage drawMetafile(const QByteArray&, const QSize&, QString* failure) {
    if (failure) *failure = KeinBildText.toString();
    return {};
}

#endif

}  // namespace kelvano::slides

// A null failure pointer just skips the message; image is written through unconditionally.
void kelvano_render_metafile(const QByteArray& bytes, const QSize& wanted, QString* failure, QImage* image) {
    *image = kelvano::slides::drawMetafile(bytes, wanted, failure);
}
