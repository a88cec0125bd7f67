/*
 * Checks how the show's screen is listed, remembered and found again, and how a page is fitted
 * onto it. main describes two screens in a file and starts the offscreen platform with it, and the
 * screen names and sizes expected in the tests come from there. The remembered name goes through
 * settings files in a temporary folder, while the fitting tests work on sizes alone.
 */
#include "player/screen_choice.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Runs on the offscreen platform given two screens: a monitor (the primary
// one; the platform makes the first name in sorted order primary) and a
// projector beside it.
class ScreenChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void listsBothScreens();
    void remembersTheChoice();
    void forgottenOrGoneScreenGivesThePrimary_data();
    void forgottenOrGoneScreenGivesThePrimary();
    void pageOnScreen_data();
    void pageOnScreen();
    void transformMapsThePageCorners();

private:
    // Holds the settings files, so the tests leave the user's own settings alone.
    QTemporaryDir m_folder;
};

void ScreenChoiceTest::listsBothScreens()
{
    const QList<ScreenEntry> screens = listScreens();
    QCOMPARE(screens, (QList<ScreenEntry>{{QStringLiteral("DP-1"), QSize(1280, 800)},
                                          {QStringLiteral("HDMI-1"), QSize(1920, 1080)}}));
    QCOMPARE(screens.last().label(), QStringLiteral("HDMI-1 (1920 × 1080)"));
}

void ScreenChoiceTest::remembersTheChoice()
{
    const QString file = m_folder.filePath(QStringLiteral("remember.ini"));
    {
        // The block ends this QSettings, whose destructor writes the name to the file before it is
        // opened again.
        QSettings settings(file, QSettings::IniFormat);
        rememberScreenName(settings, QStringLiteral("HDMI-1"));
    }
    // A later run reads it back.
    const QSettings settings(file, QSettings::IniFormat);
    QCOMPARE(rememberedScreenName(settings), QStringLiteral("HDMI-1"));
    QScreen* screen = showScreen(settings);
    QVERIFY(screen);
    QCOMPARE(screen->name(), QStringLiteral("HDMI-1"));
    // The projector begins at x = 1280, where the monitor's width ends.
    QCOMPARE(screen->geometry(), QRect(1280, 0, 1920, 1080));
}

void ScreenChoiceTest::forgottenOrGoneScreenGivesThePrimary_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::newRow("nothing chosen yet") << QString();
    QTest::newRow("projector no longer connected") << QStringLiteral("VGA-1");
}

void ScreenChoiceTest::forgottenOrGoneScreenGivesThePrimary()
{
    QFETCH(QString, remembered);
    QSettings settings(m_folder.filePath(QStringLiteral("gone.ini")), QSettings::IniFormat);
    // Both rows use the same file, so a name left by an earlier run of the test must go first.
    settings.clear();
    // With nothing chosen, no name is stored at all, which is not the same as storing an empty
    // one.
    if (!remembered.isEmpty())
        rememberScreenName(settings, remembered);
    QCOMPARE(showScreen(settings), QGuiApplication::primaryScreen());
    QCOMPARE(showScreen(settings)->name(), QStringLiteral("DP-1"));
}

void ScreenChoiceTest::pageOnScreen_data()
{
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("same size") << QSizeF(1280, 800) << QSizeF(1280, 800) << QRectF(0, 0, 1280, 800);
    // The smaller factor wins: min(1920 / 1280, 1080 / 800) = 1.35 gives 1728 × 1080, and half the
    // spare width, (1920 - 1728) / 2 = 96, goes on each side.
    QTest::newRow("wider projector: bands left and right")
        << QSizeF(1280, 800) << QSizeF(1920, 1080) << QRectF(96, 0, 1728, 1080);
    QTest::newRow("same shape, larger")
        << QSizeF(1280, 720) << QSizeF(1920, 1080) << QRectF(0, 0, 1920, 1080);
    // Here the width limits: 1280 / 1920 gives a height of 720, leaving (1024 - 720) / 2 = 152
    // above and below.
    QTest::newRow("smaller screen: bands above and below")
        << QSizeF(1920, 1080) << QSizeF(1280, 1024) << QRectF(0, 152, 1280, 720);
    QTest::newRow("old 4:3 page on a wide screen")
        << QSizeF(1024, 768) << QSizeF(1920, 1080) << QRectF(240, 0, 1440, 1080);
    // No factor can be worked out from a zero size; the whole screen is expected instead.
    QTest::newRow("page without a size")
        << QSizeF(0, 0) << QSizeF(1920, 1080) << QRectF(0, 0, 1920, 1080);
}

void ScreenChoiceTest::pageOnScreen()
{
    QFETCH(QSizeF, page);
    QFETCH(QSizeF, screen);
    QFETCH(QRectF, expected);
    QCOMPARE(pageRectOnScreen(page, screen), expected);
}

void ScreenChoiceTest::transformMapsThePageCorners()
{
    // The factor is 1080 / 768 = 1.40625, so the page is 1440 wide and starts at 240; its right
    // edge lands on 240 + 1440 = 1680.
    const QTransform transform = pageTransform(QSizeF(1024, 768), QSizeF(1920, 1080));
    QCOMPARE(transform.map(QPointF(0, 0)), QPointF(240, 0));
    QCOMPARE(transform.map(QPointF(1024, 768)), QPointF(1680, 1080));
    QCOMPARE(transform.map(QPointF(512, 384)), QPointF(960, 540));
    QVERIFY(pageTransform(QSizeF(1920, 1080), QSizeF(1920, 1080)).isIdentity());
}

// Written out because the platform must be chosen before QApplication is constructed, which is
// when it is loaded.
int main(int argc, char* argv[])
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "DP-1", "x": 0, "y": 0, "width": 1280, "height": 800},
        {"name": "HDMI-1", "x": 1280, "y": 0, "width": 1920, "height": 1080}
    ]})");
    // Closing flushes the description to disk before the platform reads it.
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    ScreenChoiceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_choice_test.moc"
