#include "musicplayer/MediaMusicPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace kelvano {

MediaMusicPlayer::MediaMusicPlayer() : m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this)) {
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        if (position > 0) m_progressed = true;
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) endOfPiece();
    });
}

MediaMusicPlayer::~MediaMusicPlayer() {
    m_player->stop();
    m_player->setSource({});
}

void MediaMusicPlayer::play(const QString& path) {
    m_file = path;
    m_progressed = false;
    // A file that cannot be played leaves the player silent; it reports an error nobody waits for.
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

bool MediaMusicPlayer::playing() const { return m_player->playbackState() == QMediaPlayer::PlayingState; }

void MediaMusicPlayer::endOfPiece() {
    ++m_rounds;
    emit roundFinished();
    // A background piece starts again; one that ended before it began (no sound in it) would only spin.
    if (!m_progressed) return;
    m_progressed = false;
    m_player->setPosition(0);
    m_player->play();
}

void chooseMediaBackend() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

}  // namespace kelvano

extern "C" Q_DECL_EXPORT kelvano::MusicPlayer* kelvano_make_music_player() {
    kelvano::chooseMediaBackend();
    return new kelvano::MediaMusicPlayer();
}
