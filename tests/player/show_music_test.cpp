/*
 * Exercises show music on a generated two-second tone: starting, looping, fading out, the notices
 * for files that cannot play, the lookup beside the show file, and the sharing out of music time
 * among slides. init() gives each test a new folder holding a new tone, so no test sees files left
 * by another. Decoding and playback advance only while the event loop runs, which is why the tests
 * wait on conditions or signal spies before they look at the state. The loop test compares the
 * decoded sound byte for byte with what samplesOf() cuts out of the same file.
 */
#include "document/document.h"
#include "player/show_music.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {
// A mono 16-bit PCM WAV file with a quiet 440 Hz tone.
QString writeTone(const QString& path, int milliseconds)
{
    const int rate = 8000;
    // Multiplying first keeps fractions of a second: 2000 ms gives 8000 * 2000 / 1000 = 16000
    // samples, thus 32000 bytes. The product is an int, so lengths beyond about 268 seconds would
    // overflow.
    const int samples = rate * milliseconds / 1000;
    QByteArray pcm;
    pcm.reserve(samples * 2);
    for (int i = 0; i < samples; ++i) {
        const auto value = qint16(3000 * std::sin(2 * M_PI * 440 * i / rate));
        char bytes[2];
        // WAV samples are little-endian, so the bytes are put in that order whatever the host
        // uses.
        qToLittleEndian(value, bytes);
        pcm.append(bytes, 2);
    }
    auto le32 = [](quint32 v) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(v, bytes.data());
        return bytes;
    };
    auto le16 = [](quint16 v) {
        QByteArray bytes(2, '\0');
        qToLittleEndian(v, bytes.data());
        return bytes;
    };
    // The RIFF size counts what follows its own eight bytes: 36 bytes of header and the samples,
    // 32036 for the two-second tone. The header comes to 44 bytes in all, the number samplesOf()
    // skips.
    QByteArray wav = "RIFF" + le32(36 + quint32(pcm.size())) + "WAVEfmt " + le32(16) + le16(1) +
                     le16(1) + le32(rate) + le32(rate * 2) + le16(2) + le16(16) + "data" +
                     le32(quint32(pcm.size())) + pcm;
    QFile file(path);
    // A short write counts as failure too; the empty path it leads to makes init() fail before a
    // test can use half a file.
    if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size())
        return {};
    return path;
}

// True also when the player has given up and cleared playingFile(), so that a failure does not
// cost the whole timeout. Callers must therefore check the playback state afterwards.
bool waitForPlaying(ShowMusic& music)
{
    return QTest::qWaitFor([&] { return music.isReady() || music.playingFile().isEmpty(); });
}

// The samples of a WAV file written by writeTone().
QByteArray samplesOf(const QString& wav)
{
    QFile file(wav);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().mid(44);
}
} // namespace

class ShowMusicTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void playsFromTheBeginningAndLoops();
    void noMusic_data();
    void noMusic();
    void missingFileGivesOneNotice();
    void unplayableFileGivesOneNotice();
    void copyInTheShowFolderIsFound();
    void loopsWithoutAGap();
    void stopFadesOutThenStops();

    void displayTimes_data();
    void displayTimes();
    void fitChangesEverySlideOfTheShow();
    void lengthOfAFile();

private:
    // Replaced for each test; letting go of the old object deletes its folder and the tone in it.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_tone;
};

// QTest calls this before every test function and again before every data row.
void ShowMusicTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_tone = writeTone(m_folder->filePath(QStringLiteral("ton.wav")), 2000);
    QVERIFY(!m_tone.isEmpty());
}

// Without sound hardware too: the file is the source, it plays, it loops, and
// no notice comes.
void ShowMusicTest::playsFromTheBeginningAndLoops()
{
    ShowMusic music;
    // The spy is attached before start(), since a notice may come while start() is still running.
    QSignalSpy notices(&music, &ShowMusic::notice);
    QVERIFY(music.start(m_tone));
    QCOMPARE(music.source(), QUrl::fromLocalFile(m_tone));
    QCOMPARE(music.playingFile(), m_tone);
    QCOMPARE(music.loops(), int(QMediaPlayer::Infinite));
    QVERIFY(waitForPlaying(music));
    QCOMPARE(music.playbackState(), QMediaPlayer::PlayingState);
    QVERIFY(QTest::qWaitFor([&] { return music.position() > 0; }));

    // Started again, it begins at the start once more.
    music.stopNow();
    QCOMPARE(music.playbackState(), QMediaPlayer::StoppedState);
    QVERIFY(music.start(m_tone));
    // Read straight after start(), with no turn of the event loop between, so the tone has had no
    // chance to advance.
    QCOMPARE(music.position(), 0);
    QCOMPARE(music.playbackState(), QMediaPlayer::PlayingState);
    QVERIFY(notices.isEmpty());
}

void ShowMusicTest::noMusic_data()
{
    QTest::addColumn<QString>("musicPath");
    QTest::newRow("empty") << QString();
    // A path that counts as no music at all, not as a missing file; otherwise a notice would come.
    QTest::newRow("what exports write") << QStringLiteral("C:\\Musik");
}

