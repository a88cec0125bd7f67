/*
 * Checks how a Document keeps its slides in numbered slots, how removing a slide closes the gap,
 * and what the two resets leave behind. Most cases start from showOf, which hands over a filled
 * show whose paths, captions and Left values carry the slide number, so a record that lands in the
 * wrong slot shows up in a comparison. Picture records and caption records live in two parallel
 * arrays that must move together, with DiaCount kept in step. The last three cases separate
 * initialiseSlots alone, clearShow followed by initialiseSlots, and initialiseSlots over a filled
 * show.
 */
#include "document/document.h"

#include <QTest>

#include <memory>

namespace {

// A show of `count` slides whose picture path and caption name the slide.
std::unique_ptr<Document> showOf(int count)
{
    // Slots count from 1, so slide 3 gets "/b/3.jpg", Left 3 and the caption "Dia 3".
    auto document = std::make_unique<Document>();
    document->initialiseSlots();
    for (int i = 1; i <= count; ++i) {
        document->Dias(i)->PicturePath = QStringLiteral("/b/%1.jpg").arg(i);
        document->Dias(i)->Left = float(i);
        document->DiaTexts(i)->Text = QStringLiteral("Dia %1").arg(i);
    }
    // Filling slots does not raise the count here, so it is set by hand; qint16 ends at 32767,
    // which bounds the count a caller may pass.
    document->DiaCount = qint16(count);
    return document;
}

// Dereferences without a check, so the slot must lie within 1 to DiasSlots; outside that range
// Dias gives null.
QString pictureOf(const Document& document, int slot)
{
    return document.Dias(slot)->PicturePath;
}

} // namespace

class DocumentTest : public QObject
{
    Q_OBJECT

private slots:
    // Both accessors accept 1 up to their own slot count and give null just outside it. The slots
    // exist before initialiseSlots has run, and isOccupied takes even a negative number and
    // answers false.
    void slotAccessIsBoundsChecked()
    {
        Document document;
        QVERIFY(!document.Dias(0));
        QVERIFY(document.Dias(1));
        QVERIFY(document.Dias(Document::DiasSlots));
        QVERIFY(!document.Dias(Document::DiasSlots + 1));
        QVERIFY(!document.DiaTexts(0));
        QVERIFY(document.DiaTexts(Document::DiaTextsSlots));
        QVERIFY(!document.DiaTexts(Document::DiaTextsSlots + 1));
        QVERIFY(!document.isOccupied(-5));
    }

    void removeSlide_data()
    {
        QTest::addColumn<int>("page");
        // The outcome travels as int, so the enum needs no metatype of its own and a failed
        // comparison prints its number.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("pictures"); // slots 1 to 5 afterwards
        QTest::addColumn<int>("diaCount");
        const QStringList all{"/b/1.jpg", "/b/2.jpg", "/b/3.jpg", "/b/4.jpg", "/b/5.jpg"};
        // Removing 3 moves slide 4 into slot 3 and slide 5 into slot 4; slot 5 is then emptied and
        // the count drops from 5 to 4.
        QTest::newRow("middle page closes the gap")
            << 3 << int(RemoveSlideOutcome::Removed)
            << QStringList{"/b/1.jpg", "/b/2.jpg", "/b/4.jpg", "/b/5.jpg", ""} << 4;
        QTest::newRow("last page")
            << 5 << int(RemoveSlideOutcome::Removed)
            << QStringList{"/b/1.jpg", "/b/2.jpg", "/b/3.jpg", "/b/4.jpg", ""} << 4;
        QTest::newRow("first page")
            << 1 << int(RemoveSlideOutcome::Removed)
            << QStringList{"/b/2.jpg", "/b/3.jpg", "/b/4.jpg", "/b/5.jpg", ""} << 4;
        // From here on the page names no slide of the show, so pictures and count must both stay
        // as they were.
        QTest::newRow("page after the show")
            << 7 << int(RemoveSlideOutcome::NothingToRemove) << all << 5;
        QTest::newRow("page 0") << 0 << int(RemoveSlideOutcome::NothingToRemove) << all << 5;
        QTest::newRow("negative page")
            << -3 << int(RemoveSlideOutcome::NothingToRemove) << all << 5;
        QTest::newRow("beyond every slot")
            << Document::DiasSlots + 1 << int(RemoveSlideOutcome::NothingToRemove) << all << 5;
    }
    void removeSlide()
    {
        QFETCH(int, page);
        QFETCH(int, outcome);
        QFETCH(QStringList, pictures);
        QFETCH(int, diaCount);

        const auto document = showOf(5);
        QCOMPARE(int(document->removeSlide(page)), outcome);
        QCOMPARE(int(document->DiaCount), diaCount);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(pictureOf(*document, i), pictures[i - 1]);
        // Both records of a slot move together.
        for (int i = 1; i <= 5 && document->isOccupied(i); ++i) {
            // Character 3 of "/b/4.jpg" is the slide number "4". Taking one character is enough
            // because the show has only five slides.
            const QString number = pictures[i - 1].mid(3, 1);
            QCOMPARE(document->DiaTexts(i)->Text, QStringLiteral("Dia ") + number);
            QCOMPARE(document->Dias(i)->Left, number.toFloat());
        }
    }

