/*
 * Drives the import window as a user would, with list entries, boxes and button clicks, and checks
 * the slides written to the document, the editor's page and the messages shown. A TestProgram with
 * a fake platform supplies the screen size, queued dialog answers, load counts and recorded
 * messages. The import runs inside the click on Command4 and lets events run on the way. Tests
 * that interfere with it therefore arm a timer or duringImport() before the click and compare
 * after it returns.
 */
#include "document/show_file.h"
#include "import/import_window.h"
#include "platform/picture_view.h"
#include "render/slide_look.h"
#include "test_program.h"
#include "window_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {
// Runs once the import has let events run for the first time.
// Runs the action while the import lets events run after its first slide.
void duringImport(ShowSession& session, std::function<void()> action)
{
    // The handler has to disconnect itself, but the connection is known only after connect()
    // returns. The shared pointer gives the handler a place where it finds the connection later.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&session, &ShowSession::slidesChanged, qApp,
                                   [connection, action = std::move(action)] {
                                       // Only the first slidesChanged counts. Without this, each
                                       // further slide would start the action again.
                                       QObject::disconnect(*connection);
                                       // The zero timer moves the action out of the signal handler
                                       // and into the next event processing, which is where a
                                       // user's click would arrive as well.
                                       QTimer::singleShot(0, qApp, action);
                                   });
}
} // namespace

// The tests change the document, the fake platform and open windows, so init() builds a new
// program for each test and data row and cleanup() destroys it.
class ImportWindowTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestProgram> m_test;

    Document& document() { return m_test->document(); }

    QString picture(const QString& name, QSize size = {40, 30})
    {
        return m_test->picture(name, size);
    }

    // Writes a short text under a picture's name, so that only the attempt to decode it shows that
    // it is no picture. The failure case uses qFatal because QVERIFY cannot be used in a function
    // that returns a value.
    QString notAPicture(const QString& name)
    {
        const QString path = m_test->folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("kein Bild") < 0)
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // A show of `count` slides, as if loaded.
    void makeShow(int count)
    {
        // Fills the slots directly, without a notification to the session. The paths need not
        // exist, and each slide gets its own Left value so that the slides differ.
        for (int slot = 1; slot <= count; ++slot) {
            document().Dias(slot)->PicturePath = QStringLiteral("/show/%1.jpg").arg(slot);
            document().Dias(slot)->Left = float(slot);
        }
        document().DiaCount = qint16(count);
    }

    // Puts the paths straight into the list, so no file dialog is involved. The list may stay
    // empty, and the import does not start until a test presses Command4.
    ImportWindow* openWithEntries(const QStringList& entries)
    {
        ImportWindow* window = m_test->program.showForm4();
        if (!window)
            qFatal("import window did not open");
        control<QListWidget>(window, QStringLiteral("List1"))->addItems(entries);
        return window;
    }

