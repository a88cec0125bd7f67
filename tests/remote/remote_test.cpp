/*
 * Tests the phone remote from its pure rules up to the whole program: command words, code
 * comparison and rate limit first, then real HTTP and WebSocket traffic on the loopback address,
 * last the player, the command line and the remote's window. Most network tests build a
 * RemoteStage, start its remote on a free port and take the page address, which carries the code,
 * from pageAddresses(). get() then plays the browser and Phone the page's socket. Server and
 * clients share one event loop, so every answer has to be waited for with qWaitFor.
 */
#include "remote_stage.h"
#include "window_controls.h"

#include "player/player.h"
#include "player/remote_rules.h"
#include "player/remote_window.h"
#include "test_program.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWebSocket>

#include <memory>

namespace {
// A phone: a WebSocket at `address`, with the messages it got and how it
// was closed.
struct Phone
{
    QWebSocket socket;
    // Every text message in order of arrival, a refusal included, so the first entry need not be a
    // state of the show.
    QList<QJsonObject> states;
    bool closed = false;

    // The handlers are connected before open() so that no message is missed. They hold this
    // object's address, so a Phone must stay where it was made.
    explicit Phone(const QString& address)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket,
                         [this](const QString& text) {
                             states << QJsonDocument::fromJson(text.toUtf8()).object();
                         });
        QObject::connect(&socket, &QWebSocket::disconnected, &socket, [this] { closed = true; });
        socket.open(QUrl(address));
    }
    // Ends on the first message or on closing, whichever comes first. True therefore does not mean
    // the phone was let in; callers look at closed and states as well.
    bool waitForState()
    {
        return QTest::qWaitFor([this] { return !states.isEmpty() || closed; });
    }
};

QString socketAddress(const QString& page)
{
    QString address = page;
    address.replace(0, 4, QStringLiteral("ws"));
    return address + QStringLiteral("ws");
}

struct Answer
{
    // Stays 0 when no HTTP answer came at all, which sets a stopped server apart from one that
    // answers 404.
    int status = 0;
    QByteArray body;
};

Answer get(const QString& address)
{
    QNetworkAccessManager network;
    // Declared after the manager and so destroyed before it. The manager owns its replies and
    // would otherwise delete this one first, leaving the pointer to delete it again.
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(address))));
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }))
        return {};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}
} // namespace

