/*
 * Checks how a slide's display time in milliseconds becomes a whole timer interval, first on bare
 * numbers and then in a player that runs by itself. The result has three kinds: a positive
 * interval, 0 for no ticks, and an empty optional for times no timer can take. The player test
 * shows why very short times must not become 0.
 */
#include "player/timer_interval.h"
#include "player_stage.h"
#include "window_controls.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <limits>

class TimerIntervalTest : public QObject
{
    Q_OBJECT

private slots:
    void interval_data()
    {
        QTest::addColumn<float>("duration");
        QTest::addColumn<std::optional<int>>("expected");
        QTest::newRow("a second") << 1000.f << std::optional(1000);
        // A tie goes to the even neighbour, so 2.5 gives 2, not 3.
        QTest::newRow("half goes to even") << 2.5f << std::optional(2);
        // Plain rounding would give 0, which stands for no ticks, so any positive time is raised
        // to at least 1.
        QTest::newRow("0.4 ms still ticks") << 0.4f << std::optional(1);
        QTest::newRow("0.5 ms still ticks") << 0.5f << std::optional(1);
        QTest::newRow("the smallest positive time")
            << std::numeric_limits<float>::denorm_min() << std::optional(1);
        QTest::newRow("0: no ticks") << 0.f << std::optional(0);
        QTest::newRow("negative") << -5.f << std::optional<int>();
        QTest::newRow("beyond any timer") << 1e30f << std::optional<int>();
    }
    void interval()
    {
        QFETCH(float, duration);
        QFETCH(std::optional<int>, expected);
        QCOMPARE(timerIntervalFor(duration), expected);
    }

    // Automatic play on slides of 0.4 ms steps on by itself to the end.
    void shortDisplayTimesPlayOn()
    {
        Stage stage;
        for (int slot = 1; slot <= 3; ++slot) {
            StageSlide slide;
            slide.picture = stage.picture(QStringLiteral("kurz%1.png").arg(slot), Qt::red);
            slide.duration = 0.4f;
            stage.put(slot, slide);
        }
        stage.program.document().DiaCount = 3;
        QPointer<PlayerWindow> player = stage.open(QStringLiteral("1"));
        QVERIFY(player);
        control<QPushButton>(player, QStringLiteral("Check1"))->click();
        QVERIFY(control<QPushButton>(player, QStringLiteral("Check1"))->isChecked());
        QCOMPARE(control<QTimer>(player, QStringLiteral("Timer1"))->interval(), 1);
        QVERIFY(control<QTimer>(player, QStringLiteral("Timer1"))->isActive());
        // After the last slide the player closes and is deleted, which turns the QPointer null; a
        // plain pointer would dangle here.
        QTRY_VERIFY(!player);
    }
};

QTEST_MAIN(TimerIntervalTest)
#include "timer_interval_test.moc"
