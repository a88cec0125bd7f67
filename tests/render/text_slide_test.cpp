// Text slides: their look as a picture, and how a show holding one is stored
// so that a reader of show files without companions still reads it whole.
#include "document/show_companion.h"
#include "document/show_file.h"
#include "document/text_slide.h"
#include "render/picture_source.h"
#include "render/slide_look.h"
#include "render/text_slide_picture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QSize screen(640, 360);

TextSlide holidayTitle()
{
    TextSlide text;
    text.title = QStringLiteral("Toskana 2026");
    text.subtitle = QStringLiteral("Florenz");
    text.fontFamily = QStringLiteral("Liberation Sans");
    text.titlePoints = 40;
    text.textColor = 0x00FFFF; // yellow: red in the low byte
    text.backColor = 0x400000; // dark blue
    text.place = TextSlide::Place::Middle;
    return text;
}

// The rows of the image that hold the text colour.
QList<int> rowsOfColour(const QImage& image, QColor colour)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) {
                rows.append(y);
                break;
            }
    return rows;
}

Slide photoSlide(const QString& path)
{
    DiaRecord dia;
    dia.PicturePath = path;
    dia.PictureName = QFileInfo(path).fileName();
    dia.Width = 64;
    dia.Height = 48;
    dia.Effect = QStringLiteral("Kein");
    DiaTextRecord caption;
    caption.Text = QStringLiteral("Am See");
    caption.Alignment = QStringLiteral("Unten");
    caption.ForeColor = QStringLiteral("16777215");
    return Slide(dia, caption);
}

} // namespace

class TextSlideTest : public QObject
{
    Q_OBJECT

private slots:
    void lookIsPlaced_data()
    {
        QTest::addColumn<TextSlide::Place>("place");
        QTest::addColumn<int>("fromRow"); // the text lies within these rows
        QTest::addColumn<int>("toRow");
        QTest::newRow("top") << TextSlide::Place::Top << 0 << screen.height() / 2;
        QTest::newRow("middle") << TextSlide::Place::Middle << screen.height() / 4
                                << screen.height() * 3 / 4;
        QTest::newRow("bottom") << TextSlide::Place::Bottom << screen.height() / 2
                                << screen.height();
    }
    void lookIsPlaced()
    {
        QFETCH(TextSlide::Place, place);
        QFETCH(int, fromRow);
        QFETCH(int, toRow);
        TextSlide text = holidayTitle();
        text.place = place;
        const QImage image = textSlideImage(text, screen);
        QCOMPARE(image.size(), screen);
        QCOMPARE(image.pixelColor(0, 0), QColor(0, 0, 0x40));
        const QList<int> rows = rowsOfColour(image, QColor(0xFF, 0xFF, 0));
        QVERIFY(!rows.isEmpty());
        QVERIFY2(
            rows.first() >= fromRow && rows.last() < toRow,
            qPrintable(QStringLiteral("text in rows %1 … %2").arg(rows.first()).arg(rows.last())));
    }

    void gradientRunsDown()
    {
        TextSlide text = holidayTitle();
        text.title.clear();
        text.subtitle.clear();
        text.backColor = 0x000000;
        text.gradientColor = 0x0000FF; // red
        const QImage image = textSlideImage(text, screen);
        QVERIFY(image.pixelColor(5, 0).red() < 10);
        QVERIFY(image.pixelColor(5, screen.height() - 1).red() > 245);
        QCOMPARE(image.pixelColor(5, screen.height() - 1).blue(), 0);
    }