    // A missing page counts as nothing to remove; it must not fall back to some default slide.
    void removeSlideWithoutPage()
    {
        const auto document = showOf(5);
        QCOMPARE(document->removeSlide(std::nullopt), RemoveSlideOutcome::NothingToRemove);
        QCOMPARE(document->DiaCount, qint16(5));
    }

    // With one slide or none the show is not changed; the caller is told to ask for a new show
    // instead. That also goes for page 1 of an empty show, which does not report NothingToRemove.
    void removeSlideFromOneSlideAsksForNewShow_data()
    {
        QTest::addColumn<int>("slides");
        QTest::newRow("one slide") << 1;
        QTest::newRow("empty show") << 0;
    }
    void removeSlideFromOneSlideAsksForNewShow()
    {
        QFETCH(int, slides);
        const auto document = showOf(slides);
        QCOMPARE(document->removeSlide(1), RemoveSlideOutcome::AskForNewShow);
        QCOMPARE(int(document->DiaCount), slides);
        // The single slide must still be in its slot, while the empty show has nothing there.
        QCOMPARE(document->isOccupied(1), slides == 1);
    }

    // A full show has no empty slot within Capacity to move down, so the shift must stop at the
    // end and clear the last slot itself. Page 1 moves the whole show, the last page moves
    // nothing.
    void removeSlideFromFullShow_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("first page") << 1;
        QTest::newRow("last slot") << Document::Capacity;
    }
    void removeSlideFromFullShow()
    {
        QFETCH(int, page);
        const auto document = showOf(Document::Capacity);
        QCOMPARE(document->removeSlide(page), RemoveSlideOutcome::Removed);
        QCOMPARE(int(document->DiaCount), Document::Capacity - 1);
        QVERIFY(!document->isOccupied(Document::Capacity));
        // The slots counted one by one must agree with the stored DiaCount.
        QCOMPARE(document->occupiedCount(), Document::Capacity - 1);
        // After removing page 1, the slide before the end is the one that was last; after removing
        // the last page it is still its own, number 9999. That literal is Capacity - 1, so it has
        // to change along with Capacity.
        QCOMPARE(pictureOf(*document, Document::Capacity - 1),
                 QStringLiteral("/b/%1.jpg").arg(page == 1 ? Document::Capacity : 9999));
        QCOMPARE(document->DiaTexts(Document::Capacity)->Text, QString());
        QVERIFY(!document->isOccupied(Document::Capacity + 1));
    }

    // On a fresh document initialiseSlots sets the font fields but leaves Alignment and Effect
    // empty, unlike the state after clearShow in newShowDefaults.
    void programStartDefaults()
    {
        Document document;
        document.initialiseSlots();
        // The first and last slot show whether the loop over the slots covers both ends.
        for (const int slot : {1, Document::Capacity}) {
            const DiaRecord& dia = *document.Dias(slot);
            const DiaTextRecord& caption = *document.DiaTexts(slot);
            QCOMPARE(caption.Alignment, QString());
            QCOMPARE(dia.Effect, QString());
            QCOMPARE(caption.FontName, QStringLiteral("MS Sans Serif"));
            QCOMPARE(caption.FontSize, 14.0f);
            // The font switches are texts, not bools: "0" is the default here, and other cases set
            // "True".
            QCOMPARE(caption.FontBold, QStringLiteral("0"));
            QCOMPARE(caption.FontItalic, QStringLiteral("0"));
            QCOMPARE(caption.FontUnderline, QStringLiteral("0"));
        }
        // Slots past the captions' array are never initialised.
        QCOMPARE(document.Dias(Document::Capacity + 1)->BackColor, QString());
        QCOMPARE(document.DiaCount, qint16(0));
        QVERIFY(document.CurrentFileName.isEmpty());
        QVERIFY(document.isEmpty());
    }

    void newShowDefaults()
    {
        const auto document = showOf(3);
        // This reference is read again after both resets, so they must change the records in place
        // and not allocate new ones.
        DiaRecord& first = *document->Dias(1);
        first.PictureName = QStringLiteral("1.jpg");
        first.PictureWidth = 640;
        first.PictureHeight = 480;
        first.MusicPath = QStringLiteral("C:\\Musik");
        first.BackColor = QStringLiteral("255");
        document->DiaTexts(1)->ForeColor = QStringLiteral("65280");
        document->DiaTexts(1)->FontBold = QStringLiteral("True");
        document->CurrentFileName = QStringLiteral("/shows/a.dia");

        // New show empties the show, then the editor reloads.
        document->clearShow();
        document->initialiseSlots();

        QCOMPARE(document->DiaCount, qint16(0));
        QVERIFY(document->CurrentFileName.isEmpty());
        // Slot 1 had its fields changed, slot 3 was only filled by showOf, and the last slot was
        // never used; the three must end up alike.
        for (const int slot : {1, 3, Document::Capacity}) {
            const DiaRecord& dia = *document->Dias(slot);
            const DiaTextRecord& caption = *document->DiaTexts(slot);
            QVERIFY(!dia.isOccupied());
            QCOMPARE(dia.Left, 0.0f);
            QCOMPARE(dia.Width, 0.0f);
            QCOMPARE(dia.Duration, 0.0f);
            QCOMPARE(dia.BackColor, QString());
            // "Kein" and "Keine" are expected only once clearShow has run; initialiseSlots on a
            // fresh document leaves both fields empty.
            QCOMPARE(dia.Effect, QStringLiteral("Kein"));
            QCOMPARE(caption.Alignment, QStringLiteral("Keine"));
            QCOMPARE(caption.FontName, QStringLiteral("MS Sans Serif"));
            QCOMPARE(caption.FontSize, 14.0f);
            QCOMPARE(caption.ForeColor, QString());
            QCOMPARE(caption.Text, QString());
            QCOMPARE(caption.FontBold, QStringLiteral("0"));
        }
        // New show leaves these to be overwritten by the next slides.
        QCOMPARE(first.PictureName, QStringLiteral("1.jpg"));
        QCOMPARE(first.PictureWidth, 640.0f);
        QCOMPARE(first.PictureHeight, 480.0f);
        QCOMPARE(first.MusicPath, QStringLiteral("C:\\Musik"));
    }

    // Calling initialiseSlots on a filled show resets fonts and both colours, but path, position,
    // caption text, alignment and count survive. Code that reloads therefore loses font settings
    // without losing slides.
    void reloadResetsFontsButKeepsSlides()
    {
        const auto document = showOf(2);
        DiaTextRecord& caption = *document->DiaTexts(2);
        caption.FontName = QStringLiteral("Arial");
        caption.FontSize = 20;
        caption.FontItalic = QStringLiteral("True");
        caption.ForeColor = QStringLiteral("255");
        caption.Alignment = QStringLiteral("Oben");
        document->Dias(2)->BackColor = QStringLiteral("65535");
        document->initialiseSlots();

        QCOMPARE(pictureOf(*document, 2), QStringLiteral("/b/2.jpg"));
        QCOMPARE(document->Dias(2)->Left, 2.0f);
        QCOMPARE(caption.Text, QStringLiteral("Dia 2"));
        QCOMPARE(caption.Alignment, QStringLiteral("Oben"));
        QCOMPARE(caption.FontName, QStringLiteral("MS Sans Serif"));
        QCOMPARE(caption.FontSize, 14.0f);
        QCOMPARE(caption.FontItalic, QStringLiteral("0"));
        QCOMPARE(caption.ForeColor, QString());
        QCOMPARE(document->Dias(2)->BackColor, QString());
        QCOMPARE(document->DiaCount, qint16(2));
    }
};

QTEST_GUILESS_MAIN(DocumentTest)
#include "document_test.moc"