void ShowMusicTest::noMusic()
{
    QFETCH(QString, musicPath);
    ShowMusic music;
    QSignalSpy notices(&music, &ShowMusic::notice);
    QVERIFY(music.start(m_tone)); // an earlier show's music stops
    // The refused start must also clear what the line before set going: source and playback state
    // are checked for that below.
    QVERIFY(!music.start(musicPath, m_folder->path()));
    QVERIFY(isNoMusic(musicPath));
    QVERIFY(music.source().isEmpty());
    QCOMPARE(music.playbackState(), QMediaPlayer::StoppedState);
    QVERIFY(notices.isEmpty());
}

void ShowMusicTest::missingFileGivesOneNotice()
{
    ShowMusic music;
    QSignalSpy notices(&music, &ShowMusic::notice);
    const QString missing = m_folder->filePath(QStringLiteral("fehlt.mp3"));
    QVERIFY(!music.start(missing, m_folder->path()));
    // Checked without waiting: a missing file is reported before start() returns.
    QCOMPARE(notices.size(), 1);
    const QString text = notices.first().first().toString();
    QVERIFY2(text.contains(missing) && text.contains(QStringLiteral("ohne Musik")),
             qPrintable(text));
    QCOMPARE(music.playbackState(), QMediaPlayer::StoppedState);
    QVERIFY(music.playingFile().isEmpty());
}

