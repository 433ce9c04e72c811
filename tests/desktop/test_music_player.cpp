// The real player on Qt Multimedia and GStreamer. Without a sound card GStreamer's fake sink plays
// in real time; the real sinks are ranked out so that a test never makes a sound.
#include "desktop/ui/Aurelanmusik.h"
#include "desktop/ui/MusicPlayers.h"
#include "musicplayer/MediaMusicPlayer.h"
#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QAudioDecoder>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <cmath>
#include <functional>

using namespace kelvano;

namespace {

// Polls done() until it returns true or ms milliseconds pass. Between polls it handles queued
// events for up to 20 ms, so player signals arrive on this thread, then sleeps 5 ms. It returns
// false on timeout.
bool waitFor(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Appends v in little-endian order, lowest byte first, using `bytes` bytes, as RIFF headers
// require.
void put(QByteArray& b, quint32 v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

// Builds a 16-bit mono PCM WAV file at 8000 Hz holding a sine tone. For example, 0.6 s gives 4800
// samples and 9600 data bytes, so the RIFF size is 36 + 9600 = 9636.
QByteArray wavBytes(double seconds, double frequency) {
    const int rate = 8000;
    const auto samples = static_cast<int>(seconds * rate);
    QByteArray b("RIFF");
    put(b, 36 + samples * 2, 4);
    b.append("WAVEfmt ");
    // The fmt chunk: 16 bytes long, PCM, one channel, the rate, then rate * 2 bytes per second, a
    // block of 2 bytes and 16 bits per sample.
    put(b, 16, 4);
    put(b, 1, 2);
    put(b, 1, 2);
    put(b, rate, 4);
    put(b, rate * 2, 4);
    put(b, 2, 2);
    put(b, 16, 2);
    b.append("data");
    put(b, samples * 2, 4);
    for (int i = 0; i < samples; ++i)
        put(b, quint16(qint16(8000 * std::sin(2 * M_PI * frequency * i / rate))), 2);
    return b;
}

// A one-track standard MIDI file: a rising C major scale, a quarter second a note.
QByteArray midiBytes() {
    QByteArray track;
    // Each note is a note-on at delta 0, followed by a note-off after a two-byte variable-length
    // delta.
    for (int note : {60, 62, 64, 65, 67, 69, 71, 72}) {
        track.append(char(0)).append(char(0x90)).append(char(note)).append(char(100));
        track.append(char(0x81))
            .append(char(0x70))
            .append(char(0x80))
            .append(char(note))
            .append(char(0));  // 240 ticks
    }
    // The end-of-track meta event closes the track.
    track.append(char(0)).append(char(0xFF)).append(char(0x2F)).append(char(0));
    QByteArray b("MThd");
    b.append(
        QByteArray::fromHex("00000006"
                            "0000"
                            "0001"
                            "01e0"));  // format 0, one track, 480 ticks a beat
    b.append("MTrk");
    // MIDI chunk lengths are big-endian, unlike the little-endian RIFF sizes written by put.
    quint32 len = qToBigEndian(quint32(track.size()));
    b.append(reinterpret_cast<const char*>(&len), 4);
    return b + track;
}

// The same song in a RIFF "RMID" wrapper.
QByteArray rmiBytes() {
    // The whole MIDI file becomes the body of a RIFF "data" chunk.
    const QByteArray smf = midiBytes();
    QByteArray data("data");
    put(data, smf.size(), 4);
    data += smf;
    QByteArray b("RIFF");
    // The RIFF size counts the "RMID" tag plus the data chunk with its own 8-byte header.
    put(b, 4 + data.size(), 4);
    return b + "RMID" + data;
}

// MPEG-1 layer III frames at 128 kbit/s and 44.1 kHz whose empty side information decodes to silence.
QByteArray mp3Bytes(int frames) {
    QByteArray frame = QByteArray::fromHex("fffb9064");
    // Each frame is 417 bytes: the four header bytes followed by zeros.
    frame.append(QByteArray(417 - 4, '\0'));
    return frame.repeated(frames);
}

// The fixture creates a fresh temporary folder for each test, which is removed with the fixture.
class RealPlayer : public ::testing::Test {
protected:
    // Runs once for the suite, before any player is created.
    static void SetUpTestSuite() {
        // Before GStreamer starts: no real sound device is ever opened, autoaudiosink falls to its fake sink.
        qputenv("GST_PLUGIN_FEATURE_RANK",
                "pulsesink:NONE,alsasink:NONE,osssink:NONE,oss4sink:NONE,jackaudiosink:NONE,openalsink:NONE,"
                "pipewiresink:NONE");
        chooseMediaBackend();
    }
    // Writes bytes into the test's folder and returns the path even if the file could not be
    // opened. The play tests then see the failure.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.path() + u'/' + name;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(RealPlayer, AWavPlaysToItsEndAndStartsAgain) {
    MediaMusicPlayer player;
    const QString path = file(QStringLiteral("kurz.wav"), wavBytes(0.6, 440));
    player.play(path);
    EXPECT_EQ(player.file(), path);
    // rounds() reaching 1 shows that a full playthrough ended, well within the 15 s limit for a
    // 0.6 s file.
    ASSERT_TRUE(waitFor([&] { return player.rounds() >= 1; }, 15000));
    EXPECT_EQ(player.mediaPlayer()->error(), QMediaPlayer::NoError);
    // The background piece repeats: it is playing again and getting on.
    ASSERT_TRUE(waitFor([&] { return player.playing() && player.mediaPlayer()->position() > 100; }, 15000));
    ASSERT_TRUE(waitFor([&] { return player.rounds() >= 2; }, 15000));
}

TEST_F(RealPlayer, DestroyingTheHostStopsThePlayer) {
    const QString path = file(QStringLiteral("lang.wav"), wavBytes(5, 330));
    // The host builds its player through this factory, here always a real MediaMusicPlayer.
    auto host = std::make_unique<Aurelanmusik>([] { return std::unique_ptr<MusicPlayer>(new MediaMusicPlayer()); });
    host->play(path);
    auto* real = dynamic_cast<MediaMusicPlayer*>(host->player());
    ASSERT_TRUE(real);
    QPointer<QMediaPlayer> media = real->mediaPlayer();
    ASSERT_TRUE(waitFor([&] { return media->position() > 200; }, 15000));
    ASSERT_TRUE(real->playing());

    // The watcher is the connection's context, so the lambda is tied to this scope and not to the
    // player.
    QObject watcher;
    QList<QMediaPlayer::PlaybackState> states;
    QObject::connect(media, &QMediaPlayer::playbackStateChanged, &watcher,
                     [&](QMediaPlayer::PlaybackState s) { states.append(s); });
    // Destroying the host must stop playback, which emits StoppedState, and then delete the media
    // player.
    host.reset();
    EXPECT_TRUE(media.isNull());
    ASSERT_FALSE(states.isEmpty());
    EXPECT_EQ(states.last(), QMediaPlayer::StoppedState);
}

TEST_F(RealPlayer, TheProgramLoadsThePlayerFromThePluginBesideIt) {
    // The program folder points at the build's program folder so the player plugin there can be
    // found. It is reset right after creation so later tests do not inherit it.
    ProgramFolder::setDirs(QStringLiteral(KELVANO_PROGRAM_DIR), dir.path());
    std::unique_ptr<MusicPlayer> player = makeMediaPlayer();
    ProgramFolder::setDirs({}, {});
    ASSERT_TRUE(player);
    const QString path = file(QStringLiteral("plugin.wav"), wavBytes(3, 440));
    player->play(path);
    EXPECT_EQ(player->file(), path);
    EXPECT_TRUE(waitFor([&] { return player->playing(); }, 15000));
}

TEST_F(RealPlayer, MidiRmiMp3AndWavStartPlaying) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"lied.mid", midiBytes()},
        {"lied.rmi", rmiBytes()},
        {"stille.mp3", mp3Bytes(200)},
        {"ton.wav", wavBytes(3, 440)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MediaMusicPlayer player;
        player.play(file(QString::fromLatin1(c.name), c.bytes));
        // A position past 300 ms shows the file was decoded and clocked, not just opened.
        EXPECT_TRUE(waitFor([&] { return player.mediaPlayer()->position() > 300; }, 15000));
        EXPECT_EQ(player.mediaPlayer()->error(), QMediaPlayer::NoError)
            << player.mediaPlayer()->errorString().toStdString();
        EXPECT_TRUE(player.playing());
    }
}

// Decoding the song shows that the soundfont synthesiser is there and gives it voices, not silence.
TEST_F(RealPlayer, MidiSoundsThroughTheSoundfont) {
    // The decoder goes through the same media backend that was chosen for the suite.
    QAudioDecoder decoder;
    decoder.setSource(QUrl::fromLocalFile(file(QStringLiteral("lied.mid"), midiBytes())));
    float peak = 0;
    qint64 frames = 0;
    bool finished = false, failed = false;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
        const QAudioBuffer b = decoder.read();
        frames += b.frameCount();
        // Only float buffers are scanned for the peak. Other formats still add to the frame count.
        if (b.format().sampleFormat() != QAudioFormat::Float) return;
        const float* p = b.constData<float>();
        for (qsizetype i = 0; i < b.sampleCount(); ++i) peak = std::max(peak, std::fabs(p[i]));
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, [&] { finished = true; });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error),
                     [&] { failed = true; });
    decoder.start();
    // Either finished or the error signal ends the wait.
    ASSERT_TRUE(waitFor([&] { return finished || failed; }, 30000));
    ASSERT_FALSE(failed) << decoder.errorString().toStdString();
    EXPECT_GT(frames, 44100);  // two seconds of song
    EXPECT_GT(peak, 0.001f);
}