class RemoteTest : public QObject
{
    Q_OBJECT

private slots:
    void commandWords_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("command"); // -1: none
        QTest::newRow("next") << QByteArray("next") << int(RemoteCommand::Next);
        QTest::newRow("previous") << QByteArray("previous") << int(RemoteCommand::Previous);
        QTest::newRow("black") << QByteArray("black") << int(RemoteCommand::Black);
        QTest::newRow("end") << QByteArray("end") << int(RemoteCommand::End);
        QTest::newRow("other case") << QByteArray("Next") << -1;
        QTest::newRow("blank after") << QByteArray("next ") << -1;
        QTest::newRow("line break") << QByteArray("end\n") << -1;
        QTest::newRow("JSON") << QByteArray(R"({"command":"next"})") << -1;
        // The explicit length keeps the NUL and the x. Built from the literal alone the array
        // would end at the NUL and be the valid word "next".
        QTest::newRow("a NUL inside") << QByteArray("next\0x", 6) << -1;
        QTest::newRow("empty") << QByteArray() << -1;
        QTest::newRow("a word of the player, not the remote") << QByteArray("first") << -1;
    }
    void commandWords()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, command);
        const auto heard = remoteCommand(message);
        // The optional is flattened to a number, -1 for no command, so that one column can hold
        // both outcomes.
        QCOMPARE(heard ? int(*heard) : -1, command);
    }

    void codes_data()
    {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<bool>("same");
        QTest::newRow("the code") << QByteArray("0123456789abcdef0123456789abcdef") << true;
        // Only the 32nd digit is wrong, so a comparison that stopped early would show up here.
        QTest::newRow("last digit differs")
            << QByteArray("0123456789abcdef0123456789abcdee") << false;
        QTest::newRow("upper case") << QByteArray("0123456789ABCDEF0123456789ABCDEF") << false;
        QTest::newRow("its first half") << QByteArray("0123456789abcdef") << false;
        QTest::newRow("one digit more") << QByteArray("0123456789abcdef0123456789abcdef0") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void codes()
    {
        QFETCH(QByteArray, given);
        QFETCH(bool, same);
        QCOMPARE(sameCode(given, "0123456789abcdef0123456789abcdef"), same);
        // Two empty codes are equal as bytes but must not count as the same code, or a code that
        // was never set would match a request without one.
        QVERIFY(!sameCode(QByteArray(), QByteArray()));
    }

    // 128 bits, written out in full, and never the same twice.
    void freshCodes()
    {
        const QByteArray first = newRemoteCode();
        QCOMPARE(first.size(), 32);
        // fromHex() skips characters that are not hex digits and toHex() writes lower case, so
        // only a code made wholly of lower-case hex digits survives the round trip unchanged.
        QVERIFY(QByteArray::fromHex(first).toHex() == first);
        QVERIFY(newRemoteCode() != first);
    }

    void rateLimit()
    {
        CommandRateLimit rate;
        int admitted = 0;
        // All fifty tries carry the same time, so nothing is regained between them and just the
        // initial burst gets through.
        for (int i = 0; i < 50; ++i)
            admitted += rate.admit(1000) ? 1 : 0;
        QCOMPARE(admitted, CommandRateLimit::burst);
        // One command is regained every 1000 / perSecond milliseconds. At 10 a second, for
        // instance, a try 50 ms later would fail and one 100 ms later pass; the refused try in
        // between must not put the wait back to its start.
        QVERIFY(!rate.admit(1000 + 1000 / CommandRateLimit::perSecond / 2));
        QVERIFY(rate.admit(1000 + 1000 / CommandRateLimit::perSecond));
        // A clock that goes back gives nothing.
        QVERIFY(!rate.admit(0));
    }

    // Without the code, or with a wrong one, there is nothing to be had:
    // no page, no picture, no socket.
    void withoutTheCode_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("the root") << QStringLiteral("/");
        QTest::newRow("no code") << QStringLiteral("/slide/1");
        QTest::newRow("a wrong code") << QStringLiteral("/00000000000000000000000000000000/");
        // A placeholder, as the real code exists only once the remote has started; the test puts
        // the first 31 of its 32 digits here.
        QTest::newRow("the code cut short") << QStringLiteral("/CODE-SHORT/");
        QTest::newRow("a picture under a wrong code")
            << QStringLiteral("/ffffffffffffffffffffffffffffffff/slide/1");
    }
    void withoutTheCode()
    {
        QFETCH(QString, path);
        RemoteStage stage(3);
        // start() returns an empty string on success and otherwise the problem in words. Port 0
        // lets the system pick a free one, so tests do not collide.
        QCOMPARE(stage.remote.start({QStringLiteral("127.0.0.1")}, 0), QString());
        const QString page = stage.remote.pageAddresses().value(0);
        const QUrl pageUrl(page);
        // The path has the form /CODE/, so field 0 before the first slash is empty and field 1 is
        // the code.
        const QString code = pageUrl.path().section(u'/', 1, 1);
        path.replace(QStringLiteral("CODE-SHORT"), code.left(31));
        QUrl asked = pageUrl;
        // Only the path changes; host and port stay those of the running remote, so the refusal is
        // due to the path alone.
        asked.setPath(path);
        const Answer answer = get(asked.toString());
        QCOMPARE(answer.status, 404);
        // The empty body makes all these refusals look alike: a nearly right code gets the same
        // answer as the bare root.
        QCOMPARE(answer.body, QByteArray());

        QUrl socketUrl = asked;
        socketUrl.setScheme(QStringLiteral("ws"));
        socketUrl.setPath(path + QStringLiteral("ws"));
        Phone stranger(socketUrl.toString());
        QVERIFY(stranger.waitForState());
        // The wait also ends on a message, so both are checked: the connection was closed, and
        // nothing about the show was sent before that.
        QVERIFY(stranger.closed);
        QVERIFY(stranger.states.isEmpty());
        QCOMPARE(stage.remote.phoneCount(), 0);
    }

    // The page and its pictures, with the code: a page that asks nothing of
    // any other site.
    void pageWithTheCode()
    {
        RemoteStage stage(3);
        QCOMPARE(stage.remote.start({QStringLiteral("127.0.0.1")}, 0), QString());
        const QString page = stage.remote.pageAddresses().value(0);
        QVERIFY(page.startsWith(QStringLiteral("http://127.0.0.1:")));
        const Answer html = get(page);
        QCOMPARE(html.status, 200);
        for (const char* text : {"Weiter", "Zurück", "Schwarz", "Ende"})
            QVERIFY2(html.body.contains(QByteArray(text)), text);
        // With no absolute address in it, the page can load nothing from another site.
        QVERIFY(!html.body.contains("http:") && !html.body.contains("https:"));
        // The marker stands where the page's texts are filled in; finding it would mean that step
        // was left out.
        QVERIFY(!html.body.contains("/*TEXTS*/"));

        const Answer picture = get(page + QStringLiteral("slide/2"));
        QCOMPARE(picture.status, 200);
        const QImage image = QImage::fromData(picture.body, "JPEG");
        QCOMPARE(image.width(), RemoteLink::pictureWidth);
        // The show ends at slide 3, so a number past the end and a word that is no number are both
        // answered as not found.
        QCOMPARE(get(page + QStringLiteral("slide/4")).status, 404);
        QCOMPARE(get(page + QStringLiteral("slide/x")).status, 404);
    }

    // The phone hears where the show stands and its commands step it.
    void commandsStepTheShow()
    {
        RemoteStage stage(3);
        QCOMPARE(stage.remote.start({QStringLiteral("127.0.0.1")}, 0), QString());
        Phone phone(socketAddress(stage.remote.pageAddresses().value(0)));
        // The first state comes unasked on connecting; the phone has sent nothing yet.
        QVERIFY(phone.waitForState());
        QVERIFY(!phone.closed);
        QCOMPARE(phone.states.last().value(QStringLiteral("slide")).toInt(), 1);
        QCOMPARE(phone.states.last().value(QStringLiteral("next")).toInt(), 2);
        // The notes arrive as they were typed, with markup characters neither removed nor escaped.
        QCOMPARE(phone.states.last().value(QStringLiteral("notes")).toString(),
                 QStringLiteral("Begrüßung <b>&</b> Dank"));
        // Three slides of 2 s: 6 s, some of the first slide's already gone.
        const double left = phone.states.last().value(QStringLiteral("leftMs")).toDouble();
        // The lower bound leaves two seconds for connecting, so a slow machine does not fail the
        // test.
        QVERIFY(left > 4000 && left <= 6000);

        phone.socket.sendTextMessage(QStringLiteral("next"));
        QVERIFY(QTest::qWaitFor([&] { return stage.controller.slideNumber() == 2; }));
        // The step and the news of it are separate events: the controller has moved before the
        // phone is told, so each gets its own wait.
        QVERIFY(QTest::qWaitFor(
            [&] { return phone.states.last().value(QStringLiteral("slide")).toInt() == 2; }));
        phone.socket.sendTextMessage(QStringLiteral("black"));
        QVERIFY(QTest::qWaitFor([&] { return stage.controller.isBlack(); }));
        // The same word switches back: black is a toggle.
        phone.socket.sendTextMessage(QStringLiteral("black"));
        QVERIFY(QTest::qWaitFor([&] { return !stage.controller.isBlack(); }));
        phone.socket.sendTextMessage(QStringLiteral("previous"));
        QVERIFY(QTest::qWaitFor([&] { return stage.controller.slideNumber() == 1; }));
        phone.socket.sendTextMessage(QStringLiteral("end"));
        QVERIFY(QTest::qWaitFor([&] { return stage.controller.hasEnded(); }));
    }

    // Messages that are no command change nothing, and the phone stays
    // connected; one too long to be a command ends only that connection.
    void malformedMessages()
    {
        RemoteStage stage(3);
        QCOMPARE(stage.remote.start({QStringLiteral("127.0.0.1")}, 0), QString());
        Phone phone(socketAddress(stage.remote.pageAddresses().value(0)));
        QVERIFY(phone.waitForState());
        for (const QString& text :
             {QStringLiteral("NEXT"), QStringLiteral("{\"command\":\"next\"}"),
              QStringLiteral(" next"), QStringLiteral("jump 3"), QString()})
            phone.socket.sendTextMessage(text);
        // The right word in a binary frame is no command either; only text is heard.
        phone.socket.sendBinaryMessage(QByteArray("next"));
        // Sent after them, so heard after them.
        phone.socket.sendTextMessage(QStringLiteral("black"));
        // One socket keeps its messages in order. Once the screen is black, all the messages
        // before have been dealt with, so slide 1 below is a firm result and no fixed delay is
        // needed.
        QVERIFY(QTest::qWaitFor([&] { return stage.controller.isBlack(); }));
        QCOMPARE(stage.controller.slideNumber(), 1.0);
        QVERIFY(!phone.closed);

        phone.socket.sendTextMessage(QString(100000, u'n'));
        QVERIFY(QTest::qWaitFor([&] { return phone.closed; }));
        QCOMPARE(stage.controller.slideNumber(), 1.0);
        QVERIFY(!stage.controller.hasEnded());
        // A new connection proves that only the offending one was ended and the remote still
        // serves.
        Phone again(socketAddress(stage.remote.pageAddresses().value(0)));
        QVERIFY(again.waitForState());
        QVERIFY(!again.closed);
    }

    // One phone at a time unless the user allows more; a flood of commands
    // steps only as far as the rate allows.
    void phonesAndFlood_data()
    {
        QTest::addColumn<int>("mostPhones");
        QTest::newRow("one phone") << 1;
        QTest::newRow("two allowed") << 2;
    }
    void phonesAndFlood()
    {
        QFETCH(int, mostPhones);
        // Far more slides than the limit of 20 checked below, so that it is the rate and not the
        // end of the show that holds the flood back.
        RemoteStage stage(60);
        QCOMPARE(stage.remote.start({QStringLiteral("127.0.0.1")}, 0, mostPhones), QString());
        const QString address = socketAddress(stage.remote.pageAddresses().value(0));
        Phone first(address);
        QVERIFY(first.waitForState());
        Phone second(address);
        QVERIFY(second.waitForState());
        // A refused phone is first told why and then closed. The wait above may have ended on that
        // message, so closing needs a wait of its own.
        if (mostPhones < 2)
            QVERIFY(QTest::qWaitFor([&] { return second.closed; }));
        QCOMPARE(second.closed, mostPhones < 2);
        QCOMPARE(stage.remote.phoneCount(), std::min(mostPhones, 2));
        if (mostPhones < 2)
            QCOMPARE(second.states.value(0).value(QStringLiteral("refused")).toString(),
                     QStringLiteral("busy"));

        // Unlimited, 200 steps would run through all 60 slides and end the show.
        for (int i = 0; i < 200; ++i)
            first.socket.sendTextMessage(QStringLiteral("next"));
        first.socket.flush();
        QVERIFY(QTest::qWaitFor([&] { return stage.controller.slideNumber() > 1; }));
        // Gives the rest of the flood time to arrive; checking at the first step would prove
        // nothing about the limit.
        QTest::qWait(300);
        QVERIFY2(stage.controller.slideNumber() < 20,
                 qPrintable(QString::number(stage.controller.slideNumber())));
        QVERIFY(!stage.controller.hasEnded());
    }

    // Never on all interfaces at once, never on something that is no address.
    void refusedAddresses_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("IPv4 wildcard") << QStringList{QStringLiteral("0.0.0.0")};
        QTest::newRow("IPv6 wildcard") << QStringList{QStringLiteral("::")};
        QTest::newRow("a name") << QStringList{QStringLiteral("localhost")};
        QTest::newRow("none") << QStringList();
        // One bad entry refuses the whole list; the good address must not be served on its own.
        QTest::newRow("a good one and a wildcard")
            << QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("0.0.0.0")};
    }
    void refusedAddresses()
    {
        QFETCH(QStringList, addresses);
        RemoteStage stage(2);
        // Here a text is the wanted result: it names the problem, and the remote must be left
        // stopped with no addresses.
        QVERIFY(!stage.remote.start(addresses, 0).isEmpty());
        QVERIFY(!stage.remote.isRunning());
        QVERIFY(stage.remote.pageAddresses().isEmpty());
    }

    // Stopped, it answers nothing; started again, the old code is worthless.
    void stopAndNewCode()
    {
        RemoteStage stage(2);
        QCOMPARE(stage.remote.start({QStringLiteral("127.0.0.1")}, 0), QString());
        const QString before = stage.remote.pageAddresses().value(0);
        Phone phone(socketAddress(before));
        QVERIFY(phone.waitForState());
        stage.remote.stop();
        QVERIFY(QTest::qWaitFor([&] { return phone.closed; }));
        // 0, not 404: nothing listens there any more.
        QCOMPARE(get(before).status, 0);

        // The same port is taken again so that the old address still reaches a server. Only then
        // does the 404 below show that the old code itself has lost its worth.
        const quint16 port = quint16(QUrl(before).port());
        QCOMPARE(stage.remote.start({QStringLiteral("127.0.0.1")}, port), QString());
        const QString after = stage.remote.pageAddresses().value(0);
        QVERIFY(after != before);
        QCOMPARE(get(before).status, 404);
        QCOMPARE(get(after).status, 200);
    }

    // `kormel --play SHOW --remote 127.0.0.1:0` names its page with the code
    // on standard error, the module serves it, and "end" from the phone
    // ends the show and the program.
    void playWithRemote()
    {
        QTemporaryDir folder;
        QImage picture(32, 24, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString picturePath = QDir(folder.path()).filePath(QStringLiteral("rot.png"));
        QVERIFY(picture.save(picturePath));
        QStringList lines{QStringLiteral("1024"), QStringLiteral("768"),
                          QStringLiteral("\"C:\\Musik\"")};
        // Nineteen lines for each slide, so with the three lines above the file has 3 + 2 * 19 =
        // 41. Texts stand in quotes, numbers do not.
        for (int slide = 1; slide <= 2; ++slide)
            lines << u'"' + picturePath + u'"' << "10"
                  << "20"
                  << "\"0\""
                  << "320"
                  << "240"
                  << "100"
                  << "3000"
                  << "\"Kein\"" << QStringLiteral("\"Dia %1\"").arg(slide) << "14"
                  << "\"16777215\""
                  << "\"Unten\""
                  << "\"Arial\""
                  << "14"
                  << "\"0\""
                  << "\"0\""
                  << "\"0\""
                  << "\"rot.png\"";
        const QString show = QDir(folder.path()).filePath(QStringLiteral("show.dia"));
        QFile file(show);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // join() puts line ends only between the lines, so the last one gets its own here.
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        file.close();

        QProcess program;
        // The address comes on standard error; the waiting and peeking below work on whichever
        // channel is selected here.
        program.setReadChannel(QProcess::StandardError);
        program.start(QStringLiteral(KORMEL_PROGRAM),
                      {QStringLiteral("--play"), show, QStringLiteral("--remote"),
                       QStringLiteral("127.0.0.1:0")});
        QString page;
        // The 32 digits and the closing slash keep an address that has only half arrived from
        // matching. The multiline option lets $ match at the end of any line, so other output may
        // follow.
        const QRegularExpression address(
            QStringLiteral("(http://127\\.0\\.0\\.1:[0-9]+/[0-9a-f]{32}/)$"),
            QRegularExpression::MultilineOption);
        QVERIFY(QTest::qWaitFor(
            [&] {
                program.waitForReadyRead(50);
                const auto found =
                    address.match(QString::fromUtf8(program.peek(program.bytesAvailable())));
                page = found.captured(1);
                // Gives up as soon as the program has ended, instead of waiting out the 20
                // seconds.
                return !page.isEmpty() || program.state() == QProcess::NotRunning;
            },
            20000));
        QVERIFY2(!page.isEmpty(), program.readAllStandardError().constData());
        QCOMPARE(get(page).status, 200);
        Phone phone(socketAddress(page));
        QVERIFY(phone.waitForState());
        QCOMPARE(phone.states.last().value(QStringLiteral("slide")).toInt(), 1);
        phone.socket.sendTextMessage(QStringLiteral("end"));
        // The test's own event loop sends the message.
        QVERIFY(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 20000));
        QCOMPARE(program.exitCode(), 0);
    }

    // In the program: the phones step the player's show, and the remote
    // stops when the player closes.
    void followsThePlayer()
    {
        // Uses the implementation built into the test, as RemoteStage does, so no module has to be
        // loaded.
        useBuiltInRemote(&remoteHttpFactory());
        TestProgram test;
        for (int slot = 1; slot <= 3; ++slot)
            putPicture(test.document(), slot, test.picture(QStringLiteral("%1.png").arg(slot)));
        RemoteLink& remote = test.program.remote();
        // Started before there is a player: the link has to take up the show once the player
        // opens.
        QCOMPARE(remote.start({QStringLiteral("127.0.0.1")}, 0), QString());
        control<QLineEdit>(test.editor(), QStringLiteral("Text1"))->setText(QStringLiteral("1"));
        PlayerWindow* player = test.program.showForm3();
        QVERIFY(player);
        Phone phone(socketAddress(remote.pageAddresses().value(0)));
        QVERIFY(phone.waitForState());
        phone.socket.sendTextMessage(QStringLiteral("next"));
        QVERIFY(QTest::qWaitFor([&] { return player->slideNumber() == 2; }));
        QVERIFY(QTest::qWaitFor(
            [&] { return phone.states.last().value(QStringLiteral("slide")).toInt() == 2; }));
        click(player, QStringLiteral("Command3"));
        // The remote stops during the click itself, while the phone learns of it only through the
        // event loop and has to be waited for.
        QVERIFY(!remote.isRunning());
        QVERIFY(QTest::qWaitFor([&] { return phone.closed; }));
    }

    // The window: only local network addresses are ticked at first; with
    // the computer's own address ticked, "Starten" shows the address, and
    // what a phone's camera reads from the QR code is that address.
    void windowStartsAndShowsTheCode()
    {
        RemoteStage stage(1);
        RemoteWindow window(stage.remote, &remoteHttpFactory(), QString());
        auto* addresses = window.findChild<QListWidget*>(QStringLiteral("addressList"));
        QVERIFY(addresses);
        QListWidgetItem* loopback = nullptr;
        // The same list the window is filled from; each row carries its address as user data, by
        // which it is found again here.
        const QList<RemoteAddress> known = remoteHttpFactory().addresses();
        for (int i = 0; i < addresses->count(); ++i) {
            QListWidgetItem* item = addresses->item(i);
            const QString text = item->data(Qt::UserRole).toString();
            const auto found = std::find_if(known.begin(), known.end(),
                                            [&](const RemoteAddress& a) { return a.text == text; });
            QVERIFY(found != known.end());
            // The loopback address is listed but not ticked, as another device cannot reach it.
            QCOMPARE(item->checkState() == Qt::Checked, found->local && !found->loopback);
            item->setCheckState(Qt::Unchecked);
            if (text == u"127.0.0.1")
                loopback = item;
        }
        QVERIFY(loopback);
        loopback->setCheckState(Qt::Checked);
        auto* start = window.findChild<QPushButton*>(QStringLiteral("startButton"));
        auto* stop = window.findChild<QPushButton*>(QStringLiteral("stopButton"));
        QVERIFY(start && stop && !stop->isEnabled());
        start->click();
        QVERIFY(stage.remote.isRunning());
        const QString page = stage.remote.pageAddresses().value(0);
        QVERIFY(page.startsWith(QStringLiteral("http://127.0.0.1:")));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("addressLabel"))->text(), page);

        const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        // Reading the code back needs an outside program. Without it the other checks still run.
        if (!zbarimg.isEmpty()) {
            const QString file = QDir(stage.folder.path()).filePath(QStringLiteral("qr.png"));
            QVERIFY(window.qrCode().save(file));
            QProcess reader;
            reader.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), file});
            QVERIFY(reader.waitForFinished());
            // The reader ends its output with a line break, which trimmed() takes off before the
            // comparison.
            QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), page);
        }
        stop->click();
        QVERIFY(!stage.remote.isRunning());
        // The picture goes with the code it showed, as a new start makes a new one.
        QVERIFY(window.qrCode().isNull());
        QVERIFY(start->isEnabled());
        // QSKIP leaves the function, so it stands last: everything that can be checked without the
        // reader has been by then.
        if (zbarimg.isEmpty())
            QSKIP("zbarimg (zbar-tools) is not installed, the QR code was not read back: "
                  "scripts/install-deps");
    }
};

QTEST_MAIN(RemoteTest)
#include "remote_test.moc"
