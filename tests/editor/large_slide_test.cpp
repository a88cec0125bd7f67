#include "document/show_file.h"
#include "editor_fixture.h"
#include "player/player.h"
#include "window_controls.h"

#include <QFile>
#include <QTest>

#include <sys/resource.h>

namespace {
// The largest resident size the process has had so far, in megabytes.
qint64 peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) / 1024;
}

// Far more than the test needs; a picture stretched to a slide of
// 20000 x 20000 alone takes 1600 MB.
constexpr qint64 allowedGrowthMegabytes = 300;
} // namespace

class LargeSlideTest : public QObject
{
    Q_OBJECT

private slots:
    void hugeStoredSizeOpens_data();
    void hugeStoredSizeOpens();
    void longCaptionLaidOutAsFarAsSeen();
};

void LargeSlideTest::hugeStoredSizeOpens_data()
{
    QTest::addColumn<float>("side");
    QTest::newRow("100000 x 100000") << 100000.f;
    QTest::newRow("20000 x 20000") << 20000.f;
}

// A show file whose slide is far larger than its 400 x 300 picture opens
// in the editor and plays, the picture stretched as it is painted.
void LargeSlideTest::hugeStoredSizeOpens()
{
    QFETCH(float, side);
    EditorFixture f;
    Document source;
    source.initialiseSlots();
    DiaRecord& dia =
        putPicture(source, 1, f.picture(QStringLiteral("klein.png"), QSize(400, 300), Qt::red),
                   QSizeF(side, side), QStringLiteral("Riesig"));
    dia.Left = 0;
    dia.Top = 0;
    const QString path = f.folder.filePath(QStringLiteral("riesig.dia"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(showFileBytes(source, f.platform.screen));
    file.close();

    const qint64 before = peakMegabytes();
    f.platform.fileAnswers.enqueue(FakePlatform::choice(path));
    trigger(f.editor(), QStringLiteral("mnuFileOpen"));
    QCOMPARE(f.document().Dias(1)->Width, side);
    QCOMPARE(control<PictureView>(f.editor(), QStringLiteral("Image1"))->size(),
             QSize(int(side), int(side)));
    const QImage& onPage = control<PictureView>(f.editor(), QStringLiteral("Image1"))->image();
    QVERIFY(!onPage.isNull());
    QVERIFY(onPage.width() <= 400 && onPage.height() <= 300);
    // The picture's blue top-left quarter covers all of the page in view.
    const QImage page = control<QWidget>(f.editor(), QStringLiteral("page"))->grab().toImage();
    QVERIFY(sameColor(page.pixelColor(page.width() / 2, page.height() / 2), Qt::blue, 30));

    PlayerWindow* player = f.program.showForm3();
    QVERIFY(player);
    QCOMPARE(player->look().pictureRect.size(), QSize(int(side), int(side)));
    QVERIFY(!player->shownPicture().isNull());
    QVERIFY(player->shownPicture().width() <= 400 && player->buffer().width() <= 400);
    const QImage screen = player->grab().toImage();
    QVERIFY(sameColor(screen.pixelColor(screen.width() / 2, screen.height() / 2), Qt::blue, 30));

    const qint64 growth = peakMegabytes() - before;
    QVERIFY2(growth < allowedGrowthMegabytes,
             qPrintable(QStringLiteral("%1 MB more at the peak").arg(growth)));
}

// A caption of millions of characters: the page and the player lay out what
// a screen can show, the document and the saved file keep all of it.
void LargeSlideTest::longCaptionLaidOutAsFarAsSeen()
{
    EditorFixture f;
    QString caption;
    for (int line = 0; line < 2000; ++line)
        caption += QString(2500, QChar(u'a' + line % 26)) + u'\n';
    f.addSlide(1, Qt::green);
    f.document().DiaTexts(1)->Text = caption;
    f.document().DiaTexts(1)->FontSize = 10;

    retypePage(f.editor()); // the page box shows 1 already
    const QString onPage = control<QLabel>(f.editor(), QStringLiteral("text"))->text();
    QVERIFY(!onPage.isEmpty());
    QVERIFY2(onPage.size() < caption.size() / 10, qPrintable(QString::number(onPage.size())));
    QVERIFY(caption.startsWith(onPage.left(1000)));
    // Wrapped to the page's width, and still higher than the screen, as the
    // whole caption is.
    QCOMPARE(control<QLabel>(f.editor(), QStringLiteral("text"))->width(),
             f.platform.screen.width());
    QVERIFY(control<QLabel>(f.editor(), QStringLiteral("text"))->height() >
            f.platform.screen.height());
    QCOMPARE(f.document().DiaTexts(1)->Text, caption);

    PlayerWindow* player = f.program.showForm3();
    QVERIFY(player);
    QCOMPARE(player->look().captionText, onPage);
    // Wrapped to the screen's width, as on the page.
    QVERIFY(player->look().captionWraps);
    QVERIFY(player->look().captionRect.width() <= f.platform.screen.width());
    player->close();

    const QString path = f.folder.filePath(QStringLiteral("lang.dia"));
    f.platform.fileAnswers.enqueue(FakePlatform::choice(path));
    trigger(f.editor(), QStringLiteral("mnuFileSave"));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const auto content = parseShowFile(saved.readAll());
    QVERIFY(content.has_value());
    QCOMPARE(content->records.size(), size_t(1));
    QString read = content->records[0].items.value(9);
    read.remove(u'\r'); // a caption's line breaks are written as the file's
    QCOMPARE(read, caption);
}

QTEST_MAIN(LargeSlideTest)
#include "large_slide_test.moc"