void ShowMusicTest::unplayableFileGivesOneNotice()
{
    const QString broken = m_folder->filePath(QStringLiteral("kaputt.mp3"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file exists, so the lookup succeeds and only decoding can fail. That failure comes later
    // through the event loop, hence the wait for the notice instead of a check of what start()
    // returns.
    file.write(QByteArray(4096, 'x'));
    file.close();

    ShowMusic music;
    QSignalSpy notices(&music, &ShowMusic::notice);
    music.start(broken);
    QVERIFY(notices.wait(10000));
    QTest::qWait(300); // a second report from the player would arrive meanwhile
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().first().toString().contains(broken),
             qPrintable(notices.first().first().toString()));
    QCOMPARE(music.playbackState(), QMediaPlayer::StoppedState);
    QVERIFY(music.playingFile().isEmpty());

    // The next show with the same file says so again.
    music.start(broken);
    QVERIFY(notices.wait(10000));
    QCOMPARE(notices.size(), 2);
}

// A show made on another machine names its music by a path of that machine;
// the copy beside the show file plays.
void ShowMusicTest::copyInTheShowFolderIsFound()
{
    ShowMusic music;
    // Folder, separators and letter case all differ from the file on disk: only the last part,
    // TON.WAV, is matched, without regard to case, and gives ton.wav.
    QVERIFY(music.start(QStringLiteral("D:\\Lieder\\TON.WAV"), m_folder->path()));
    QCOMPARE(music.playingFile(), m_tone);
    QCOMPARE(music.source(), QUrl::fromLocalFile(m_tone));
    // The folder does hold a WAV file, but a different name must not fall back on it.
    QCOMPARE(musicFile(QStringLiteral("D:\\Lieder\\anderes.wav"), m_folder->path()), QString());
}

// The music is decoded whole and read round and round: across the loop
// point its last sample is followed by its first, with no silence between,
// twice over.
void ShowMusicTest::loopsWithoutAGap()
{
    ShowMusic music;
    QVERIFY(music.start(m_tone));
    // start() returns before decoding has finished; until isComplete() the samples may be only a
    // part of the tone.
    QVERIFY(QTest::qWaitFor([&] { return music.sound().isComplete(); }));
    const QByteArray pcm = samplesOf(m_tone);
    QCOMPARE(music.sound().samples(), pcm);

    // What the audio device pulls, in the odd-sized pieces it asks for.
    LoopedSound sound;
    sound.restart(2);
    sound.append(pcm);
    sound.complete();
    QByteArray read;
    // At 32000 bytes of tone this reads at least 65000, past the loop points at 32000 and 64000. A
    // piece of 333 bytes is odd and so does not line up with the two-byte samples.
    while (read.size() < 2 * pcm.size() + 1000) {
        char piece[333];
        const qint64 got = sound.read(piece, sizeof piece);
        QVERIFY(got > 0);
        read.append(piece, got);
    }
    QCOMPARE(read.first(pcm.size()), pcm);
    QCOMPARE(read.mid(pcm.size(), pcm.size()), pcm);
    const qsizetype loopPoint = pcm.size();
    // Eight bytes on either side of the loop point: the last four samples, then the first four.
    QCOMPARE(read.mid(loopPoint - 8, 16), pcm.right(8) + pcm.left(8));
    // The count runs on through the loops and does not return to zero at the loop point.
    QCOMPARE(sound.bytesRead(), read.size());

    // Before it is all decoded, reading stops where the samples end.
    LoopedSound partial;
    partial.restart(2);
    partial.append(pcm.left(100));
    // More room than the 100 bytes there are. As complete() has not been called, the sound must
    // not wrap yet: the first read gives 100 and the next 0, which here means nothing yet, not the
    // end.
    char buffer[400];
    QCOMPARE(partial.read(buffer, sizeof buffer), 100);
    QCOMPARE(partial.read(buffer, sizeof buffer), 0);
}

void ShowMusicTest::stopFadesOutThenStops()
{
    ShowMusic music;
    QVERIFY(music.start(m_tone));
    QVERIFY(waitForPlaying(music));
    QCOMPARE(music.volume(), 1.0f);

    QSignalSpy volumes(&music, &ShowMusic::volumeChanged);
    QSignalSpy stopped(&music, &ShowMusic::stopped);
    // Unlike stopNow(), this only begins the fade and returns; the stopped signal tells when the
    // music has really ended.
    music.stop();
    // The fade has begun and the music still plays.
    QVERIFY(music.isFadingOut());
    QCOMPARE(music.playbackState(), QMediaPlayer::PlayingState);
    QVERIFY(stopped.wait(10000));
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(music.playbackState(), QMediaPlayer::StoppedState);
    QVERIFY(!music.isFadingOut());

    // Falling step by step to silence; then set back for the next show.
    QVERIFY(volumes.size() >= 3);
    QList<float> seen;
    for (const QList<QVariant>& change : volumes)
        seen << change.first().toFloat();
    QCOMPARE(seen.last(), 1.0f);
    // The last change is the reset to 1.0 and would break the falling order. Changes of 0.6, 0.3,
    // 0, 1 would leave 0.6, 0.3, 0 to be judged.
    seen.removeLast();
    QCOMPARE(seen.last(), 0.0f);
    // Sorted when read backwards means the volume never rises; equal neighbours are allowed.
    QVERIFY(std::is_sorted(seen.rbegin(), seen.rend()));
    // Rules out a plain jump from full volume to silence.
    QVERIFY(std::any_of(seen.begin(), seen.end(), [](float v) { return v > 0.1f && v < 0.9f; }));
    QCOMPARE(music.volume(), 1.0f);
}

void ShowMusicTest::displayTimes_data()
{
    QTest::addColumn<qint64>("musicMs");
    QTest::addColumn<int>("slides");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("even") << qint64(9000) << 3 << QList<int>{3000, 3000, 3000};
    QTest::newRow("left-over ms go to the first slides")
        << qint64(10002) << 4 << QList<int>{2501, 2501, 2500, 2500};
    // 2500 / 3 would be 833 each; the lower limit wins, and the slides then last 3000 ms, longer
    // than the music.
    QTest::newRow("never below 1000 ms") << qint64(2500) << 3 << QList<int>{1000, 1000, 1000};
    QTest::newRow("one slide") << qint64(185432) << 1 << QList<int>{185432};
    QTest::newRow("no slides") << qint64(9000) << 0 << QList<int>{};
    QTest::newRow("no length") << qint64(0) << 3 << QList<int>{};
}

void ShowMusicTest::displayTimes()
{
    QFETCH(qint64, musicMs);
    QFETCH(int, slides);
    QFETCH(QList<int>, expected);
    QCOMPARE(ShowEdits::displayTimesForMusic(musicMs, slides), expected);
}

void ShowMusicTest::fitChangesEverySlideOfTheShow()
{
    Document document;
    for (int slot = 1; slot <= 3; ++slot) {
        document.Dias(slot)->PicturePath = QStringLiteral("/bilder/%1.jpg").arg(slot);
        document.Dias(slot)->Duration = 500;
    }
    // Slot 4 stays without a picture, and that gap ends the show at slide 3.
    document.Dias(5)->PicturePath = QStringLiteral("/bilder/hinter-der-luecke.jpg");
    document.Dias(5)->Duration = 500;

    // 10001 / 3 is 3333 with 2 left over: two slides get 3334 and the third 3333. The result is
    // the number of slides changed.
    QCOMPARE(fitDisplayTimesToMusic(document, 10001), 3);
    QCOMPARE(document.Dias(1)->Duration, 3334.0f);
    QCOMPARE(document.Dias(2)->Duration, 3334.0f);
    QCOMPARE(document.Dias(3)->Duration, 3333.0f);
    QCOMPARE(document.Dias(5)->Duration, 500.0f); // beyond the end of the show
}

void ShowMusicTest::lengthOfAFile()
{
    MusicLength length;
    QSignalSpy measured(&length, &MusicLength::measured);
    QSignalSpy failed(&length, &MusicLength::failed);
    length.measure(m_tone);
    QVERIFY(measured.wait(10000));
    // The length is measured from the audio, so 20 ms either way are allowed.
    QVERIFY(qAbs(measured.first().first().toLongLong() - 2000) <= 20);

    length.measure(m_folder->filePath(QStringLiteral("fehlt.wav")));
    // A missing file fails within measure() itself, so no wait is needed; the earlier result must
    // not be reported again.
    QCOMPARE(failed.size(), 1);
    QCOMPARE(measured.size(), 1);
}

QTEST_MAIN(ShowMusicTest)
#include "show_music_test.moc"
