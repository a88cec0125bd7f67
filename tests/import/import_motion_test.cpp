/*
 * Imports pictures through the real import window with a chosen motion mode and checks the motion
 * of the resulting slides. Each test gets a new TestProgram, puts paths straight into the list and
 * presses the import button. The import itself only sets the mode; the frames arrive later through
 * the event loop, so the automatic case has to wait for them.
 */
#include "framing/framing_cache.h"
#include "import/import_window.h"
#include "test_pictures.h"
#include "test_program.h"
#include "window_controls.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

// "Bewegung" in the import window reaches every imported picture; the
// automatic motion is then framed around each picture's detail.
class ImportMotionTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestProgram> m_test;

    const Slide& slide(int page) { return *m_test->program.session().show().slide(page); }

    // A disc of radius 20 on a 320 × 240 picture, saved in the test's own folder, which goes away
    // with m_test.
    QString discFile(const QString& name, QPoint centre)
    {
        const QString path = m_test->folder.filePath(name);
        discPicture(QSize(320, 240), centre, 20).save(path);
        return path;
    }

    void import(int mode, const QStringList& pictures)
    {
        ImportWindow* window = m_test->program.showForm4();
        QVERIFY(window);
        auto* motion = window->findChild<QComboBox*>(QStringLiteral("motionMode"));
        QVERIFY(motion);
        // The entry is found by the mode stored as its data, so the test depends neither on the
        // order of the entries nor on their wording.
        motion->setCurrentIndex(motion->findData(mode));
        control<QListWidget>(window, QStringLiteral("List1"))->addItems(pictures);
        control<QPushButton>(window, QStringLiteral("Command4"))->click();
    }

private slots:
    void init() { m_test = std::make_unique<TestProgram>(); }
    void cleanup() { m_test.reset(); }

    void noMotionByDefault()
    {
        ImportWindow* window = m_test->program.showForm4();
        auto* motion = window->findChild<QComboBox*>(QStringLiteral("motionMode"));
        QCOMPARE(motion->currentText(), QStringLiteral("Keine"));
        control<QListWidget>(window, QStringLiteral("List1"))
            ->addItems({discFile(QStringLiteral("a.png"), QPoint(60, 60))});
        control<QPushButton>(window, QStringLiteral("Command4"))->click();
        QCOMPARE(motionOf(slide(1)).mode, SlideMotion::Mode::None);
        QVERIFY(!slide(1).needsCompanion());
    }

    void automaticForAll()
    {
        // Centre (60, 60) less the radius 20 gives 40 for left and top; centre (260, 180) gives
        // 240 and 160. Both discs are 40 pixels wide and high.
        const QRectF discs[2] = {QRectF(40.0 / 320, 40.0 / 240, 40.0 / 320, 40.0 / 240),
                                 QRectF(240.0 / 320, 160.0 / 240, 40.0 / 320, 40.0 / 240)};
        import(int(SlideMotion::Mode::Automatic),
               {discFile(QStringLiteral("a.png"), QPoint(60, 60)),
                discFile(QStringLiteral("b.png"), QPoint(260, 180))});
        QCOMPARE(m_test->program.session().show().count(), 2);
        for (int page : {1, 2}) {
            QCOMPARE(motionOf(slide(page)).mode, SlideMotion::Mode::Automatic);
            // The slide is fetched again on each try, since the session's show changes when the
            // region is filled in.
            QVERIFY(QTest::qWaitFor([&] { return bool(Framing::keptFraming(slide(page))); }));
            const SlideMotion motion = motionOf(slide(page));
            QVERIFY(motion.start != motion.end);
            QVERIFY(motion.start.contains(discs[page - 1]));
            QVERIFY(motion.end.contains(discs[page - 1]));
        }
        // One step takes the whole import back.
        QVERIFY(m_test->program.session().undo());
        // A separate undo step for the frames would be taken back first and leave the count at 2.
        QCOMPARE(m_test->program.session().show().count(), 0);
    }
};

QTEST_MAIN(ImportMotionTest)
#include "import_motion_test.moc"
