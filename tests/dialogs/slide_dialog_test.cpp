/*
 * Runs the slide dialog through adding and editing slides and compares the document's records, the
 * editor window and the recorded messages with what is expected. The document's EditMode chooses
 * the path: empty adds behind the last slide, "BA" edits the page in the editor's Text1, and
 * closing the dialog clears it. File and colour choosers are faked, so a test queues an answer
 * before the click that opens the chooser, and an empty file queue means Cancel. Command2 commits,
 * which closes the dialog on success and leaves it open with one message on refusal. Slots count
 * from 1.
 */
#include "dialogs/font_dialog.h"
#include "dialogs/slide_dialog.h"
#include "dialogs/up_down.h"
#include "document/slide_notes.h"
#include "platform/picture_view.h"
#include "render/slide_look.h"
#include "render/transition.h"
#include "test_program.h"
#include "window_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>

#include <memory>

namespace {
// The text Combo1 holds while no placement is chosen. The commit compares against it, and a slide
// without a caption stores it as its alignment, so it also turns up in saved files.
const QString placeholder = QStringLiteral("Bitte Ausrichtung wählen!!");
const QString noPicture = QStringLiteral("Bitte fügen Sie ein Bild ein!");
const QString noPlacement = QStringLiteral("Bitte wählen Sie eine Ausrichtung aus!");
const QString sameColours = QStringLiteral(
    "Die Schriftfarbe ist gleich der Hintergrundfarbe und kann somit nicht gesehen werden!");
const QString badPicture = QStringLiteral("Ungültiges Bildformat!");
// The limit is written out in the message and has to agree with Document::Capacity.
const QString showFull =
    QStringLiteral("Die Dia-Show ist voll: Es sind höchstens 10000 Dias möglich.");
const QString noSlideHere =
    QStringLiteral("Auf dieser Seite ist kein Dia, das bearbeitet werden kann.");
} // namespace

// A SlideDialog pointer is good only until the dialog closes. Tests that go on after a commit or a
// cancel ask the program for the new dialog instead of reusing the old pointer.
class SlideDialogTest : public QObject
{
    Q_OBJECT

private:
    // Owns the document, the editor, the fake platform and the temporary folder for pictures. It
    // is rebuilt for each data row, so references into it must not outlive the row.
    std::unique_ptr<TestProgram> m_test;

    Document& document() { return m_test->document(); }
    EditorWindow& editor() { return m_test->editor(); }

    // Returns the path of a picture of the given size in the test's folder. The 80 × 60 default is
    // for tests in which the size plays no part.
    QString picture(const QString& name, QSize size = QSize(80, 60))
    {
        return m_test->picture(name, size);
    }

    // A slide placed straight into the document, as opening a file would.
    void putSlide(int slot, const QString& path) { putPicture(document(), slot, path); }

    // Sets page and mode first, because opening reads both. Returns null when the page holds no
    // slide, so a test that expects a dialog should check the result.
    SlideDialog* openEdit(int page)
    {
        control<QLineEdit>(editor(), QStringLiteral("Text1"))->setText(QString::number(page));
        document().EditMode = QStringLiteral("BA");
        return m_test->program.showForm1();
    }

    // Queues the path and then presses the button that opens the chooser. The other order would
    // let the chooser run into an empty queue and act as if cancelled.
    void choose(SlideDialog* form, const QString& path)
    {
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(path));
        click(form, QStringLiteral("Command1"));
    }