TEST_F(RealPlayer, AFileThatCannotPlayLeavesItSilentWithoutRepeating) {
    // Zero seconds gives a complete header with an empty data chunk.
    const QString empty = file(QStringLiteral("leer.wav"), wavBytes(0, 440));
    for (const QString& path : {dir.path() + QStringLiteral("/fehlt.wav"), dir.path() + u'/', empty,
                                file(QStringLiteral("kaputt.mid"), "MThd kaputt")}) {
        SCOPED_TRACE(path.toStdString());
        MediaMusicPlayer player;
        player.play(path);
        // The condition never holds, so this simply handles events for one second.
        waitFor([] { return false; }, 1000);
        // At most one round means the end of an unplayable file does not start an endless repeat.
        EXPECT_LE(player.rounds(), 1);
        // Playing may be reported, but the position must not have moved.
        EXPECT_FALSE(player.playing() && player.mediaPlayer()->position() > 0);
    }
}

TEST_F(RealPlayer, TheSamplePieceIsAFewSecondsOfCalmSound) {
    // The sample piece is expected in the build's program folder.
    const QString sample = QStringLiteral(KELVANO_PROGRAM_DIR "/Melodie.wav");
    ASSERT_TRUE(QFileInfo(sample).isFile()) << "built by tools/samplewav";
    EXPECT_LT(QFileInfo(sample).size(), 512 * 1024);
    QAudioDecoder decoder;
    decoder.setSource(QUrl::fromLocalFile(sample));
    // first and last start at 1, so a missing sample fails the silence checks below.
    float peak = 0, first = 1, last = 1;
    qint64 frames = 0;
    int rate = 0;
    bool finished = false;
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, [&] {
        const QAudioBuffer b = decoder.read();
        rate = b.format().sampleRate();
        const QAudioFormat f = b.format();
        for (qsizetype i = 0; i < b.sampleCount(); ++i) {
            // normalizedSampleValue maps each sample, whatever its format, into -1..1.
            const float v = f.normalizedSampleValue(b.constData<char>() + i * f.bytesPerSample());
            peak = std::max(peak, std::fabs(v));
            // frames is still 0 only during the first buffer, because it is increased after the
            // loop, so only the very first sample is kept here.
            if (frames == 0 && i == 0) first = v;
            last = v;
        }
        frames += b.frameCount();
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, [&] { finished = true; });
    decoder.start();
    ASSERT_TRUE(waitFor([&] { return finished; }, 30000));
    ASSERT_GT(rate, 0);
    // Integer division truncates the length to whole seconds, so 4.9 s counts as 4. The rate comes
    // from the last buffer read.
    EXPECT_GE(frames / rate, 4);
    EXPECT_LE(frames / rate, 20);
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 0.7f);  // well below full scale
    // It starts and ends in silence, so the repeat does not click.
    EXPECT_LT(std::fabs(first), 0.01f);
    EXPECT_LT(std::fabs(last), 0.01f);
}

}  // namespace