    void damagedSettingsMakeAPictureSlide_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("no colour") << QStringLiteral("textColor") << QJsonValue();
        QTest::newRow("colour out of range") << QStringLiteral("backColor") << QJsonValue(1e12);
        QTest::newRow("unknown place") << QStringLiteral("place") << QJsonValue("left");
        QTest::newRow("no size") << QStringLiteral("titlePoints") << QJsonValue(0);
    }
    void damagedSettingsMakeAPictureSlide()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        Slide slide = withTextSlide(Slide(), holidayTitle(), screen, QStringLiteral("/x.png"));
        QCOMPARE(textSlideOf(slide), std::optional(holidayTitle()));
        QJsonObject settings = slide.extra(QStringLiteral("textSlide")).toObject();
        if (value.isUndefined() || value.isNull())
            settings.remove(key);
        else
            settings.insert(key, value);
        slide.setExtra(QStringLiteral("textSlide"), settings);
        QCOMPARE(textSlideOf(slide), std::nullopt);
    }

    // Saved, the show is a `.dia` any reader reads whole (a picture beside
    // it, the text as its caption) and a companion that makes it text again.
    void roundTrip()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString photo = folder.filePath(QStringLiteral("see.png"));
        QImage(64, 48, QImage::Format_RGB32).save(photo);
        // Made while the show had no folder: its picture is elsewhere.
        QTemporaryDir elsewhere;
        const QString made = elsewhere.filePath(textSlidePictureName(holidayTitle(), screen));
        QCOMPARE(writeTextSlidePicture(holidayTitle(), screen, made).has_value(), false);
        Slide title;
        title.editDia().Duration = 4000;
        title.setExtra(QStringLiteral("notes"), QStringLiteral("Begrüßung"));
        title = withTextSlide(title, holidayTitle(), screen, made);
        Show show;
        show.setScreen(screen);
        show.setSlides({title, photoSlide(photo)});

        const QString showPath = folder.filePath(QStringLiteral("urlaub.dia"));
        QCOMPARE(writeTextSlidePictures(show, folder.path()).has_value(), false);
        const QByteArray dia = showFileBytes(show);
        QFile file(showPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(dia);
        file.close();
        QFile companion(ShowCompanion::pathFor(showPath));
        QVERIFY(companion.open(QIODevice::WriteOnly));
        companion.write(ShowCompanion::bytes(show, dia));
        companion.close();
        // The picture is gone from where it was made: the show finds its own.
        QVERIFY(QFile::remove(made));

        // The plain reader's view: a picture of the screen's size beside the
        // show, named by the record, and the text as the caption.
        const ShowFileReading reading = readShowFile(showPath);
        QVERIFY(reading.content);
        const QStringList& items = reading.content->records.at(0).items;
        QCOMPARE(items.size(), 19);
        QCOMPARE(items.at(9), QStringLiteral("Toskana 2026\nFlorenz"));
        const QString beside = QDir(folder.path()).filePath(items.at(18));
        QImageReader picture(beside);
        QCOMPARE(picture.size(), screen);
        QCOMPARE(picture.read(), textSlideImage(holidayTitle(), screen));

        const Show read = showFromFile(*reading.content, screen);
        const Slide& plain = read.slides().at(0);
        QCOMPARE(textSlideOf(plain), std::nullopt);
        QCOMPARE(PictureSource::besideShow(plain.dia(), folder.path()), beside);
        const SlideLook plainLook =
            composeSlideLook(startingSlideLook(screen), plain.dia(), plain.caption());
        QVERIFY(plainLook.captionShown);
        QCOMPARE(plainLook.captionText, QStringLiteral("Toskana 2026\nFlorenz"));
        QCOMPARE(plainLook.pictureRect, QRect(QPoint(0, 0), screen));

        // Kormel's view, with the companion: the same text slide, its text
        // painted once (by its picture).
        const auto withCompanion =
            ShowCompanion::readBeside(showPath, read, {reading.size, reading.sha256});
        QVERIFY(withCompanion);
        const Slide& text = withCompanion->show.slides().at(0);
        QCOMPARE(textSlideOf(text), std::optional(holidayTitle()));
        QCOMPARE(text.extra(QStringLiteral("notes")).toString(), QStringLiteral("Begrüßung"));
        QCOMPARE(text.dia().Duration, 4000.0f);
        QVERIFY(
            !composeSlideLook(startingSlideLook(screen), text.dia(), text.caption()).captionShown);
        QCOMPARE(withCompanion->show.slides().at(1).caption().Text, QStringLiteral("Am See"));

        // Opened without its companion it is an ordinary picture slide.
        QVERIFY(QFile::remove(ShowCompanion::pathFor(showPath)));
        const auto without =
            ShowCompanion::readBeside(showPath, read, {reading.size, reading.sha256});
        QVERIFY(without);
        QCOMPARE(textSlideOf(without->show.slides().at(0)), std::nullopt);
        QCOMPARE(without->show.slides().at(0).caption().Text,
                 QStringLiteral("Toskana 2026\nFlorenz"));
    }

    // A record read from a file names the picture; only a name the program
    // gives its own text slides is ever written.
    void savingNeverWritesOverAnotherFile()
    {
        QTemporaryDir folder;
        const QString photo = folder.filePath(QStringLiteral("urlaub.jpg"));
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's photo");
        file.close();
        Show show;
        show.setScreen(screen);
        show.setSlides({withTextSlide(Slide(), holidayTitle(), screen, photo)});
        QCOMPARE(writeTextSlidePictures(show, folder.path()).has_value(), false);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("the user's photo"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"urlaub.jpg"});
    }
};

QTEST_MAIN(TextSlideTest)
#include "text_slide_test.moc"