private slots:
    void init() { m_test = std::make_unique<TestProgram>(); }
    void cleanup() { m_test.reset(); }

    void startState()
    {
        ImportWindow* window = m_test->program.showForm4();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Bilder importieren"));
        QCOMPARE(control<QListWidget>(window, QStringLiteral("List1"))->count(), 0);
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text1"))->text(), QStringLiteral("0"));
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text4"))->text(), QString());
        QCOMPARE(control<QProgressBar>(window, QStringLiteral("pb"))->value(), 0);
        QVERIFY(!control<PictureView>(window, QStringLiteral("Image1"))->hasPicture());
        // Asking for the window again while it is open returns the same one, not a second window.
        QCOMPARE(m_test->program.showForm4(), window);
    }

    // 6570 x 5805 twips, every control inside it and none over another.
    void windowHasItsDesignedSize()
    {
        ImportWindow* window = m_test->program.showForm4();
        QVERIFY(window);
        // At 15 twips to the pixel, 6570 / 15 = 438 and 5805 / 15 = 387.
        QCOMPARE(window->size(), QSize(438, 387));
        const QList<QWidget*> controls{control<QListWidget>(window, QStringLiteral("List1")),
                                       control<QPushButton>(window, QStringLiteral("Command2")),
                                       control<QPushButton>(window, QStringLiteral("Command1")),
                                       control<PictureView>(window, QStringLiteral("Image1")),
                                       control<QLineEdit>(window, QStringLiteral("Text1")),
                                       control<QPushButton>(window, QStringLiteral("Command3")),
                                       control<QLineEdit>(window, QStringLiteral("Text4")),
                                       control<QToolButton>(window, QStringLiteral("UpDown1Up")),
                                       control<QProgressBar>(window, QStringLiteral("pb")),
                                       control<QPushButton>(window, QStringLiteral("Command5")),
                                       control<QPushButton>(window, QStringLiteral("Command4")),
                                       control<QComboBox>(window, QStringLiteral("Combo1")),
                                       window->findChild<QCheckBox*>("captionFromDate")};
        QList<QRect> places;
        for (QWidget* control : controls) {
            // A control's own position is relative to its parent, so it is mapped to the window
            // before places are compared.
            const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
            QVERIFY2(window->rect().contains(place), qPrintable(control->objectName()));
            QVERIFY(!place.isEmpty());
            places << place;
        }
        // Compares each pair once, by starting j after i. Controls that merely touch pass, since
        // rectangles that share an edge line do not intersect.
        for (int i = 0; i < places.size(); ++i)
            for (int j = i + 1; j < places.size(); ++j)
                QVERIFY2(!places[i].intersects(places[j]),
                         qPrintable(QStringLiteral("controls %1 and %2").arg(i).arg(j)));
    }

    // The picture is fitted with room for its caption on the side its
    // placement word names, kept on both sides since it is centred.
    void roomForTheCaption_data()
    {
        QTest::addColumn<QString>("placement");
        QTest::addColumn<bool>("roomBelow");
        QTest::addColumn<bool>("roomBeside");
        QTest::newRow("none") << "Keine" << false << false;
        QTest::newRow("under") << "Unten" << true << false;
        QTest::newRow("over") << "Oben" << true << false;
        QTest::newRow("left") << "Links" << false << true;
    }
    void roomForTheCaption()
    {
        QFETCH(QString, placement);
        QFETCH(bool, roomBelow);
        QFETCH(bool, roomBeside);
        // The import goes into slot 1 of the empty show and reads the placement word that is
        // already there, so the word is set before the window is used.
        document().DiaTexts(1)->Alignment = placement;
        ImportWindow* window =
            openWithEntries({picture(QStringLiteral("weit.png"), QSize(2048, 1536))});
        control<QPushButton>(window, QStringLiteral("Command4"))->click();

        const DiaRecord& slide = *document().Dias(1);
        const QSize screen = m_test->platform.screen;
        // Without a caption the 4:3 picture fills the height of the screen. With room kept on
        // either axis it has to come out lower, since its proportions stay the same.
        QCOMPARE(slide.Height < float(screen.height()), roomBelow || roomBeside);
        if (roomBelow) {
            // The height of one caption line in the font that the slot's text settings give, so
            // the check follows the font of the machine it runs on.
            const int line = QFontMetrics(captionFont(QFont(), *document().DiaTexts(1))).height();
            QVERIFY(slide.Top + slide.Height + line <= screen.height());
            // The same line height has to be free above, even though the caption stands on one
            // side only.
            QVERIFY(slide.Top >= line);
        }
        if (roomBeside)
            QVERIFY(slide.Left >= 30 + screen.width() / 5);
        QCOMPARE(document().DiaTexts(1)->Alignment, placement);
    }

    // "Bildunterschrift aus Aufnahmedatum": every new slide's caption is the
    // date placeholder, placed below the picture unless the slot places it.
    void captionFromDateTaken_data()
    {
        QTest::addColumn<QString>("placementBefore");
        QTest::addColumn<QString>("placement");
        // "Keine" would leave the new caption unseen, so it becomes "Unten". The second row shows
        // that any real placement is left as it was.
        QTest::newRow("a slot that places nothing") << "Keine"
                                                    << "Unten";
        QTest::newRow("a slot's own place") << "Links"
                                            << "Links";
    }
    void captionFromDateTaken()
    {
        QFETCH(QString, placementBefore);
        QFETCH(QString, placement);
        document().DiaTexts(1)->Alignment = placementBefore;
        ImportWindow* window = openWithEntries({picture(QStringLiteral("tag.png"))});
        auto* box = window->findChild<QCheckBox*>("captionFromDate");
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Bildunterschrift aus Aufnahmedatum"));
        box->setChecked(true);
        control<QPushButton>(window, QStringLiteral("Command4"))->click();
        // The slide stores the placeholder itself, not a date filled in at import time.
        QCOMPARE(document().DiaTexts(1)->Text, QStringLiteral("{Datum}"));
        QCOMPARE(document().DiaTexts(1)->Alignment, placement);
    }

    void fitToScreen_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("width");
        // On the 1024 × 768 screen, 768 / 1500 is 51.2 %, and 2000 × 0.512 gives exactly the 1024
        // that fit.
        QTest::newRow("taller and wider") << QSize(2000, 1500) << 51.2f << 768.f << 1024.f;
        // A height of 600 fits, so the width decides: 1024 / 1600 is 64 %, and 600 × 0.64 = 384.
        QTest::newRow("wider only") << QSize(1600, 600) << 64.f << 384.f << 1024.f;
        // The height decides first, 768 / 1000 = 76.8 %, and the width is not checked again
        // afterwards. The slide therefore stays 3000 × 0.768 = 2304 wide, more than the screen.
        QTest::newRow("height rule first, stays wider")
            << QSize(3000, 1000) << 76.8f << 768.f << 2304.f;
        // A picture that fits keeps its own size; it is not enlarged to fill the screen.
        QTest::newRow("smaller") << QSize(800, 600) << 100.f << 600.f << 800.f;
        QTest::newRow("exactly the screen's height")
            << QSize(1000, 768) << 100.f << 768.f << 1000.f;
        // The products cut to whole pixels would make these sides 0.
        QTest::newRow("a high strip keeps one pixel of width")
            << QSize(1, 60000) << 1.28f << 767.f << 1.f;
        // The height here would be 1 × 1.7 % and is raised from 0 to 1. In the row before, the
        // scale 768 / 60000 = 1.28 % lies slightly below 1.28 as a float, so the product falls
        // just short of 768 and is cut to 767.
        QTest::newRow("a wide strip keeps one pixel of height")
            << QSize(60000, 1) << float(100.0 * 1024 / 60000) << 1.f << 1024.f;
    }
    void fitToScreen()
    {
        QFETCH(QSize, natural);
        QFETCH(float, scale);
        QFETCH(float, height);
        QFETCH(float, width);
        // The screen size has to be in place before the import, which fits the pictures to it.
        m_test->platform.screen = {1024, 768};
        ImportWindow* window = openWithEntries({picture(QStringLiteral("fit.png"), natural)});
        control<QPushButton>(window, QStringLiteral("Command4"))->click();

        const DiaRecord* slide = document().Dias(1);
        // The record keeps the picture's natural size beside the fitted one, so the scale can be
        // checked against both.
        QCOMPARE(slide->PictureWidth, float(natural.width()));
        QCOMPARE(slide->PictureHeight, float(natural.height()));
        QCOMPARE(slide->Scale, scale);
        QCOMPARE(slide->Height, height);
        QCOMPARE(slide->Width, width);
        // Centred by the editor on the page drawn at the fitted size.
        QCOMPARE(slide->Left, 512 - width / 2);
        // Places may be negative or fractional: the slide 2304 wide starts at 512 - 1152 = -640,
        // and the one 767 high at 384 - 383.5 = 0.5.
        QCOMPARE(slide->Top, 384 - height / 2);
        QCOMPARE(control<PictureView>(m_test->program.editor(), QStringLiteral("Image1"))->size(),
                 QSize(int(width), int(height)));
    }

    void appendsAfterTheShow()
    {
        makeShow(3);
        const QString first = picture(QStringLiteral("a.png"), {400, 300});
        const QString second = picture(QStringLiteral("b.png"), {400, 300});
        ImportWindow* window = openWithEntries({first, second});
        control<QPushButton>(window, QStringLiteral("Command4"))->click();

        // Each new slide's picture is decoded once, whether ahead or by the
        // page view.
        QCOMPARE(m_test->platform.loadsOf(first), 1);
        QCOMPARE(m_test->platform.loadsOf(second), 1);
        QCOMPARE(document().DiaCount, qint16(5));
        QCOMPARE(document().Dias(3)->PicturePath, QStringLiteral("/show/3.jpg"));
        QCOMPARE(document().Dias(4)->PicturePath, first);
        QCOMPARE(document().Dias(5)->PicturePath, second);
        QVERIFY(!document().isOccupied(6));
        // The editor ends on the last imported slide, not on the first new one.
        QCOMPARE(control<QLineEdit>(m_test->program.editor(), QStringLiteral("Text1"))->text(),
                 QStringLiteral("5"));
        QCOMPARE(m_test->program.form4(), nullptr);
        QVERIFY(m_test->platform.messages.isEmpty());
        for (int slot : {4, 5}) {
            // Centred on 1024 × 768: (1024 - 400) / 2 = 312 and (768 - 300) / 2 = 234.
            QCOMPARE(document().Dias(slot)->Left, 312.f);
            QCOMPARE(document().Dias(slot)->Top, 234.f);
        }
    }

    // One transition word for every imported picture; the slides before
    // keep theirs.
    void transitionForEveryImportedPicture_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("start choice: cut") << "";
        QTest::newRow("cross-fade") << "Überblenden";
        QTest::newRow("zoom") << "Zoom";
    }
    void transitionForEveryImportedPicture()
    {
        QFETCH(QString, word);
        makeShow(2);
        // Gives an earlier slide a transition that none of the rows choose, so a change to it by
        // the import would show.
        document().Dias(2)->Effect = QStringLiteral("Dissolve");
        ImportWindow* window =
            openWithEntries({picture(QStringLiteral("a.png")), picture(QStringLiteral("b.png"))});
        QCOMPARE(control<QComboBox>(window, QStringLiteral("Combo1"))->currentText(),
                 QStringLiteral("Kein"));
        QCOMPARE(control<QComboBox>(window, QStringLiteral("Combo1"))->count(), 5);
        // The row with an empty word leaves the box untouched and so tests the choice it starts
        // with.
        if (!word.isEmpty())
            control<QComboBox>(window, QStringLiteral("Combo1"))->setCurrentText(word);
        control<QPushButton>(window, QStringLiteral("Command4"))->click();
        QCOMPARE(document().DiaCount, qint16(4));
        const QString expected = word.isEmpty() ? QStringLiteral("Kein") : word;
        QCOMPARE(document().Dias(3)->Effect, expected);
        QCOMPARE(document().Dias(4)->Effect, expected);
        QCOMPARE(document().Dias(2)->Effect, QStringLiteral("Dissolve"));
    }

    // The editor's page box already reads 4 when the import fills slot 4, so its text does not
    // change. The page still has to be drawn and centred, which would fail if that hung on a
    // change of the number.
    void pageBoxAlreadyAtTheNewSlot()
    {
        makeShow(3);
        control<QLineEdit>(m_test->program.editor(), QStringLiteral("Text1"))
            ->setText(QStringLiteral("4"));
        ImportWindow* window = openWithEntries({picture(QStringLiteral("d.png"), {100, 80})});
        control<QPushButton>(window, QStringLiteral("Command4"))->click();
        QCOMPARE(document().Dias(4)->Width, 100.f);
        QCOMPARE(control<PictureView>(m_test->program.editor(), QStringLiteral("Image1"))->size(),
                 QSize(100, 80));
        // (1024 - 100) / 2 = 462 and (768 - 80) / 2 = 344.
        QCOMPARE(document().Dias(4)->Left, 462.f);
        QCOMPARE(document().Dias(4)->Top, 344.f);
    }

    void emptyListCloses()
    {
        makeShow(2);
        ImportWindow* window = openWithEntries({});
        control<QPushButton>(window, QStringLiteral("Command4"))->click();
        QCOMPARE(m_test->program.form4(), nullptr);
        QCOMPARE(document().DiaCount, qint16(2));
        QVERIFY(!document().isOccupied(3));
        // With nothing imported the editor stays on its first page instead of jumping to the end
        // of the show.
        QCOMPARE(control<QLineEdit>(m_test->program.editor(), QStringLiteral("Text1"))->text(),
                 QStringLiteral("1"));
    }

    void slideFields_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("colorText");
        QTest::addColumn<QString>("durationText");
        QTest::addColumn<QString>("backColor");
        QTest::addColumn<float>("duration");
        QTest::addColumn<QString>("captionColor");
        // Colours are decimal numbers with red in the lowest byte, so 255 is pure red. The
        // duration is typed in seconds and stored in milliseconds, so 5 becomes 5000. White,
        // 16777215, has all three bytes full.
        QTest::newRow("red, five seconds") << "Urlaub"
                                           << "255"
                                           << "5"
                                           << "255" << 5000.f << "16777215";
        // Text that does not begin with a number counts as 0, for the colour as well as for the
        // duration.
        QTest::newRow("letters and nothing") << "Bilder"
                                             << "rot"
                                             << ""
                                             << "0" << 0.f << "16777215";
        // Only the number at the start is read: the space before it is skipped and the text after
        // it ignored. The comma is a decimal sign, so "1,5 s" gives 1500 ms. Green, 65280, is
        // light enough for a black caption.
        QTest::newRow("leading numbers") << "x"
                                         << " 65280 grün"
                                         << "1,5 s"
                                         << "65280" << 1500.f << "0";
    }
    void slideFields()
    {
        QFETCH(QString, folder);
        QFETCH(QString, colorText);
        QFETCH(QString, durationText);
        QFETCH(QString, backColor);
        QFETCH(float, duration);
        QFETCH(QString, captionColor);
        QVERIFY(QDir(m_test->folder.path()).mkpath(folder));
        const QString path = picture(folder + QStringLiteral("/see.jpg"));
        // Cleared so that the caption colour checked at the end has to come from the import.
        document().DiaTexts(1)->ForeColor = QString();
        ImportWindow* window = openWithEntries({path});
        control<QLineEdit>(window, QStringLiteral("Text1"))->setText(colorText);
        control<QLineEdit>(window, QStringLiteral("Text4"))->setText(durationText);
        control<QPushButton>(window, QStringLiteral("Command4"))->click();

        const DiaRecord* slide = document().Dias(1);
        QCOMPARE(slide->PicturePath, path);
        // The picture lies in a subfolder, so this also shows that the name is stored without its
        // folders while the path stays whole.
        QCOMPARE(slide->PictureName, QStringLiteral("see.jpg"));
        QCOMPARE(slide->BackColor, backColor);
        QCOMPARE(slide->Duration, duration);
        // The caption is readable on the page: white on a dark one, black
        // on a light one (never the background's own colour).
        QCOMPARE(document().DiaTexts(1)->ForeColor, captionColor);
    }

    // The same path twice in the list means two slides; the import does not drop repeated entries.
    void duplicatesImportedTwice()
    {
        const QString path = picture(QStringLiteral("twice.png"));
        ImportWindow* window = openWithEntries({path, path});
        control<QPushButton>(window, QStringLiteral("Command4"))->click();
        QCOMPARE(document().DiaCount, qint16(2));
        QCOMPARE(document().Dias(1)->PicturePath, path);
        QCOMPARE(document().Dias(2)->PicturePath, path);
    }

    void removeEntry_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QStringList>("remaining");
        QTest::newRow("middle entry selected") << 1 << QStringList{"a.png", "c.png"};
        QTest::newRow("last entry selected") << 2 << QStringList{"a.png", "b.png"};
        // A row of -1 stands for no selection: the press on Command2 then has to leave all three
        // entries in place.
        QTest::newRow("nothing selected") << -1 << QStringList{"a.png", "b.png", "c.png"};
    }
    void removeEntry()
    {
        QFETCH(int, selected);
        QFETCH(QStringList, remaining);
        QStringList entries;
        for (const QString name : {"a.png", "b.png", "c.png"})
            entries << picture(name);
        ImportWindow* window = openWithEntries(entries);
        if (selected >= 0)
            control<QListWidget>(window, QStringLiteral("List1"))->setCurrentRow(selected);
        const bool hadPreview =
            control<PictureView>(window, QStringLiteral("Image1"))->hasPicture();
        // The preview follows the selection, so there is a picture exactly when a row was
        // selected.
        QCOMPARE(hadPreview, selected >= 0);

        control<QPushButton>(window, QStringLiteral("Command2"))->click();
        QStringList left;
        // Entries are full paths in the temporary folder, so they are cut down to file names for
        // the comparison.
        for (int row = 0; row < control<QListWidget>(window, QStringLiteral("List1"))->count();
             ++row)
            left << QFileInfo(
                        control<QListWidget>(window, QStringLiteral("List1"))->item(row)->text())
                        .fileName();
        QCOMPARE(left, remaining);
        // Removing the entry does not clear the preview; the picture last shown stays.
        QCOMPARE(control<PictureView>(window, QStringLiteral("Image1"))->hasPicture(), hadPreview);
        // Nothing is selected afterwards, so a second press removes nothing.
        control<QPushButton>(window, QStringLiteral("Command2"))->click();
        QCOMPARE(control<QListWidget>(window, QStringLiteral("List1"))->count(), remaining.size());
    }

    void preview()
    {
        const QString good = picture(QStringLiteral("preview.png"), {400, 300});
        const QString bad = notAPicture(QStringLiteral("broken.jpg"));
        ImportWindow* window = openWithEntries({good, bad});
        control<QListWidget>(window, QStringLiteral("List1"))->setCurrentRow(0);
        QVERIFY(control<PictureView>(window, QStringLiteral("Image1"))->hasPicture());
        // The preview image is scaled to the size of its view, not kept at 400 × 300 and cut off.
        QCOMPARE(control<PictureView>(window, QStringLiteral("Image1"))->image().size(),
                 control<PictureView>(window, QStringLiteral("Image1"))->size());
        control<QListWidget>(window, QStringLiteral("List1"))->setCurrentRow(1);
        // Selecting an unreadable file has to clear the previous preview, or the old picture would
        // appear to belong to the new entry.
        QVERIFY(!control<PictureView>(window, QStringLiteral("Image1"))->hasPicture());
    }

    void colourDialog_data()
    {
        QTest::addColumn<std::optional<qint64>>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blue chosen") << std::optional<qint64>(16711680) << "16711680";
        // An empty answer stands for a cancelled dialog, after which the box keeps its 255.
        QTest::newRow("cancelled") << std::optional<qint64>() << "255";
    }
    void colourDialog()
    {
        QFETCH(std::optional<qint64>, answer);
        QFETCH(QString, expected);
        ImportWindow* window = openWithEntries({});
        control<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("255"));
        // The fake platform answers from this queue, so the answer has to be there before the
        // click opens the dialog.
        m_test->platform.colorAnswers.enqueue(answer);
        control<QPushButton>(window, QStringLiteral("Command3"))->click();
        // One entry in the list shows that the dialog opened once, and its value that it started
        // with the colour in the box.
        QCOMPARE(m_test->platform.colorPresets, QList<std::optional<qint64>>{255});
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text1"))->text(), expected);
    }

    void upDown_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("expected");
        // In whole seconds.
        QTest::newRow("empty, up") << "" << true << "1";
        // An ordinary step of one. The row before shows that an empty box counts as 0, the next
        // two that steps stop at 0 and at 1000.
        QTest::newRow("down") << "5" << false << "4";
        QTest::newRow("not below 0") << "0" << false << "0";
        QTest::newRow("not above the largest value") << "1000" << true << "1000";
        // 1E+400 is beyond the range of a double. It is treated as the largest value, 1000, so one
        // step down gives 999.
        QTest::newRow("too large to read") << "1E+400" << false << "999";
    }
    void upDown()
    {
        QFETCH(QString, start);
        QFETCH(bool, up);
        QFETCH(QString, expected);
        ImportWindow* window = openWithEntries({});
        control<QLineEdit>(window, QStringLiteral("Text4"))->setText(start);
        (up ? control<QToolButton>(window, QStringLiteral("UpDown1Up"))
            : control<QToolButton>(window, QStringLiteral("UpDown1Down")))
            ->click();
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text4"))->text(), expected);
        // The arrow keys in the box step the same way.
        control<QLineEdit>(window, QStringLiteral("Text4"))->setText(start);
        // The start text was set again just before, so the key makes the same single step as the
        // button instead of a second one.
        QTest::keyClick(control<QLineEdit>(window, QStringLiteral("Text4")),
                        up ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("Text4"))->text(), expected);
    }

    void unreadableEntries_data()
    {
        QTest::addColumn<int>("broken");
        QTest::addColumn<QString>("tail");
        QTest::newRow("one") << 1 << "/broken-0.jpg";
        // The names count from 0, so broken-19 is the twentieth and last one listed. The remaining
        // 23 - 20 = 3 are only counted.
        QTest::newRow("more than twenty") << 23 << "/broken-19.jpg\n… und 3 weitere";
    }
    void unreadableEntries()
    {
        QFETCH(int, broken);
        QFETCH(QString, tail);
        const QString good = picture(QStringLiteral("good.png"));
        QStringList entries{good};
        QStringList brokenPaths;
        for (int i = 0; i < broken; ++i)
            brokenPaths << notAPicture(QStringLiteral("broken-%1.jpg").arg(i));
        // The unreadable files stand between two good ones. The second good picture has to land in
        // slot 2, so a failed file may not use up a slot.
        entries << brokenPaths << good;
        ImportWindow* window = openWithEntries(entries);
        control<QPushButton>(window, QStringLiteral("Command4"))->click();

        QCOMPARE(document().DiaCount, qint16(2));
        QCOMPARE(document().Dias(1)->PicturePath, good);
        QCOMPARE(document().Dias(2)->PicturePath, good);
        QVERIFY(!document().isOccupied(3));
        QCOMPARE(m_test->program.form4(), nullptr);
        // All failures are gathered into one message at the end, rather than one for each file.
        QCOMPARE(m_test->platform.messages.size(), 1);
        const FakePlatform::Message& message = m_test->platform.messages.first();
        QCOMPARE(message.icon, MessageIcon::Exclamation);
        QCOMPARE(message.title, QStringLiteral("Kormel"));
        const QStringList lines = message.text.split(u'\n');
        QCOMPARE(lines.first(), QStringLiteral("Folgende Dateien konnten nicht als Bild gelesen "
                                               "werden:"));
        QCOMPARE(lines.at(1), brokenPaths.first());
        // One heading, at most 20 paths and one closing line if there are more: 2 lines for one
        // broken file, 1 + 20 + 1 = 22 for 23.
        QCOMPARE(lines.size(), 1 + std::min(broken, 20) + (broken > 20 ? 1 : 0));
        QVERIFY2(message.text.endsWith(tail), qPrintable(message.text));
    }

    void stopsWhenTheShowIsFull()
    {
        // Leaves exactly one slot free, so of the three entries the first fits and the other two
        // do not.
        makeShow(Document::Capacity - 1);
        const QString last = picture(QStringLiteral("last.png"));
        const QString over1 = picture(QStringLiteral("over1.png"));
        const QString over2 = picture(QStringLiteral("over2.png"));
        ImportWindow* window = openWithEntries({last, over1, over2});
        control<QPushButton>(window, QStringLiteral("Command4"))->click();

        QCOMPARE(document().DiaCount, qint16(Document::Capacity));
        QCOMPARE(document().Dias(Document::Capacity)->PicturePath, last);
        // The slot behind the last one can still be read, and it has to stay empty: the import may
        // not write past the capacity.
        QVERIFY(document().Dias(Document::Capacity + 1)->PicturePath.isEmpty());
        QCOMPARE(m_test->program.form4(), nullptr);
        QCOMPARE(m_test->platform.messages.size(), 1);
        const QString text = m_test->platform.messages.first().text;
        QVERIFY2(text.contains(QStringLiteral("höchstens 10000 Dias")), qPrintable(text));
        // The message ends with the pictures left out, in list order, so the user can tell which
        // ones are missing from the show.
        QVERIFY2(text.endsWith(over1 + u'\n' + over2), qPrintable(text));
        QVERIFY(!text.contains(last));
    }

    void cancelDuringImport()
    {
        QStringList entries;
        for (int i = 0; i < 4; ++i)
            entries << picture(QStringLiteral("c%1.png").arg(i));
        ImportWindow* window = openWithEntries(entries);
        // Becomes null once the window is destroyed, which a plain pointer could not show.
        QPointer<ImportWindow> guard(window);
        QList<bool> enabled;
        // The action runs while click() further down has not returned yet, so capturing this
        // function's variables by reference works. The button states are collected here and
        // compared afterwards, when the import is over.
        duringImport(m_test->program.session(), [&] {
            QVERIFY(guard);
            for (QWidget* control : std::initializer_list<QWidget*>{
                     control<QPushButton>(window, QStringLiteral("Command1")),
                     control<QPushButton>(window, QStringLiteral("Command2")),
                     control<QPushButton>(window, QStringLiteral("Command3")),
                     control<QPushButton>(window, QStringLiteral("Command4")),
                     control<QToolButton>(window, QStringLiteral("UpDown1Up")),
                     control<QPushButton>(window, QStringLiteral("Command5"))})
                enabled << control->isEnabled();
            control<QPushButton>(window, QStringLiteral("Command5"))->click();
        });
        control<QPushButton>(window, QStringLiteral("Command4"))->click();

        // The states are in the order of the list above: only the last one, Command5, stays
        // usable, since it is the one that cancels.
        QCOMPARE(enabled, (QList<bool>{false, false, false, false, false, true}));
        // Cancelling keeps the slide already added and only stops the ones to follow.
        QCOMPARE(document().DiaCount, qint16(1));
        QCOMPARE(document().Dias(1)->PicturePath, entries.first());
        QVERIFY(!document().isOccupied(2));
        QCOMPARE(m_test->program.form4(), nullptr);
        // The program lets go of the window at once, but the object is destroyed later from the
        // event loop, so the check has to wait for it.
        QTRY_VERIFY(guard.isNull());
    }

    // The window answers while the first picture is decoded, before the first
    // slide appears: "Abbrechen" then ends the import without a slide.
    void cancelBeforeFirstSlide()
    {
        const QStringList entries{picture(QStringLiteral("d0.png")),
                                  picture(QStringLiteral("d1.png"))};
        ImportWindow* window = openWithEntries(entries);
        QPointer<ImportWindow> guard(window);
        // duringImport() would be too late here, since it waits for the first slide. This timer is
        // armed before the import starts and fires as soon as events are allowed to run.
        QTimer::singleShot(0, window, [window] {
            control<QPushButton>(window, QStringLiteral("Command5"))->click();
        });
        control<QPushButton>(window, QStringLiteral("Command4"))->click();

        QCOMPARE(document().DiaCount, qint16(0));
        QCOMPARE(m_test->program.form4(), nullptr);
        // An import that ends without a slide has not changed the show and may not mark it as
        // changed.
        QVERIFY(!m_test->program.session().isModified());
        QTRY_VERIFY(guard.isNull());
    }

    void editorReloadedDuringImport_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QStringList>("show");
        // Both rows replace the show under a running import: one with an empty show, the other
        // with a file holding a single slide.
        QTest::newRow("new show") << false << QStringList();
        QTest::newRow("show file opened") << true << QStringList{"/anders/eins.jpg"};
    }
    void editorReloadedDuringImport()
    {
        QFETCH(bool, open);
        QFETCH(QStringList, show);
        // The show file that "Öffnen..." reads.
        Document other;
        other.initialiseSlots();
        for (int slot = 1; slot <= show.size(); ++slot)
            other.Dias(slot)->PicturePath = show.at(slot - 1);
        const QString showFile = m_test->folder.filePath(QStringLiteral("anders.dia"));
        QFile file(showFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Writes the file with the program's own function, so the test needs no stored sample and
        // follows the format if it changes.
        QVERIFY(file.write(showFileBytes(other, m_test->platform.screen)) > 0);
        file.close();

        makeShow(2);
        QStringList entries;
        for (int i = 0; i < 3; ++i)
            entries << picture(QStringLiteral("r%1.png").arg(i));
        ImportWindow* window = openWithEntries(entries);
        QPointer<ImportWindow> guard(window);
        duringImport(m_test->program.session(), [&] {
            // The yes is queued before the menu command is triggered, because the question that
            // comes up takes its answer from this queue.
            m_test->platform.yesNoAnswers.enqueue(true);
            if (open) {
                m_test->platform.fileAnswers.enqueue(FakePlatform::choice(showFile));
                trigger(m_test->program.editor(), QStringLiteral("mnuFileOpen"));
            } else {
                trigger(m_test->program.editor(), QStringLiteral("mnuFileNew"));
            }
        });
        control<QPushButton>(window, QStringLiteral("Command4"))->click();

        QCOMPARE(document().DiaCount, qint16(show.size()));
        // Goes one slot past the end of the new show. value() gives an empty string there, so the
        // loop also checks that the import left no slide behind the replaced show.
        for (int slot = 1; slot <= show.size() + 1; ++slot)
            QCOMPARE(document().Dias(slot)->PicturePath, show.value(slot - 1));
        QCOMPARE(m_test->program.form4(), nullptr);
        QTRY_VERIFY(guard.isNull());
    }

    void slideAddedDuringImport()
    {
        makeShow(1);
        const QString first = picture(QStringLiteral("s1.png"));
        const QString second = picture(QStringLiteral("s2.png"));
        ImportWindow* window = openWithEntries({first, second});
        duringImport(m_test->program.session(), [&] {
            // Another window adds a slide while the import waits.
            document().Dias(3)->PicturePath = QStringLiteral("/added.jpg");
            // The first picture went to slot 2, so the slide added here takes slot 3 and the count
            // becomes 3. The second picture then has to go to slot 4, which works only if the
            // import looks up the end of the show again for each picture.
            ++document().DiaCount;
        });
        control<QPushButton>(window, QStringLiteral("Command4"))->click();

        QCOMPARE(document().DiaCount, qint16(4));
        QCOMPARE(document().Dias(2)->PicturePath, first);
        QCOMPARE(document().Dias(3)->PicturePath, QStringLiteral("/added.jpg"));
        QCOMPARE(document().Dias(4)->PicturePath, second);
    }

    void programEndsDuringImport()
    {
        QStringList entries;
        for (int i = 0; i < 3; ++i)
            entries << picture(QStringLiteral("q%1.png").arg(i));
        // An unreadable file at the end would normally lead to a message. None may appear, because
        // the import stops when the program ends and does not get that far.
        entries << notAPicture(QStringLiteral("q.jpg"));
        ImportWindow* window = openWithEntries(entries);
        duringImport(m_test->program.session(), [&] { m_test->program.quit(); });
        control<QPushButton>(window, QStringLiteral("Command4"))->click();

        // The slide added before the program ended stays in the document; the remaining pictures
        // are not read in after it.
        QCOMPARE(document().DiaCount, qint16(1));
        QVERIFY(m_test->platform.messages.isEmpty());
    }

    void progressAndEditorRepaintDuringImport()
    {
        QStringList entries;
        // With four pictures each one is worth 25 %, which gives the values looked for at the end.
        for (int i = 0; i < 4; ++i)
            entries << picture(QStringLiteral("p%1.png").arg(i));
        ImportWindow* window = openWithEntries(entries);
        // A window that is not on the screen yet gets no paint events, so both have to be exposed
        // before painting is logged.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(QTest::qWaitForWindowExposed(&m_test->program.editor()));

        // For every paint: the progress shown, or the slides the editor had.
        struct PaintLog : QObject
        {
            QProgressBar* bar = nullptr;
            QWidget* editor = nullptr;
            Document* document = nullptr;
            QList<int> progress;
            QList<int> editorSlides;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                // A filter on the application sees the events of every object, including those
                // that are not widgets. The type check makes the cast below valid.
                if (event->type() != QEvent::Paint || !watched->isWidgetType())
                    return false;
                auto* widget = static_cast<QWidget*>(watched);
                if (widget == bar)
                    progress << bar->value();
                else if (widget->window() == editor)
                    editorSlides << document->DiaCount;
                // Returning false passes the event on; true would swallow it and nothing would be
                // painted.
                return false;
            }
        } log;
        log.bar = control<QProgressBar>(window, QStringLiteral("pb"));
        log.editor = &m_test->program.editor();
        log.document = &document();
        // Installed only around the click, so paints from opening the windows do not get into the
        // log.
        qApp->installEventFilter(&log);
        control<QPushButton>(window, QStringLiteral("Command4"))->click();
        qApp->removeEventFilter(&log);

        // The final 100 % is not asked for, nor a fourth slide below, since the import ends there
        // and need not let the windows paint again. What matters is that the steps in between were
        // visible.
        for (int seen : {25, 50, 75})
            QVERIFY2(log.progress.contains(seen), qPrintable(QString::number(seen)));
        for (int slides : {1, 2, 3})
            QVERIFY2(log.editorSlides.contains(slides), qPrintable(QString::number(slides)));
    }
};

QTEST_MAIN(ImportWindowTest)
#include "import_window_test.moc"
