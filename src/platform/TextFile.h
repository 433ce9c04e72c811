#pragma once
// Text files as the program reads and writes them.
// Reading decides the decoding per line, so a quick read never scans the file: after a UTF-8 BOM
// everything is UTF-8; otherwise a line that is valid UTF-8 and holds non-ASCII bytes is UTF-8,
// any other line Windows-1252. Lines end at CR LF, lone LF or lone CR.
// Writing: Windows-1252 with CR LF; a text that Windows-1252 cannot hold is written as UTF-8 with BOM.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kelvano {

// Windows-1252 <-> Unicode. Unmapped bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the same code point.
QString fromWindows1252(QByteArrayView bytes);
// False (and nothing useful in `out`) when a character has no Windows-1252 byte.
bool toWindows1252(QStringView text, QByteArray& out);
// One line's bytes (without its line end) decoded by the per-line rule.
QString decodeLine(QByteArrayView line, bool utf8Bom = false);
// A whole text (several lines) decoded line by line; line ends are kept as they are.
QString decodeText(QByteArrayView bytes);
// ASCII with every other character as a numeric character reference "&#N;".
QByteArray toAsciiHtml(QStringView text);

// Writes the lines, each followed by CR LF (also the last one, as `writeline` does).
bool writeTextFile(const QString& path, const QStringList& lines);
// Writes the text as it is (line ends included) in Windows-1252, or UTF-8 with BOM when needed.
bool writeText(const QString& path, const QString& text);

// Reads a file line by line with 64-bit byte positions and seeking.
class LineReader {
public:
    LineReader() = default;
    explicit LineReader(const QString& path) { open(path); }
    bool open(const QString& path);
    bool isOpen() const { return m_file.isOpen(); }
    void close();
    std::int64_t size() const { return m_size; }
    // Position of the next byte to be read.
    std::int64_t pos() const { return m_pos; }
    bool seek(std::int64_t pos);
    bool atEnd() const { return m_pos >= m_size; }
    // The next line's raw bytes without its line end; false at the end of the file.
    bool readRawLine(QByteArray& line);
    // The next line decoded; false at the end of the file.
    bool readLine(QString& line);
    bool utf8Bom() const { return m_bom; }

private:
    bool fill();
    QFile m_file;
    QByteArray m_buf;
    qsizetype m_bufPos = 0;
    std::int64_t m_bufStart = 0;  // file position of m_buf[0]
    std::int64_t m_pos = 0;
    std::int64_t m_size = 0;
    bool m_bom = false;
};

}  // namespace kelvano
