#pragma once
// The real music player: Qt Multimedia on GStreamer. It lives in a plugin loaded when music is first
// wanted, so a start without music does not load Qt Multimedia and its sound libraries.
//, which plays WAV, MP3 and MIDI (RMI too) with a
// General MIDI soundfont.

#include "platform/Seams.h"

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

namespace kelvano {

class MediaMusicPlayer : public QObject, public MusicPlayer {
    Q_OBJECT
public:
    MediaMusicPlayer();
    ~MediaMusicPlayer() override;

    void play(const QString& path) override;
    QString file() const override { return m_file; }
    bool playing() const override;

    QMediaPlayer* mediaPlayer() const { return m_player; }
    // How often the piece has played to its end.
    int rounds() const { return m_rounds; }

signals:
    void roundFinished();

private:
    void endOfPiece();

    QMediaPlayer* m_player;
    QAudioOutput* m_output;
    QString m_file;
    int m_rounds = 0;
    bool m_progressed = false;  // the current round got past its first moment
};

// Chooses the GStreamer backend (the only one that plays MIDI) unless the user chose one.
void chooseMediaBackend();

}  // namespace kelvano
