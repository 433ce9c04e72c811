#pragma once
// Reads a text file front to back in large blocks and hands out each line's bytes without copying
// them, for the full reads that take every line of a source. Lines end at CR LF, LF or CR, as
// they do for the line reader; a UTF-8 byte order mark at the start is skipped and reported, so
// the lines can be decoded by the per-line rule of text files.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <cstdint>

namespace kelvano {

class LineBlocks {
public:
    explicit LineBlocks(const QString& path);
    bool isOpen() const { return m_file.isOpen(); }
    bool utf8Bom() const { return m_bom; }
    // The next line without its end; valid until the next call. False at the end of the file.
    bool next(QByteArrayView& line);
    // Where the line after the last one handed out starts.
    std::int64_t pos() const { return m_pos; }

private:
    bool more();  // appends the next block; false at the end of the file

    QFile m_file;
    QByteArray m_buf;
    qsizetype m_begin = 0;    // start of the next line in m_buf
    std::int64_t m_pos = 0;   // its position in the file
    bool m_end = false;
    bool m_bom = false;
};

}  // namespace kelvano
