// The program without its music module (Qt Multimedia): a show with music
// plays in silence, says so once in the status bar, and Qt Multimedia is
// never mapped.
#include "player/music_playback.h"
#include "player_stage.h"
#include "window_controls.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
bool mapsMultimedia()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}
} // namespace

class MusicModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Modules are looked for here first, and this folder holds none.
        QVERIFY(m_noModules.isValid());
        qputenv("KORMEL_MODULE_DIR", m_noModules.path().toUtf8());
    }

    void showWithMusicPlaysSilently()
    {
        Stage stage;
        for (int slot = 1; slot <= 2; ++slot) {
            StageSlide slide;
            slide.picture = stage.picture(QStringLiteral("dia%1.png").arg(slot), Qt::darkCyan);
            stage.put(slot, slide);
        }
        const QString tone = writeTestTone(stage.folder.path(), QStringLiteral("ton.wav"), 500);
        QVERIFY(!tone.isEmpty());
        stage.program.session().setMusicPath(tone);
        // Every notice the music gives, still shown where the program shows it.
        MusicPlayback& music = stage.program.music();
        int notices = 0;
        music.onNotice = [&notices, shown = music.onNotice](const QString& text) {
            ++notices;
            shown(text);
        };
        QLabel* status = control<QLabel>(stage.program.editor(), QStringLiteral("statusText"));

        PlayerWindow* player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        QTRY_VERIFY(player->isShowingPosition());
        const QString said = status->text();
        QVERIFY2(said.contains(QStringLiteral("ton.wav")) &&
                     said.contains(QStringLiteral("kormel_music.so")) &&
                     said.contains(QStringLiteral("ohne Musik")),
                 qPrintable(said));
        control<QPushButton>(player, QStringLiteral("Command2"))->click();
        QTRY_VERIFY(player->isShowingPosition());
        QCOMPARE(player->slideNumber(), 2.0);
        QCOMPARE(notices, 1);
        QCOMPARE(music.playingFile(), QString());
        QVERIFY(!mapsMultimedia());
    }

private:
    QTemporaryDir m_noModules;
};

QTEST_MAIN(MusicModuleTest)
#include "music_module_test.moc"