private slots:
    // Gives each data row an empty show and empty lists of messages and chooser calls, which is
    // why tests can expect exactly one entry.
    void init() { m_test = std::make_unique<TestProgram>(); }
    void cleanup() { m_test.reset(); }

    // Title and commit button depend on the mode; the remaining checks in window() hold for both
    // rows.
    void window_data()
    {
        QTest::addColumn<QString>("editMode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("commitCaption");
        QTest::newRow("add") << ""
                             << "Dia hinzufügen"
                             << "Dia einfügen";
        QTest::newRow("edit") << "BA"
                              << "Seite bearbeiten"
                              << "Übernehmen";
    }
    void window()
    {
        QFETCH(QString, editMode);
        QFETCH(QString, title);
        QFETCH(QString, commitCaption);
        // Edit mode opens only on a page with a slide, so the edit row would get no dialog without
        // this one.
        putSlide(1, picture(QStringLiteral("a.png")));
        document().EditMode = editMode;

        SlideDialog* form = m_test->program.showForm1();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), title);
        QCOMPARE(control<QPushButton>(form, QStringLiteral("Command2"))->text(), commitCaption);
        QCOMPARE(control<QPushButton>(form, QStringLiteral("Command3"))->text(),
                 QStringLiteral("Abbrechen"));
        QCOMPARE(form->size(), QSize(416, 382));
        // Equal minimum and maximum sizes make the window unresizable, in line with the missing
        // minimise and maximise buttons.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!form->isModal());
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(control<QTabWidget>(form, QStringLiteral("SSTab1"))->currentIndex(), 0);
        QCOMPARE(control<QTabWidget>(form, QStringLiteral("SSTab1"))->tabText(0),
                 QStringLiteral("Allgemeine Einstellungen"));
        QCOMPARE(control<QTabWidget>(form, QStringLiteral("SSTab1"))->tabText(1),
                 QStringLiteral("Erweiterte Einstellungen"));
        QCOMPARE(control<QSlider>(form, QStringLiteral("Slider1"))->minimum(), 0);
        // Slider positions are percentages of the picture's own size, so the range allows up to
        // double size.
        QCOMPARE(control<QSlider>(form, QStringLiteral("Slider1"))->maximum(), 200);
        QCOMPARE(control<QSlider>(form, QStringLiteral("Slider1"))->tickInterval(), 10);
        QVERIFY(control<QSlider>(form, QStringLiteral("Slider1"))->tickPosition() !=
                QSlider::NoTicks);
        // A second opening only brings the window to the front.
        QCOMPARE(m_test->program.showForm1(), form);
    }

    // Checks an add commit field by field. Slot 1 is given a Left value and a music path
    // beforehand to show which fields the commit leaves as they were.
    void addCommitOnEmptyShow()
    {
        DiaRecord& slot1 = *document().Dias(1);
        // A commit without centring does not set Left, so 33 has to come back unchanged.
        slot1.Left = 33;
        slot1.MusicPath = QStringLiteral("/musik/sommer.mp3");
        const QString path = picture(QStringLiteral("see.png"), QSize(80, 60));

        SlideDialog* form = m_test->program.showForm1();
        choose(form, path);
        // Numbers the program writes into boxes begin with a blank, here " 60"; numbers that a
        // test types do not need one.
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("höhe"))->text(), QStringLiteral(" 60"));
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("breite"))->text(), QStringLiteral(" 80"));
        control<QPlainTextEdit>(form, QStringLiteral("Text3"))
            ->setPlainText(QStringLiteral("Am See"));
        control<QComboBox>(form, QStringLiteral("Combo1"))->setEditText(QStringLiteral("Unten"));
        control<QLineEdit>(form, QStringLiteral("Text4"))->setText(QStringLiteral("3"));
        QTest::mouseClick(control<QPushButton>(form, QStringLiteral("Command2")), Qt::LeftButton);

        QVERIFY(m_test->platform.messages.isEmpty());
        QVERIFY(!m_test->program.form1());
        QCOMPARE(document().DiaCount, qint16(1));
        QCOMPARE(slot1.PicturePath, path);
        QCOMPARE(slot1.PictureName, QStringLiteral("see.png"));
        // The dialog has no entry for the position: without centring the new slide ends up at Top
        // 45.
        QCOMPARE(slot1.Top, 45.0f);
        QCOMPARE(slot1.Left, 33.0f);
        QCOMPARE(slot1.Height, 60.0f);
        QCOMPARE(slot1.Width, 80.0f);
        // An 80 × 60 picture fits the page as it is, so it is proposed at 100 percent and its
        // shown size equals its own size.
        QCOMPARE(slot1.Scale, 100.0f);
        QCOMPARE(slot1.PictureHeight, 60.0f);
        QCOMPARE(slot1.PictureWidth, 80.0f);
        // The box takes seconds and the record keeps milliseconds: 3 becomes 3000.
        QCOMPARE(slot1.Duration, 3000.0f);
        QCOMPARE(slot1.BackColor, QString()); // what Text2 took from the page at opening
        // The show's music stays: a commit changes one slide.
        QCOMPARE(slot1.MusicPath, QStringLiteral("/musik/sommer.mp3"));
        const DiaTextRecord& caption = *document().DiaTexts(1);
        QCOMPARE(caption.Text, QStringLiteral("Am See"));
        // The caption colour chooser was not opened, so its starting value is stored, written as
        // text.
        QCOMPARE(caption.ForeColor, QStringLiteral("16777215"));
        QCOMPARE(caption.Alignment, QStringLiteral("Unten"));
        // After the commit the editor moves to the new slide, and its picture and caption are
        // shown there.
        QCOMPARE(control<QLineEdit>(editor(), QStringLiteral("Text1"))->text(),
                 QStringLiteral(" 1"));
        QCOMPARE(control<PictureView>(editor(), QStringLiteral("Image1"))->size(), QSize(80, 60));
        QCOMPARE(control<QLabel>(editor(), QStringLiteral("text"))->text(),
                 QStringLiteral("Am See"));
        QVERIFY(document().EditMode.isEmpty());
    }

    // The rows fix the order of the commit's checks: picture, then placement, then colours. The
    // last two apply only when there is a caption, since without text there is nothing to place or
    // to read.
    void commitChecks_data()
    {
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("alignment");
        QTest::addColumn<std::optional<qint64>>("captionColor");
        QTest::addColumn<QString>("message");
        QTest::addColumn<MessageIcon>("icon");
        // No value means that the colour button is not pressed at all, so the chooser keeps its
        // starting value.
        const std::optional<qint64> untouched;
        // Equal to the background chooser's starting value 0, which makes the two colours clash.
        const std::optional<qint64> black(0);
        // This row breaks all three rules at once, and only the message about the picture may
        // appear.
        QTest::newRow("no picture comes first")
            << false << "Hallo" << placeholder << black << noPicture << MessageIcon::Exclamation;
        // With the picture present the placement is next in line, although the colours still
        // clash.
        QTest::newRow("placeholder before equal colours")
            << true << "Hallo" << placeholder << black << noPlacement << MessageIcon::Exclamation;
        QTest::newRow("black caption on the default background")
            << true << "Hallo"
            << "Unten" << black << sameColours << MessageIcon::Stop;
        // The starting values are 16777215 for the caption and 0 for the background, so they
        // differ without any choice being made.
        QTest::newRow("default colours pass") << true << "Hallo"
                                              << "Unten" << untouched << "" << MessageIcon::None;
        QTest::newRow("placeholder passes without a caption")
            << true << "" << placeholder << untouched << "" << MessageIcon::None;
        QTest::newRow("equal colours pass without a caption")
            << true << ""
            << "Oben" << black << "" << MessageIcon::None;
        // Only the placeholder text is refused. Free text such as "mitte" is accepted and stored
        // as typed.
        QTest::newRow("any other placement word passes")
            << true << "Hallo"
            << "mitte" << untouched << "" << MessageIcon::None;
    }
    // Enters what the row describes, commits once and then takes one of two ways: an empty message
    // means that the slide was stored, any other text that the commit was refused.
    void commitChecks()
    {
        QFETCH(bool, withPicture);
        QFETCH(QString, caption);
        QFETCH(QString, alignment);
        QFETCH(std::optional<qint64>, captionColor);
        QFETCH(QString, message);
        QFETCH(MessageIcon, icon);

        SlideDialog* form = m_test->program.showForm1();
        if (withPicture)
            choose(form, picture(QStringLiteral("a.png")));
        control<QPlainTextEdit>(form, QStringLiteral("Text3"))->setPlainText(caption);
        control<QComboBox>(form, QStringLiteral("Combo1"))->setEditText(alignment);
        // An empty answer must not be queued here: pressing the button with it would be a
        // cancelled choice, not an untouched chooser.
        if (captionColor) {
            m_test->platform.colorAnswers.enqueue(captionColor);
            click(form, QStringLiteral("Command6"));
        }
        // The check compares the chooser values, not what Text2 says.
        control<QLineEdit>(form, QStringLiteral("Text2"))->setText(QStringLiteral("255"));
        click(form, QStringLiteral("Command2"));

        if (message.isEmpty()) {
            QVERIFY(m_test->platform.messages.isEmpty());
            QVERIFY(!m_test->program.form1());
            QCOMPARE(document().DiaCount, qint16(1));
            QCOMPARE(document().DiaTexts(1)->Alignment, alignment);
            return;
        }
        // Exactly one message, because the commit stops at the first rule that is broken.
        QCOMPARE(m_test->platform.messages.size(), 1);
        QCOMPARE(m_test->platform.messages[0].text, message);
        QCOMPARE(m_test->platform.messages[0].icon, icon);
        QCOMPARE(m_test->platform.messages[0].title, QStringLiteral("Kormel"));
        // After a refusal the dialog stays open with its entries and the show is as empty as
        // before.
        QCOMPARE(m_test->program.form1(), form);
        QCOMPARE(document().DiaCount, qint16(0));
        QVERIFY(!document().isOccupied(1));
    }

    // Shown size = own size × position / 100, with fractions cut off.
    void scaling_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("width");
        // 204 × 150 / 100 = 306 and 100 × 150 / 100 = 150.
        QTest::newRow("150 of 204") << QSize(100, 204) << 150 << " 306"
                                    << " 150";
        QTest::newRow("zero") << QSize(100, 204) << 0 << " 0"
                              << " 0";
        // 204 × 33 / 100 = 67.32, which is shown as 67.
        QTest::newRow("fractions round down") << QSize(100, 204) << 33 << " 67"
                                              << " 33";
        // 200 is the slider's upper end: 7 becomes 14 and 3 becomes 6.
        QTest::newRow("the whole range") << QSize(3, 7) << 200 << " 14"
                                         << " 6";
    }
    void scaling()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(int, position);
        QFETCH(QString, height);
        QFETCH(QString, width);
        SlideDialog* form = m_test->program.showForm1();
        choose(form, picture(QStringLiteral("a.png"), pictureSize));
        // A QSlider signals a change only when its value really changes, so a row at the position
        // already proposed for the picture would not exercise the calculation.
        control<QSlider>(form, QStringLiteral("Slider1"))->setValue(position);
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("höhe"))->text(), height);
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("breite"))->text(), width);
    }

    // Without a picture there is no size to scale, and both boxes must stay empty rather than show
    // a zero.
    void sliderBeforeAPicture()
    {
        SlideDialog* form = m_test->program.showForm1();
        control<QSlider>(form, QStringLiteral("Slider1"))->setValue(150);
        QVERIFY(control<QLineEdit>(form, QStringLiteral("höhe"))->text().isEmpty());
        QVERIFY(control<QLineEdit>(form, QStringLiteral("breite"))->text().isEmpty());
    }

    void pictureFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty: a real 40 × 30 picture
        QTest::addColumn<bool>("loads");
        // The extension promises a picture but the bytes are words: what counts is whether the
        // content can be read.
        QTest::newRow("text named .jpg") << "notes.jpg" << QByteArray("just words") << false;
        // The length is passed explicitly because the literal contains zero bytes, and a
        // QByteArray built without it would end at the first one.
        QTest::newRow("damaged png")
            << "cut.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << false;
        QTest::newRow("tif") << "scan.tif" << QByteArray() << true;
        QTest::newRow("webp") << "web.webp" << QByteArray() << true;
        QTest::newRow("capital extension") << "CAMERA.JPG" << QByteArray() << true;
    }
    // Writes either a real picture or the given bytes under the row's name and then chooses that
    // file. The path appears in Text1 in both cases; the measuring area, the preview and
    // cmdFileName() change only if the picture loads.
    void pictureFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, loads);
        QString path = m_test->folder.filePath(name);
        if (content.isEmpty()) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(Qt::green);
            // With a null format save() goes by the suffix; for .tif the format is named outright.
            // Checking the result makes a missing image plugin fail here and not look like a fault
            // of the dialog.
            QVERIFY(
                image.save(path, QFileInfo(name).suffix().toLower() == u"tif" ? "tiff" : nullptr));
        } else {
            // The file object ends with this block, which closes it and writes out the bytes
            // before the dialog reads them.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        SlideDialog* form = m_test->program.showForm1();
        choose(form, path);

        QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text1"))->text(), path);
        if (loads) {
            QVERIFY(m_test->platform.messages.isEmpty());
            // The measuring area takes on the picture's own size, which later serves as the 100
            // percent for the slider.
            QCOMPARE(form->measuringArea(), QSize(40, 30));
            QVERIFY(control<PictureView>(form, QStringLiteral("Image1"))->hasPicture());
            QCOMPARE(form->cmdFileName(), path);
            return;
        }
        QCOMPARE(m_test->platform.messages.size(), 1);
        QCOMPARE(m_test->platform.messages[0].text, badPicture);
        QCOMPARE(m_test->platform.messages[0].icon, MessageIcon::Stop);
        // After a failed first choice the measuring area is still at its size for an empty dialog.
        QCOMPARE(form->measuringArea(), SlideDialog::emptyMeasuringArea);
        QVERIFY(!control<PictureView>(form, QStringLiteral("Image1"))->hasPicture());
        QVERIFY(form->cmdFileName().isEmpty());
        // The path stays in the box, and a commit stores it as it stands.
        click(form, QStringLiteral("Command2"));
        QCOMPARE(document().Dias(1)->PicturePath, path);
    }

    // A file that cannot be read must not push out a picture that is already loaded: its size, its
    // preview and the computed height all stay.
    void failedChoiceKeepsThePreviousPicture()
    {
        SlideDialog* form = m_test->program.showForm1();
        choose(form, picture(QStringLiteral("good.png"), QSize(50, 20)));
        QFile bad(m_test->folder.filePath(QStringLiteral("bad.jpg")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a picture");
        // Unlike a file object in an inner block, this one lives to the end of the test, so
        // without closing it the bytes could still sit in its buffer when the dialog reads the
        // file.
        bad.close();
        choose(form, bad.fileName());
        QCOMPARE(form->measuringArea(), QSize(50, 20));
        QVERIFY(control<PictureView>(form, QStringLiteral("Image1"))->hasPicture());
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("höhe"))->text(), QStringLiteral(" 20"));
    }

    // A new picture is proposed at the scale at which it fits the page below
    // the new slide's top, with room for its caption; the slider still sets
    // any scale.
    void proposedScaleFitsThePage_data()
    {
        QTest::addColumn<QString>("placement");
        // Nothing is chosen yet, so the proposal leaves room for a caption below, and choosing
        // "Unten" afterwards still fits.
        QTest::newRow("no placement yet, room kept below") << "";
        // With the caption beside the picture, the width is the tight side. On a screen 1024 wide
        // the gap of 30 and a fifth of the width, 204, leave 790, so 13 percent of 6000, which is
        // 780, fits and 14 percent, which is 840, does not.
        QTest::newRow("right") << "Rechts";
    }
    // Uses a picture far larger than the screen, so the proposed scale has to fall below 100. The
    // limits are then recomputed here from the stored record and compared with the screen.
    void proposedScaleFitsThePage()
    {
        QFETCH(QString, placement);
        const QString photo = picture(QStringLiteral("foto.png"), QSize(6000, 4000));
        SlideDialog* form = m_test->program.showForm1();
        // The placement must be set before the picture is chosen, because the proposal is made at
        // that moment.
        if (!placement.isEmpty())
            control<QComboBox>(form, QStringLiteral("Combo1"))->setEditText(placement);
        choose(form, photo);
        QVERIFY(control<QSlider>(form, QStringLiteral("Slider1"))->value() < 100);
        control<QPlainTextEdit>(form, QStringLiteral("Text3"))
            ->setPlainText(QStringLiteral("Am Strand"));
        control<QComboBox>(form, QStringLiteral("Combo1"))
            ->setEditText(placement.isEmpty() ? QStringLiteral("Unten") : placement);
        click(form, QStringLiteral("Command2"));
        QVERIFY(!m_test->program.form1());

        const DiaRecord& dia = *document().Dias(1);
        const QSize screen = m_test->platform.screen;
        QVERIFY(dia.Left + dia.Width <= screen.width());
        QVERIFY(dia.Top + dia.Height <= screen.height());
        // Measures one line in the caption's own font, since the room needed below depends on the
        // size stored for this slide.
        const int line = QFontMetrics(captionFont(QFont(), *document().DiaTexts(1))).height();
        // A caption at the side needs a gap of 30 plus a fifth of the screen width; one below
        // needs a gap of 10 plus one line of text.
        if (placement == u"Rechts")
            QVERIFY(dia.Left + dia.Width + 30 + screen.width() / 5 <= screen.width());
        else
            QVERIFY(dia.Top + dia.Height + 10 + line <= screen.height());
        // At the largest whole percentage that fits.
        QCOMPARE(dia.Width, std::floor(6000 * dia.Scale / 100));
    }

    // The chooser starts in the folder of the last picture. If that is empty or the stored
    // default, it starts in the user's Pictures folder, and if there is none, in the home folder.
    void chooser_data()
    {
        QTest::addColumn<QString>("lastFolder");
        QTest::addColumn<bool>("picturesFolderExists");
        QTest::addColumn<QString>("expectedStart"); // relative to the fake home
        // The test does not create this folder; it only expects the stored text to be handed to
        // the chooser.
        QTest::newRow("folder of the last picture") << "/srv/bilder/" << true << "/srv/bilder/";
        QTest::newRow("nothing chosen yet") << "" << true << "Pictures";
        QTest::newRow("the stored default") << "C:\\" << true << "Pictures";
        // The empty text is appended to the fake home, so the home folder itself is expected.
        QTest::newRow("no Pictures folder") << "" << false << "";
    }
    // Redirects the home and configuration folders, because on Linux QStandardPaths derives the
    // Pictures folder from these variables and would otherwise return that of whoever runs the
    // test.
    void chooser()
    {
        QFETCH(QString, lastFolder);
        QFETCH(bool, picturesFolderExists);
        QFETCH(QString, expectedStart);
        const QString fakeHome = m_test->folder.filePath(QStringLiteral("home"));
        // The configuration folder exists but is empty, so no user setting can name another
        // Pictures folder.
        QVERIFY(QDir().mkpath(fakeHome + QStringLiteral("/config")));
        if (picturesFolderExists)
            QVERIFY(QDir().mkpath(fakeHome + QStringLiteral("/Pictures")));
        // Sets a variable and returns a guard that puts the old state back on leaving the test,
        // also when a failed check returns early.
        const auto setFor = [](const char* name, const QString& value) {
            // qgetenv() alone does not tell a missing variable from an empty one clearly enough,
            // and restoring a missing one as empty would change the environment for later tests.
            const bool wasSet = qEnvironmentVariableIsSet(name);
            const QByteArray before = qgetenv(name);
            qputenv(name, value.toLocal8Bit());
            // Captures by copy, because the old value is a local of this lambda and the guard runs
            // long after the lambda has returned.
            return qScopeGuard([=] {
                if (wasSet)
                    qputenv(name, before);
                else
                    qunsetenv(name);
            });
        };
        // The guards need names: an unnamed one would be destroyed at once and restore the
        // variable before the test had used it.
        auto restoreHome = setFor("HOME", fakeHome);
        auto restoreConfig = setFor("XDG_CONFIG_HOME", fakeHome + QStringLiteral("/config"));

        document().LastPictureFolder = lastFolder;
        SlideDialog* form = m_test->program.showForm1();
        const QString path = picture(QStringLiteral("Strand.JPG"));
        choose(form, path);

        QCOMPARE(m_test->platform.fileDialogs.size(), 1);
        const FakePlatform::FileDialogCall& call = m_test->platform.fileDialogs[0];
        QVERIFY(!call.save);
        QCOMPARE(call.title, QStringLiteral("Bild auswähllen"));
        QCOMPARE(call.filter, QStringLiteral("Bild Dateien (*.bmp *.jpg *.gif *.jpeg *.tif *.png "
                                             "*.tiff *.webp)"));
        // Rows with an absolute path are taken as they stand, the others are placed under the fake
        // home.
        const QString expected = expectedStart.startsWith(u'/')
                                     ? expectedStart
                                     : QDir::cleanPath(fakeHome + u'/' + expectedStart);
        // Cleaning both sides removes the trailing slash, so "/srv/bilder/" and "/srv/bilder"
        // count as the same folder.
        QCOMPARE(QDir::cleanPath(call.startFolder), QDir::cleanPath(expected));
        // A successful choice remembers the picture's folder, with a slash at the end, for the
        // next chooser.
        QCOMPARE(document().LastPictureFolder, m_test->folder.path() + u'/');
    }

    // After a cancelled chooser the path box takes the chooser's last choice. A freshly opened
    // dialog has none, so even the path of the slide being edited disappears, and the commit is
    // then refused for lack of a picture.
    void cancelledChooserInEditMode()
    {
        putSlide(1, picture(QStringLiteral("a.png")));
        document().LastPictureFolder = m_test->folder.path() + u'/';
        SlideDialog* form = openEdit(1);
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text1"))->text(),
                 document().Dias(1)->PicturePath);
        click(form, QStringLiteral("Command1")); // the fake answers Cancel
        QVERIFY(control<QLineEdit>(form, QStringLiteral("Text1"))->text().isEmpty());
        // The remembered folder follows the same empty choice and is lost as well.
        QVERIFY(document().LastPictureFolder.isEmpty());
        click(form, QStringLiteral("Command2"));
        QCOMPARE(m_test->platform.messages.size(), 1);
        QCOMPARE(m_test->platform.messages[0].text, noPicture);
        QCOMPARE(m_test->program.form1(), form);
    }

    // The counterpart with an earlier choice in the same dialog: a second, cancelled chooser gives
    // the first path back, so nothing visible changes.
    void cancelledChooserKeepsItsLastChoice()
    {
        SlideDialog* form = m_test->program.showForm1();
        const QString path = picture(QStringLiteral("a.png"));
        choose(form, path);
        click(form, QStringLiteral("Command1")); // Cancel
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text1"))->text(), path);
        QCOMPARE(form->cmdFileTitle(), QStringLiteral("a.png"));
    }

    void editOpening_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("width");
        // 150 percent of the 100 × 50 picture: height 75, width 150.
        QTest::newRow("scaled") << 150.0f << " 75"
                                << " 150";
        // The slider stays at 0, and the sizes are still computed.
        QTest::newRow("unchanged position") << 0.0f << " 0"
                                            << " 0";
    }
    // Opening in edit mode has to fill every control from slot 2. Slide 1 is only there so that
    // reading the wrong slot would show.
    void editOpening()
    {
        QFETCH(float, scale);
        QFETCH(QString, height);
        QFETCH(QString, width);
        putSlide(1, picture(QStringLiteral("a.png")));
        const QString path = picture(QStringLiteral("b.png"), QSize(100, 50));
        putSlide(2, path);
        DiaRecord& dia = *document().Dias(2);
        dia.BackColor = QStringLiteral("255");
        // Milliseconds in the record, seconds in the box: 2500 appears as "2.5".
        dia.Duration = 2500;
        dia.Scale = scale;
        DiaTextRecord& caption = *document().DiaTexts(2);
        caption.Alignment = QStringLiteral("Rechts");
        caption.Text = QStringLiteral("Hallo");
        caption.ForeColor = QStringLiteral("65280");

        SlideDialog* form = openEdit(2);
        QVERIFY(form);
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text1"))->text(), path);
        QCOMPARE(control<QComboBox>(form, QStringLiteral("Combo1"))->currentText(),
                 QStringLiteral("Rechts"));
        QCOMPARE(control<QPlainTextEdit>(form, QStringLiteral("Text3"))->toPlainText(),
                 QStringLiteral("Hallo"));
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text4"))->text(),
                 QStringLiteral("2.5")); // seconds
        // The background is held twice, as text in the box and as a number in the chooser; both
        // come from the same stored text.
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text2"))->text(), QStringLiteral("255"));
        QCOMPARE(form->backgroundColorValue(), qint64(255));
        QCOMPARE(form->captionColorValue(), qint64(65280));
        QCOMPARE(form->measuringArea(), QSize(100, 50));
        QCOMPARE(control<QSlider>(form, QStringLiteral("Slider1"))->value(), int(scale));
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("höhe"))->text(), height);
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("breite"))->text(), width);
    }

    // Stored colours that are not numbers count as 0 for the choosers. "12abc" gives 0 and not 12,
    // so leading digits alone are not accepted here, although the duration box does accept "5 s".
    void editOpeningWithUnreadableColours()
    {
        putSlide(1, picture(QStringLiteral("a.png")));
        document().Dias(1)->BackColor = QStringLiteral("blau");
        document().DiaTexts(1)->ForeColor = QStringLiteral("12abc");
        SlideDialog* form = openEdit(1);
        QCOMPARE(form->backgroundColorValue(), qint64(0));
        QCOMPARE(form->captionColorValue(), qint64(0));
        // The box still shows the stored word; only the chooser's number falls back to 0.
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text2"))->text(), QStringLiteral("blau"));
    }

    void autoCenterShownAtOpening()
    {
        // "111" is the stored text for switched on; an empty text stands for off.
        document().AutoCenter = QStringLiteral("111");
        QVERIFY(
            control<QCheckBox>(m_test->program.showForm1(), QStringLiteral("Check2"))->isChecked());
    }

    // One page directly behind the two slides, one before the first slot and one past the last.
    void editOnlyWhereASlideIs_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("after the show") << 3;
        QTest::newRow("page 0") << 0;
        QTest::newRow("beyond the slots") << 10001;
    }
    // Tests the rule at both moments: when the dialog opens, and at the commit, since the editor's
    // page may have changed in between.
    void editOnlyWhereASlideIs()
    {
        QFETCH(int, page);
        putSlide(1, picture(QStringLiteral("a.png")));
        putSlide(2, picture(QStringLiteral("b.png")));

        // Opening there does not happen at all…
        QVERIFY(!openEdit(page));
        // openEdit() had set the mode; a refused opening must clear it again, or the next opening
        // would be taken for an edit.
        QVERIFY(document().EditMode.isEmpty());

        // …and a commit whose page has moved there writes nothing.
        SlideDialog* form = openEdit(2);
        QVERIFY(form);
        // A copy, so that the later comparison has the old path to go by.
        const DiaRecord before = *document().Dias(2);
        // Picture, caption, placement and a caption colour different from the background satisfy
        // the other commit rules, which leaves the page as the only reason to refuse.
        m_test->platform.colorAnswers.enqueue(16777215);
        click(form, QStringLiteral("Command6"));
        control<QPlainTextEdit>(form, QStringLiteral("Text3"))->setPlainText(QStringLiteral("neu"));
        control<QComboBox>(form, QStringLiteral("Combo1"))->setEditText(QStringLiteral("Oben"));
        // The dialog was opened for page 2, but the commit goes by the page the editor shows at
        // that time.
        control<QLineEdit>(editor(), QStringLiteral("Text1"))->setText(QString::number(page));
        click(form, QStringLiteral("Command2"));
        QCOMPARE(m_test->platform.messages.size(), 1);
        QCOMPARE(m_test->platform.messages[0].text, noSlideHere);
        QCOMPARE(m_test->platform.messages[0].icon, MessageIcon::Exclamation);
        QCOMPARE(m_test->program.form1(), form);
        QCOMPARE(document().Dias(2)->PicturePath, before.PicturePath);
        // Neither the old page nor the slot behind the show may receive the entries.
        QVERIFY(document().DiaTexts(2)->Text.isEmpty());
        QVERIFY(!document().isOccupied(3));
        QCOMPARE(document().DiaCount, qint16(2));
    }

    // The edit command on an empty page opens nothing and leaves no mode behind.
    void editCommandOnAPageWithoutSlide()
    {
        putSlide(1, picture(QStringLiteral("a.png")));
        control<QLineEdit>(editor(), QStringLiteral("Text1"))->setText(QStringLiteral("2"));
        trigger(editor(), QStringLiteral("bearbtn"));
        QVERIFY(!m_test->program.form1());
        QVERIFY(document().EditMode.isEmpty());
        // A leftover "BA" would show here, as the dialog would then carry the title for editing.
        click(editor(), QStringLiteral("Command1"));
        QCOMPARE(m_test->program.form1()->windowTitle(), QStringLiteral("Dia hinzufügen"));
    }

    // The stored path leads nowhere, so the picture is looked for in the show's own folder. Its
    // bare name is used first, in any letter case, and without one the last part of the stored
    // path.
    void pictureBesideTheShow_data()
    {
        QTest::addColumn<QString>("storedPath");
        QTest::addColumn<QString>("pictureName");
        QTest::addColumn<bool>("found");
        QTest::newRow("by its bare name") << "/weg/see.png"
                                          << "see.png" << true;
        QTest::newRow("in another letter case") << "/weg/see.png"
                                                << "SEE.PNG" << true;
        // The backslashes have to be recognised as separators even where the system does not use
        // them, or the whole path would be taken for one file name.
        QTest::newRow("no bare name, a Windows path") << "C:\\Bilder\\see.png"
                                                      << "" << true;
        // The path ends in see.png, which does lie beside the show, yet nothing may be found: once
        // a bare name is given, the name in the path is not tried.
        QTest::newRow("found nowhere") << "/weg/see.png"
                                       << "fehlt.png" << false;
    }
    void pictureBesideTheShow()
    {
        QFETCH(QString, storedPath);
        QFETCH(QString, pictureName);
        QFETCH(bool, found);
        const QString beside = picture(QStringLiteral("see.png"), QSize(64, 48));
        // Only the folder of this name matters; the show file itself is never written.
        document().CurrentFileName = m_test->folder.filePath("show.dia");
        DiaRecord& dia = *document().Dias(1);
        dia.PicturePath = storedPath;
        dia.PictureName = pictureName;
        // The slot is filled by hand here, so the count has to be set as well for page 1 to belong
        // to the show.
        document().DiaCount = 1;

        SlideDialog* form = openEdit(1);
        QVERIFY(form);
        const QString expected = found ? beside : storedPath;
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text1"))->text(), expected);
        QCOMPARE(form->measuringArea(), found ? QSize(64, 48) : SlideDialog::emptyMeasuringArea);
        QCOMPARE(control<PictureView>(form, QStringLiteral("Image1"))->hasPicture(), found);
        // The corrected path stays even when the dialog is cancelled.
        click(form, QStringLiteral("Command3"));
        // The path is corrected when the dialog opens, not by a commit, whereas the bare name
        // keeps its spelling.
        QCOMPARE(dia.PicturePath, expected);
        QCOMPARE(dia.PictureName, pictureName);
    }

    void commitShowsTheSlide_data()
    {
        QTest::addColumn<bool>("autoCenter");
        QTest::addColumn<QPointF>("place");
        QTest::newRow("as placed") << false << QPointF(12, 45);
        // Centred on the 1024 × 768 screen: (1024 − 80) / 2, (768 − 60) / 2.
        QTest::newRow("centred") << true << QPointF(472, 354);
    }
    // Adds a third slide and checks that the record and the editor agree on its place. The
    // caption's top follows from it: 45 + 60 + 10 = 115 as placed, 354 + 60 + 10 = 424 when
    // centred.
    void commitShowsTheSlide()
    {
        QFETCH(bool, autoCenter);
        QFETCH(QPointF, place);
        for (int i = 1; i <= 2; ++i) {
            putSlide(i, picture(QStringLiteral("%1.png").arg(i)));
            document().DiaTexts(i)->ForeColor = QStringLiteral("16777215");
        }
        // Fills the slot before the add, so that the row without centring shows the 12 being kept
        // while centring replaces it by 472.
        document().Dias(3)->Left = 12;
        // Starts on page 1, so that arriving at " 3" afterwards is the work of the commit.
        control<QLineEdit>(editor(), QStringLiteral("Text1"))->setText(QStringLiteral("1"));
        click(editor(), QStringLiteral("Command1"));
        SlideDialog* form = m_test->program.form1();
        choose(form, picture(QStringLiteral("drei.png"), QSize(80, 60)));
        control<QPlainTextEdit>(form, QStringLiteral("Text3"))
            ->setPlainText(QStringLiteral("Drei"));
        control<QComboBox>(form, QStringLiteral("Combo1"))->setEditText(QStringLiteral("Unten"));
        control<QCheckBox>(form, QStringLiteral("Check2"))->setChecked(autoCenter);
        click(form, QStringLiteral("Command2"));

        QCOMPARE(control<QLineEdit>(editor(), QStringLiteral("Text1"))->text(),
                 QStringLiteral(" 3"));
        const DiaRecord& dia = *document().Dias(3);
        QCOMPARE(QPointF(dia.Left, dia.Top), place);
        // The picture sits on the page at the stored coordinates, one unit to a pixel.
        QCOMPARE(control<PictureView>(editor(), QStringLiteral("Image1"))->geometry(),
                 QRect(place.toPoint(), QSize(80, 60)));
        QVERIFY(control<PictureView>(editor(), QStringLiteral("Image1"))->hasPicture());
        QCOMPARE(control<QLabel>(editor(), QStringLiteral("text"))->text(), QStringLiteral("Drei"));
        // Below the picture, centred on it.
        QCOMPARE(control<QLabel>(editor(), QStringLiteral("text"))->y(), int(place.y()) + 60 + 10);
    }

    // An edit replaces the slide on the shown page: the count stays at 2, the editor stays on that
    // page, and the music path in slot 1 is not touched by a commit on slot 2.
    void editCommitWritesTheShownPage()
    {
        putSlide(1, picture(QStringLiteral("a.png")));
        putSlide(2, picture(QStringLiteral("b.png")));
        document().Dias(1)->MusicPath = QStringLiteral("/musik/sommer.mp3");
        SlideDialog* form = openEdit(2);
        const QString replacement = picture(QStringLiteral("c.png"), QSize(30, 20));
        choose(form, replacement);
        click(form, QStringLiteral("Command2"));
        QVERIFY(!m_test->program.form1());
        QCOMPARE(document().DiaCount, qint16(2));
        QCOMPARE(document().Dias(2)->PicturePath, replacement);
        // Choosing a new picture also replaces the bare name, unlike a commit without a choice.
        QCOMPARE(document().Dias(2)->PictureName, QStringLiteral("c.png"));
        QCOMPARE(document().Dias(1)->MusicPath, QStringLiteral("/musik/sommer.mp3"));
        QVERIFY(document().EditMode.isEmpty());
        QCOMPARE(control<QLineEdit>(editor(), QStringLiteral("Text1"))->text(),
                 QStringLiteral(" 2"));
    }

    // "Notizen" shows the slide's notes, and the commit keeps what it holds
    // then, as one step that undo takes back; a new slide gets its own.
    void notesEditedAndAdded()
    {
        // Goes through three cases on one show: changing notes, emptying them, and adding a slide
        // with notes of its own. The dialog closes at each commit, so form is fetched again every
        // time.
        putSlide(1, picture(QStringLiteral("a.png")));
        setNotes(*document().Dias(1), QStringLiteral("alt"));
        SlideDialog* form = openEdit(1);
        auto* notes = form->findChild<QPlainTextEdit*>(QStringLiteral("notesEdit"));
        QVERIFY(notes);
        QCOMPARE(notes->toPlainText(), QStringLiteral("alt"));
        // The line break has to survive the way into the slide and back.
        notes->setPlainText(QStringLiteral("Erst begrüßen,\ndann das Boot."));
        click(form, QStringLiteral("Command2"));
        QCOMPARE(notesOf(*m_test->program.session().show().slide(1)),
                 QStringLiteral("Erst begrüßen,\ndann das Boot."));
        // A single undo must bring the old notes back, so the commit may not split them off into a
        // step of their own.
        QVERIFY(m_test->program.session().undo());
        QCOMPARE(notesOf(*m_test->program.session().show().slide(1)), QStringLiteral("alt"));

        // Emptied, the notes are gone and the slide needs no companion.
        form = openEdit(1);
        form->findChild<QPlainTextEdit*>(QStringLiteral("notesEdit"))->clear();
        click(form, QStringLiteral("Command2"));
        QVERIFY(!m_test->program.session().show().slide(1)->needsCompanion());

        // Page 2 lies behind the only slide and the mode is empty by now, so the next opening adds
        // a slide.
        control<QLineEdit>(editor(), QStringLiteral("Text1"))->setText(QStringLiteral("2"));
        form = m_test->program.showForm1();
        // The box starts empty for a new slide and does not carry over the notes of the one edited
        // before.
        QCOMPARE(form->findChild<QPlainTextEdit*>(QStringLiteral("notesEdit"))->toPlainText(),
                 QString());
        choose(form, picture(QStringLiteral("b.png")));
        form->findChild<QPlainTextEdit*>(QStringLiteral("notesEdit"))
            ->setPlainText(QStringLiteral("Applaus"));
        click(form, QStringLiteral("Command2"));
        QCOMPARE(m_test->program.session().show().count(), 2);
        QCOMPARE(notesOf(*m_test->program.session().show().slide(2)), QStringLiteral("Applaus"));
    }

    // The bare name changes only through the chooser. Here it differs from the file in the path,
    // so deriving it anew at the commit would store a.png and fail.
    void editWithoutChooserKeepsPictureName()
    {
        putSlide(1, picture(QStringLiteral("a.png")));
        document().Dias(1)->PictureName = QStringLiteral("original.jpg");
        SlideDialog* form = openEdit(1);
        click(form, QStringLiteral("Command2"));
        QCOMPARE(document().Dias(1)->PictureName, QStringLiteral("original.jpg"));
    }

    // The mode is read at the commit, not kept from the opening. A dialog opened for adding
    // therefore overwrites slide 1 once the edit command has switched the mode.
    void editModeSwitchedWhileAdding()
    {
        putSlide(1, picture(QStringLiteral("a.png")));
        putSlide(2, picture(QStringLiteral("b.png")));
        click(editor(), QStringLiteral("Command1")); // "Dia hinzufügen" shows the last slide
        SlideDialog* form = m_test->program.form1();
        QVERIFY(form);
        QCOMPARE(control<QLineEdit>(editor(), QStringLiteral("Text1"))->text(),
                 QStringLiteral(" 2"));
        // "Dia bearbeiten" while the add dialog is open: no second opening.
        control<QLineEdit>(editor(), QStringLiteral("Text1"))->setText(QStringLiteral("1"));
        trigger(editor(), QStringLiteral("bearbtn"));
        QCOMPARE(document().EditMode, QStringLiteral("BA"));
        QCOMPARE(m_test->program.form1(), form);
        // The window keeps its title although the next commit will edit.
        QCOMPARE(form->windowTitle(), QStringLiteral("Dia hinzufügen"));
        const QString replacement = picture(QStringLiteral("c.png"));
        choose(form, replacement);
        click(form, QStringLiteral("Command2"));
        // No slide was added: the count is unchanged and slot 3 stays free.
        QCOMPARE(document().DiaCount, qint16(2));
        QCOMPARE(document().Dias(1)->PicturePath, replacement);
        QVERIFY(!document().isOccupied(3));
        QVERIFY(document().EditMode.isEmpty());
    }

    // Four ways for the dialog to go without a commit, the last of them started by the editor and
    // not by the dialog.
    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Abbrechen") << "button";
        QTest::newRow("close box") << "close";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("editor reload") << "reload";
    }
    // However the dialog is closed, the edit mode has to go with it. The second opening proves it
    // by coming up with the texts for adding.
    void closing()
    {
        QFETCH(QString, how);
        putSlide(1, picture(QStringLiteral("a.png")));
        SlideDialog* form = openEdit(1);
        QVERIFY(form);
        if (how == u"button")
            QTest::mouseClick(control<QPushButton>(form, QStringLiteral("Command3")),
                              Qt::LeftButton);
        else if (how == u"close")
            form->close();
        else if (how == u"escape")
            QTest::keyClick(form, Qt::Key_Escape);
        else
            editor().reload();
        QVERIFY(!m_test->program.form1());
        QVERIFY(document().EditMode.isEmpty());
        QCOMPARE(document().DiaCount, qint16(1));

        SlideDialog* again = m_test->program.showForm1();
        QCOMPARE(again->windowTitle(), QStringLiteral("Dia hinzufügen"));
        QCOMPARE(control<QPushButton>(again, QStringLiteral("Command2"))->text(),
                 QStringLiteral("Dia einfügen"));
    }

    // Fills the show to its last slot and expects the add to be refused, with the dialog left open
    // and no record changed.
    void addToAFullShow()
    {
        // The paths are made up; the slots only have to look taken, so no pictures need to exist
        // for them.
        for (int i = 1; i <= Document::Capacity; ++i)
            document().Dias(i)->PicturePath = QStringLiteral("/x/%1.jpg").arg(i);
        document().DiaCount = qint16(Document::Capacity);
        document().Dias(1)->MusicPath = QStringLiteral("C:\\Musik");
        // Slot 10001 can be addressed but is not for slides. The value 7 would betray a commit
        // that wrote there.
        document().Dias(10001)->Top = 7;

        SlideDialog* form = m_test->program.showForm1();
        choose(form, picture(QStringLiteral("a.png")));
        click(form, QStringLiteral("Command2"));
        QCOMPARE(m_test->platform.messages.size(), 1);
        QCOMPARE(m_test->platform.messages[0].text, showFull);
        QCOMPARE(m_test->platform.messages[0].icon, MessageIcon::Exclamation);
        QCOMPARE(m_test->program.form1(), form);
        QCOMPARE(document().DiaCount, qint16(Document::Capacity));
        QCOMPARE(document().Dias(1)->MusicPath, QStringLiteral("C:\\Musik"));
        QCOMPARE(document().Dias(10001)->Top, 7.0f);
        QVERIFY(document().Dias(10001)->PicturePath.isEmpty());
    }

    // Each row switches on one option only, so an option that also spread the other value would be
    // noticed.
    void wholeShowOptions_data()
    {
        QTest::addColumn<bool>("durations");
        QTest::addColumn<bool>("backgrounds");
        QTest::newRow("display time for all") << true << false;
        QTest::newRow("background for all") << false << true;
    }
    // Adds a fourth slide with a duration and a background of its own. With an option on, its
    // value goes to the slots up to 10000, used or not, so slides added later find it there.
    void wholeShowOptions()
    {
        QFETCH(bool, durations);
        QFETCH(bool, backgrounds);
        for (int i = 1; i <= 3; ++i) {
            putSlide(i, picture(QStringLiteral("%1.png").arg(i)));
            // Differs from both the 4000 to be spread and the 0 of unused slots, so the three
            // cases can be told apart.
            document().Dias(i)->Duration = 1000;
        }
        SlideDialog* form = m_test->program.showForm1();
        choose(form, picture(QStringLiteral("new.png")));
        control<QLineEdit>(form, QStringLiteral("Text4"))->setText(QStringLiteral("4"));
        control<QLineEdit>(form, QStringLiteral("Text2"))->setText(QStringLiteral("255"));
        control<QCheckBox>(form, QStringLiteral("Check1"))->setChecked(durations);
        control<QCheckBox>(form, QStringLiteral("Check3"))->setChecked(backgrounds);
        click(form, QStringLiteral("Command2"));

        QCOMPARE(document().DiaCount, qint16(4));
        QCOMPARE(document().Dias(4)->Duration, 4000.0f);
        QCOMPARE(document().Dias(4)->BackColor, QStringLiteral("255"));
        // Slots 1 and 3 are existing slides, 5 and 10000 are unused ones; the new slide in slot 4
        // has been checked already.
        for (int slot : {1, 3, 5, 10000}) {
            // With the option on, 4000 everywhere; without it, the existing slides keep 1000 and
            // the unused slots keep 0.
            QCOMPARE(document().Dias(slot)->Duration, durations  ? 4000.0f
                                                      : slot < 4 ? 1000.0f
                                                                 : 0.0f);
            QCOMPARE(document().Dias(slot)->BackColor,
                     backgrounds ? QStringLiteral("255") : QString());
        }
        // The spreading stops at the last slot meant for slides.
        QCOMPARE(document().Dias(10001)->Duration, 0.0f);
    }

    // The add commands' counter ahead of the show (a file whose header
    // counts more slides than it holds): the new slide goes behind the last
    // one, where the show and its undo step can see it, not past a gap.
    void addWithTheCounterAheadOfTheShow()
    {
        for (int i = 1; i <= 2; ++i)
            putSlide(i, picture(QStringLiteral("%1.png").arg(i)));
        // Counting on from here would give slot 6 and leave 3 to 5 empty; the slide belongs in
        // slot 3.
        document().DiaCount = 5;
        SlideDialog* form = m_test->program.showForm1();
        const QString path = picture(QStringLiteral("neu.png"));
        choose(form, path);
        click(form, QStringLiteral("Command2"));

        QCOMPARE(document().Dias(3)->PicturePath, path);
        QVERIFY(document().Dias(6)->PicturePath.isEmpty());
        QCOMPARE(m_test->program.session().show().count(), 3);
        // The add must be one named step, and undoing it has to empty slot 3 again.
        QCOMPARE(m_test->program.session().history().undoText(), QStringLiteral("Dia hinzufügen"));
        QVERIFY(m_test->program.session().undo());
        QVERIFY(document().Dias(3)->PicturePath.isEmpty());
    }

    // The word of the slide being edited is shown as it is, one of the five
    // or not, and written back unless another is chosen.
    void transitionWordShownAndWritten_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("chosen"); // empty: left as shown
        QTest::addColumn<QString>("written");
        QTest::newRow("cross-fade kept") << "Überblenden"
                                         << ""
                                         << "Überblenden";
        QTest::newRow("cut, zoom chosen") << "Kein"
                                          << "Zoom"
                                          << "Zoom";
        // A word outside the five is shown and written back unchanged, so editing a slide does not
        // lose it.
        QTest::newRow("foreign word kept") << "Dissolve"
                                           << ""
                                           << "Dissolve";
        // Not adjusted to the listed "Kein": the stored spelling stays.
        QTest::newRow("other letter case kept") << "kein"
                                                << ""
                                                << "kein";
        // An empty word stays empty; opening and committing must not put the first list entry in
        // its place.
        QTest::newRow("empty word kept") << ""
                                         << ""
                                         << "";
        QTest::newRow("foreign word, wipe chosen") << "Dissolve"
                                                   << "Wischen"
                                                   << "Wischen";
    }
    void transitionWordShownAndWritten()
    {
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        putSlide(1, picture(QStringLiteral("a.png")));
        putSlide(2, picture(QStringLiteral("b.png")));
        document().Dias(2)->Effect = stored;
        // The neighbour has a different word, so a commit that wrote to the wrong slide or to all
        // of them would show.
        document().Dias(1)->Effect = QStringLiteral("Schieben");
        SlideDialog* form = openEdit(2);
        QVERIFY(form);
        QCOMPARE(control<QComboBox>(form, QStringLiteral("Combo2"))->currentText(), stored);
        // The five words come first, in their order.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(control<QComboBox>(form, QStringLiteral("Combo2"))->itemText(i),
                     transitionWords().at(i));
        if (!chosen.isEmpty())
            control<QComboBox>(form, QStringLiteral("Combo2"))->setCurrentText(chosen);
        click(form, QStringLiteral("Command2"));
        QVERIFY(!m_test->program.form1());
        QCOMPARE(document().Dias(2)->Effect, written);
        QCOMPARE(document().Dias(1)->Effect, QStringLiteral("Schieben"));
    }

    void transitionForAllSlides_data()
    {
        QTest::addColumn<bool>("forAll");
        QTest::newRow("this slide only") << false;
        QTest::newRow("for all slides") << true;
    }
    void transitionForAllSlides()
    {
        QFETCH(bool, forAll);
        for (int i = 1; i <= 3; ++i) {
            putSlide(i, picture(QStringLiteral("%1.png").arg(i)));
            document().Dias(i)->Effect = QStringLiteral("Wischen");
        }
        // Taken from the slot before anything changes, so the test does not have to assume what an
        // unused slot holds.
        const QString beyond = document().Dias(10000)->Effect;
        // Slot 4 is where the new slide will go. A word different from the other slides shows that
        // the dialog reads this slot and not the last slide.
        document().Dias(4)->Effect = QStringLiteral("Zoom");
        SlideDialog* form = m_test->program.showForm1();
        // The word the new slide's slot holds.
        QCOMPARE(control<QComboBox>(form, QStringLiteral("Combo2"))->currentText(),
                 QStringLiteral("Zoom"));
        choose(form, picture(QStringLiteral("new.png")));
        control<QComboBox>(form, QStringLiteral("Combo2"))
            ->setCurrentText(QStringLiteral("Überblenden"));
        // Decides whether the chosen word goes to this slide only or to the slots up to 10000, as
        // with duration and background.
        control<QCheckBox>(form, QStringLiteral("Check4"))->setChecked(forAll);
        click(form, QStringLiteral("Command2"));

        QCOMPARE(document().DiaCount, qint16(4));
        QCOMPARE(document().Dias(4)->Effect, QStringLiteral("Überblenden"));
        for (int slot : {1, 3})
            QCOMPARE(document().Dias(slot)->Effect,
                     forAll ? QStringLiteral("Überblenden") : QStringLiteral("Wischen"));
        QCOMPARE(document().Dias(10000)->Effect, forAll ? QStringLiteral("Überblenden") : beyond);
    }

    void autoCenterStored_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("stored");
        QTest::newRow("on") << true << "111";
        QTest::newRow("off") << false << "";
    }
    void autoCenterStored()
    {
        QFETCH(bool, checked);
        QFETCH(QString, stored);
        // Starts switched on, so the row for off proves that the commit clears the text and does
        // not merely leave it empty.
        document().AutoCenter = QStringLiteral("111");
        SlideDialog* form = m_test->program.showForm1();
        choose(form, picture(QStringLiteral("a.png")));
        control<QCheckBox>(form, QStringLiteral("Check2"))->setChecked(checked);
        click(form, QStringLiteral("Command2"));
        QCOMPARE(document().AutoCenter, stored);
    }

    // A height that cannot be read keeps the old one. For the duration there is a difference:
    // words count as 0, while a number too large to store keeps the old value.
    void typedNumbers_data()
    {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<float>("storedHeight");
        QTest::addColumn<float>("storedDuration");
        // The duration takes the number at the start and ignores the rest: 5 s gives 5000 ms.
        QTest::newRow("numbers") << "77"
                                 << "5 s" << 77.0f << 5000.0f;
        // A comma is accepted as decimal sign: 2,75 s gives 2750 ms, not 2000.
        QTest::newRow("decimal comma") << "77"
                                       << "2,75" << 77.0f << 2750.0f;
        // 0.0426 s is 42.6 ms, which is rounded to 43.
        QTest::newRow("decimal point, ms rounded") << "77"
                                                   << "0.0426" << 77.0f << 43.0f;
        QTest::newRow("words") << "hoch"
                               << "lang" << 40.0f << 0.0f;
        // Readable as a double but above the float limit of about 3.4E+38, so both old values
        // stay.
        QTest::newRow("beyond a single") << "1E+39"
                                         << "1E+39" << 40.0f << 1000.0f;
        // Not even a double can hold this, and the outcome has to be the same as for the float
        // limit.
        QTest::newRow("beyond a double") << "1E+400"
                                         << "1E+400" << 40.0f << 1000.0f;
    }
    void typedNumbers()
    {
        QFETCH(QString, height);
        QFETCH(QString, duration);
        QFETCH(float, storedHeight);
        QFETCH(float, storedDuration);
        putSlide(1, picture(QStringLiteral("a.png")));
        // Old values that no row types, so a kept value can be told from a stored one.
        document().Dias(1)->Height = 40;
        document().Dias(1)->Duration = 1000;
        SlideDialog* form = openEdit(1);
        control<QLineEdit>(form, QStringLiteral("höhe"))->setText(height);
        control<QLineEdit>(form, QStringLiteral("Text4"))->setText(duration);
        click(form, QStringLiteral("Command2"));
        // Odd numbers do not block the commit: in every row the dialog closes.
        QVERIFY(!m_test->program.form1());
        QCOMPARE(document().Dias(1)->Height, storedHeight);
        QCOMPARE(document().Dias(1)->Duration, storedDuration);
    }

    void displayTimeArrows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("expected");
        // In whole seconds.
        QTest::newRow("a leading number") << "5 s" << true << "6";
        // An empty box counts as 0, so one step up gives 1.
        QTest::newRow("empty box") << "" << true << "1";
        QTest::newRow("stays at the top") << "1000" << true << "1000";
        QTest::newRow("stops at zero") << "0" << false << "0";
        // A step down from -3 does not give -4: the result is lifted to the lower end, 0.
        QTest::newRow("no number below zero") << "-3" << false << "0";
        // Too large to read counts as the upper end, 1000, and one step down from there is 999.
        QTest::newRow("too large to read") << "1E+400" << false << "999";
    }
    // Steps once with the arrow button and once with the key, and expects the same text from both.
    // The box is set again in between, or the second step would start from the first result.
    void displayTimeArrows()
    {
        QFETCH(QString, text);
        QFETCH(bool, up);
        QFETCH(QString, expected);
        SlideDialog* form = m_test->program.showForm1();
        control<QLineEdit>(form, QStringLiteral("Text4"))->setText(text);
        QTest::mouseClick(up ? control<UpDown>(form, QStringLiteral("UpDown1"))->upButton()
                             : control<UpDown>(form, QStringLiteral("UpDown1"))->downButton(),
                          Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text4"))->text(), expected);
        // The arrow keys in the box step the same way.
        control<QLineEdit>(form, QStringLiteral("Text4"))->setText(text);
        QTest::keyClick(control<QLineEdit>(form, QStringLiteral("Text4")),
                        up ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text4"))->text(), expected);
    }

    // A show composed entirely through the dialogs and written as a file.
    void threeSlideShowFile()
    {
        // Three different sizes, so a mix-up of slides or of width and height would show in the
        // file.
        const QString a = picture(QStringLiteral("a.png"), QSize(80, 60));
        const QString b = picture(QStringLiteral("b.png"), QSize(100, 50));
        const QString c = picture(QStringLiteral("c.png"), QSize(40, 30));

        click(editor(), QStringLiteral("Command1"));
        SlideDialog* form = m_test->program.form1();
        choose(form, a);
        // The background chosen here is not chosen again: the later dialogs take the text from the
        // page shown when they open, so all three slides are saved with 255.
        m_test->platform.colorAnswers.enqueue(255);
        click(form, QStringLiteral("Command4"));
        control<QPlainTextEdit>(form, QStringLiteral("Text3"))
            ->setPlainText(QStringLiteral("Eins"));
        control<QComboBox>(form, QStringLiteral("Combo1"))->setEditText(QStringLiteral("Unten"));
        control<QLineEdit>(form, QStringLiteral("Text4"))->setText(QStringLiteral("3"));
        click(form, QStringLiteral("Command2"));
        QVERIFY(!m_test->program.form1());

        click(editor(), QStringLiteral("Command1"));
        form = m_test->program.form1();
        choose(form, b);
        // 150 percent of 100 × 50 is saved as 150 and 75.
        control<QSlider>(form, QStringLiteral("Slider1"))->setValue(150);
        click(form, QStringLiteral("Command12233"));
        FontDialog* font = m_test->program.form2();
        QVERIFY(font);
        control<QComboBox>(font, QStringLiteral("cmbFontName"))
            ->setEditText(QStringLiteral("Arial"));
        control<QComboBox>(font, QStringLiteral("cmbFontSize"))->setEditText(QStringLiteral("18"));
        control<QCheckBox>(font, QStringLiteral("fett"))->setChecked(true);
        // The font has to be confirmed before the slide is committed: it goes to the next free
        // slot, which is 2 now and would be 3 afterwards.
        click(font, QStringLiteral("Command1"));
        m_test->platform.colorAnswers.enqueue(65280);
        click(form, QStringLiteral("Command6"));
        control<QPlainTextEdit>(form, QStringLiteral("Text3"))
            ->setPlainText(QStringLiteral("Zwei"));
        control<QComboBox>(form, QStringLiteral("Combo1"))->setEditText(QStringLiteral("Rechts"));
        control<QLineEdit>(form, QStringLiteral("Text4"))->setText(QStringLiteral("2.5"));
        click(form, QStringLiteral("Command2"));
        QVERIFY(!m_test->program.form1());

        click(editor(), QStringLiteral("Command1"));
        form = m_test->program.form1();
        choose(form, c);
        control<QLineEdit>(form, QStringLiteral("Text4"))->setText(QStringLiteral("5s"));
        // Centring takes effect for this slide only: (1024 − 40) / 2 = 492 and (768 − 30) / 2 =
        // 369, while the two earlier slides keep 0 and 45.
        control<QCheckBox>(form, QStringLiteral("Check2"))->setChecked(true);
        // This slide has no caption, so the commit passes with the placeholder still in Combo1,
        // and the placeholder is what gets saved.
        click(form, QStringLiteral("Command2"));
        QVERIFY(!m_test->program.form1());
        QVERIFY(m_test->platform.messages.isEmpty());
        QCOMPARE(document().DiaCount, qint16(3));

        const auto text = [](const QString& value) {
            return '"' + value.toLatin1() + '"'; // the texts here are all Windows-1252
        };
        // The expected file, one value to a line: first the screen size and an empty text, then
        // the same sequence for each slide. Texts stand in quotes, numbers do not, and the width
        // comes before the height. In "w\xe4hlen" the escape ends at the h, which is not a
        // hexadecimal digit.
        const QList<QByteArray> lines = {
            "1024", "768", "\"\"",
            // slide 1
            text(a), "0", "45", "\"255\"", "80", "60", "100", "3000", "\"\"", "\"Eins\"", "14",
            "\"16777215\"", "\"Unten\"", "\"MS Sans Serif\"", "14", "\"0\"", "\"0\"", "\"0\"",
            "\"a.png\"",
            // slide 2: its background text taken from the page shown at opening
            text(b), "0", "45", "\"255\"", "150", "75", "150", "2500", "\"\"", "\"Zwei\"", "18",
            "\"65280\"", "\"Rechts\"", "\"Arial\"", "18", "\"True\"", "\"0\"", "\"0\"", "\"b.png\"",
            // slide 3: centred on the 1024 × 768 screen, no caption
            text(c), "492", "369", "\"255\"", "40", "30", "100", "5000", "\"\"", "\"\"", "14",
            "\"16777215\"", "\"Bitte Ausrichtung w\xe4hlen!!\"", "\"MS Sans Serif\"", "14", "\"0\"",
            "\"0\"", "\"0\"", "\"c.png\""};
        const QString showPath = m_test->folder.filePath(QStringLiteral("urlaub.dia"));
        // The save chooser takes its answer from the same queue as the picture chooser, so the
        // earlier answers must all be used up by now.
        m_test->platform.fileAnswers.enqueue(FakePlatform::choice(showPath));
        trigger(editor(), QStringLiteral("mnuFileSaveAs"));
        QFile saved(showPath);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Compares raw bytes, as the file is opened without text translation. Every line ends in
        // carriage return and line feed, the last one too.
        QCOMPARE(saved.readAll(), lines.join("\r\n") + "\r\n");
    }

    // Follows the numbers the two colour choosers keep. Each opens on its own current value, and
    // the presets recorded by the fake platform show it.
    void colourChoosers()
    {
        SlideDialog* form = m_test->program.showForm1();
        m_test->platform.colorAnswers.enqueue(255);
        // An answer without a value stands for Cancel.
        m_test->platform.colorAnswers.enqueue(std::nullopt);
        click(form, QStringLiteral("Command4"));
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text2"))->text(), QStringLiteral("255"));
        control<QLineEdit>(form, QStringLiteral("Text2"))->setText(QStringLiteral("getippt"));
        click(form, QStringLiteral("Command4")); // cancelled: the value stays and is written again
        QCOMPARE(control<QLineEdit>(form, QStringLiteral("Text2"))->text(), QStringLiteral("255"));
        QCOMPARE(form->backgroundColorValue(), qint64(255));

        m_test->platform.colorAnswers.enqueue(std::nullopt);
        click(form, QStringLiteral("Command6"));
        // A cancelled choice leaves the caption colour at its starting value.
        QCOMPARE(form->captionColorValue(), qint64(16777215));
        // The three openings in order: the background at its starting value 0, the background
        // again at the 255 just chosen although the box said something else, and the caption at
        // 16777215.
        QCOMPARE(m_test->platform.colorPresets, (QList<std::optional<qint64>>{0, 255, 16777215}));
    }
};

// Widgets need the QApplication this main() creates, and the moc output has to follow because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(SlideDialogTest)
#include "slide_dialog_test.moc"
