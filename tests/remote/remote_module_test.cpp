// The phone remote's libraries are mapped only once the user asks for the
// remote: a show played without it maps none of them.
#include "player/player.h"
#include "player/remote_link.h"
#include "player/remote_window.h"
#include "test_program.h"
#include "window_controls.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {
// Looks for the library names in the list of files Linux has mapped into this process. If the list
// cannot be read the answer is true, so that the check for an unmapped remote fails instead of
// passing unproved.
bool mapsRemoteLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return true;
    const QByteArray mapped = maps.readAll();
    return mapped.contains("libQt6HttpServer") || mapped.contains("libQt6WebSockets") ||
           mapped.contains("libqrencode");
}
} // namespace

class RemoteModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void loadedWhenAskedFor()
    {
        TestProgram test;
        for (int slot = 1; slot <= 2; ++slot)
            putPicture(test.document(), slot, test.picture(QStringLiteral("%1.png").arg(slot)));
        control<QLineEdit>(test.editor(), QStringLiteral("Text1"))->setText(QStringLiteral("1"));
        PlayerWindow* player = test.program.showForm3();
        QVERIFY(player);
        click(player, QStringLiteral("Command2"));
        QTRY_COMPARE(player->slideNumber(), 2.0);
        click(player, QStringLiteral("Command3"));
        // Has to stand before showRemote(), and after a show has been opened, stepped and closed,
        // so that playing is covered too.
        QVERIFY(!mapsRemoteLibraries());

        RemoteWindow* window = test.program.showRemote();
        QVERIFY(window);
        QVERIFY(mapsRemoteLibraries());
        QVERIFY(window->findChild<QPushButton*>(QStringLiteral("startButton"))->isEnabled());
        // Opening the window loads the module but serves nothing until the user starts it.
        QVERIFY(!test.program.remote().isRunning());
        // Asked again, the program hands back the same window and makes no second one.
        QCOMPARE(test.program.showRemote(), window);
    }
};

QTEST_MAIN(RemoteModuleTest)
#include "remote_module_test.moc"
