/*
 * Runs the move, insert, duplicate and remove operations of SlideOrder on small in-memory shows
 * and checks the resulting order, the slot reported back and the slide count. The table-driven
 * tests build a fresh show with showOf, apply one operation and read the order back with namesOf,
 * so an expected result is simply a string of letters. Slots count from 1, and a refused or empty
 * operation yields no slot, which the tests turn into 0. Two tests without a table cover the music
 * path kept in slot 1 and a show with no empty slot left.
 */
#include "document/slide_order.h"

#include <QTest>

#include <memory>

namespace {

// A show whose slides are named by one character each: slot i holds the
// picture "/b/<c>.jpg" and the caption "<c>", so a slide's two records can be
// checked to have moved together.
std::unique_ptr<Document> showOf(const QString& names)
{
    auto document = std::make_unique<Document>();
    document->clearShow();
    document->initialiseSlots();
    for (int i = 0; i < names.size(); ++i) {
        // The string counts from 0 and the slots from 1: "abc" puts a into slot 1 and c into slot
        // 3.
        document->Dias(i + 1)->PicturePath = QStringLiteral("/b/%1.jpg").arg(names[i]);
        document->DiaTexts(i + 1)->Text = names[i];
    }
    // The slots are written directly and not through SlideOrder, so the count has to be set to
    // match, 5 for "abcde".
    document->DiaCount = qint16(names.size());
    return document;
}

// The show read back in the same form; a slot whose caption does not match
// its picture shows as '?'.
QString namesOf(const Document& document)
{
    QString names;
    // Reading stops at the first empty slot, so a gap left by an operation shortens the string and
    // fails the comparison.
    for (int i = 1; document.isOccupied(i); ++i) {
        const QString caption = document.DiaTexts(i)->Text;
        // The path is rebuilt from the caption: caption "c" must sit beside "/b/c.jpg". If only
        // one of the two records moved, the slot reads as '?'.
        const bool together =
            document.Dias(i)->PicturePath == QStringLiteral("/b/%1.jpg").arg(caption);
        names += together ? caption : QStringLiteral("?");
    }
    return names;
}

} // namespace

class SlideOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void moveSlide_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("newSlot"); // 0: refused
        // Slot 3 holds c; one step towards the start swaps it with b, which gives "acbde" with c
        // in slot 2.
        QTest::newRow("middle towards the start") << 3 << -1 << "acbde" << 2;
        QTest::newRow("middle towards the end") << 3 << 1 << "abdce" << 4;
        QTest::newRow("first towards the end") << 1 << 1 << "bacde" << 2;
        QTest::newRow("last towards the start") << 5 << -1 << "abced" << 4;
        QTest::newRow("first cannot go further") << 1 << -1 << "abcde" << 0;
        QTest::newRow("last cannot go further") << 5 << 1 << "abcde" << 0;
        // Slot 6 is the first empty slot behind five slides.
        QTest::newRow("no slide there") << 6 << -1 << "abcde" << 0;
        // The target, slot 1, would be valid here, so the refusal has to come from the source slot
        // 0.
        QTest::newRow("page 0") << 0 << 1 << "abcde" << 0;
    }
    void moveSlide()
    {
        QFETCH(int, slot);
        QFETCH(int, delta);
        QFETCH(QString, after);
        QFETCH(int, newSlot);
        const auto document = showOf("abcde");
        // No slide can be in slot 0, so 0 can stand for an empty result without hiding a real one.
        QCOMPARE(SlideOrder::moveSlide(*document, slot, delta).value_or(0), newSlot);
        QCOMPARE(namesOf(*document), after);
        QCOMPARE(document->DiaCount, 5);
    }

    void moveSlides_data()
    {
        QTest::addColumn<QList<int>>("chosen");
        // Counted in the order before the move: the chosen slides go in front of the slide now in
        // this slot. With five slides, 6 means behind the last.
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("firstSlot"); // 0: nothing changed
        QTest::newRow("one to the front") << QList<int>{4} << 1 << "dabce" << 1;
        QTest::newRow("one to the end") << QList<int>{2} << 6 << "acdeb" << 5;
        // 99 acts like 6, so a leaves slot 1 and ends in slot 5.
        QTest::newRow("past the end clamps") << QList<int>{1} << 99 << "bcdea" << 5;
        // The slides keep their order in the show, not the order of the selection: {5, 2} arrives
        // as b, e and then come a, c, d.
        QTest::newRow("two apart, kept in order") << QList<int>{5, 2} << 1 << "beacd" << 1;
        // Taking out a and c leaves b, d, e. One of the two stood before slot 3, so the insertion
        // point drops from 3 to 2 and the result is b, a, c, d, e.
        QTest::newRow("selection into its own middle") << QList<int>{1, 3} << 3 << "bacde" << 2;
        QTest::newRow("already there") << QList<int>{2, 3} << 2 << "abcde" << 0;
        // In front of slot 4 is where slide 3 already stands, so this counts as no change and not
        // as a move to slot 3.
        QTest::newRow("just before itself") << QList<int>{3} << 4 << "abcde" << 0;
        QTest::newRow("empty slots ignored") << QList<int>{7, 0} << 1 << "abcde" << 0;
    }
    void moveSlides()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(int, before);
        QFETCH(QString, after);
        QFETCH(int, firstSlot);
        const auto document = showOf("abcde");
        QCOMPARE(SlideOrder::moveSlides(*document, chosen, before).value_or(0), firstSlot);
        QCOMPARE(namesOf(*document), after);
    }

    void insertAndDuplicate_data()
    {
        QTest::addColumn<bool>("duplicate");
        // The new slide goes directly behind this slot, so 0 puts it in front of the show. For a
        // duplicate it is also the slide to copy.
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("newSlot");
        QTest::newRow("insert after the middle") << false << 3 << "abcxde" << 4;
        QTest::newRow("insert in front") << false << 0 << "xabcde" << 1;
        QTest::newRow("insert after the last") << false << 5 << "abcdex" << 6;
        QTest::newRow("insert past the end goes last") << false << 40 << "abcdex" << 6;
        QTest::newRow("duplicate the first") << true << 1 << "aabcde" << 2;
        QTest::newRow("duplicate the last") << true << 5 << "abcdee" << 6;
        // There is nothing to copy in slot 6, so no slot is reported and the count stays at 5.
        QTest::newRow("duplicate an empty slot") << true << 6 << "abcde" << 0;
    }
    void insertAndDuplicate()
    {
        QFETCH(bool, duplicate);
        QFETCH(int, slot);
        QFETCH(QString, after);
        QFETCH(int, newSlot);
        const auto document = showOf("abcde");
        DiaRecord dia;
        dia.PicturePath = QStringLiteral("/b/x.jpg");
        DiaTextRecord caption;
        caption.Text = QStringLiteral("x");
        // The records built above serve the insert rows alone; a duplicate takes picture and
        // caption from its own slot. If it copied only one of them, namesOf would show '?'.
        const auto result = duplicate ? SlideOrder::duplicateSlide(*document, slot)
                                      : SlideOrder::insertSlide(*document, slot, dia, caption);
        QCOMPARE(result.value_or(0), newSlot);
        QCOMPARE(namesOf(*document), after);
        QCOMPARE(int(document->DiaCount), after.size());
    }

    void removeSlides_data()
    {
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QString>("after");
        QTest::newRow("two apart") << QList<int>{2, 4} << "ace";
        QTest::newRow("the first and the last") << QList<int>{5, 1} << "bcd";
        QTest::newRow("every slide") << QList<int>{1, 2, 3, 4, 5} << "";
        QTest::newRow("empty slots ignored") << QList<int>{9, -1} << "abcde";
    }
    void removeSlides()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(QString, after);
        const auto document = showOf("abcde");
        // Slot 6 is empty in a five-slide show. Its effect is read before the removal, as the
        // value the freed slots must have afterwards.
        const QString emptyEffect = document->Dias(6)->Effect;
        // The return value counts the slides really removed: "ace" leaves 3 of 5, so 2, and for
        // {9, -1} it is 0.
        QCOMPARE(SlideOrder::removeSlides(*document, chosen), 5 - int(after.size()));
        QCOMPARE(namesOf(*document), after);
        QCOMPARE(int(document->DiaCount), after.size());
        // The freed slots take the first empty slot's records, as a removal
        // by the editor leaves them.
        for (int i = int(after.size()) + 1; i <= 5; ++i) {
            QVERIFY(!document->isOccupied(i));
            QCOMPARE(document->Dias(i)->Effect, emptyEffect);
            QCOMPARE(document->DiaTexts(i)->Text, QString());
        }
    }

    // The music path is show-wide and lives in slot 1: it stays there
    // whichever slide moves in or out of the first place.
    void musicStaysInSlotOne()
    {
        const auto document = showOf("abc");
        document->Dias(1)->MusicPath = QStringLiteral("/m/lied.ogg");
        // Slide a goes to slot 2 and b takes slot 1, but the path must not travel with a.
        QVERIFY(SlideOrder::moveSlide(*document, 1, 1));
        QCOMPARE(document->Dias(1)->MusicPath, QStringLiteral("/m/lied.ogg"));
        DiaRecord inserted;
        inserted.PicturePath = QStringLiteral("/b/x.jpg");
        // The inserted record has no music path of its own, so copying it whole into slot 1 would
        // lose the show's music.
        QVERIFY(SlideOrder::insertSlide(*document, 0, inserted, {}));
        QCOMPARE(document->Dias(1)->MusicPath, QStringLiteral("/m/lied.ogg"));
        // This removes the slide just inserted; the one that moves up into slot 1 must take over
        // the path.
        QCOMPARE(SlideOrder::removeSlides(*document, {1}), 1);
        QCOMPARE(document->Dias(1)->MusicPath, QStringLiteral("/m/lied.ogg"));
    }

    void fullShowRefusesNewSlides()
    {
        auto document = std::make_unique<Document>();
        // Each slot gets a picture, so there is no empty slot left to take a new slide.
        for (int i = 1; i <= Document::Capacity; ++i)
            document->Dias(i)->PicturePath = QStringLiteral("/b/%1.jpg").arg(i);
        document->DiaCount = qint16(Document::Capacity);
        QVERIFY(!SlideOrder::duplicateSlide(*document, 3));
        QVERIFY(!SlideOrder::insertSlide(*document, 3, *document->Dias(1), *document->DiaTexts(1)));
        QCOMPARE(document->occupiedCount(), Document::Capacity);
        // Moving within a full show works, and removing its last slide
        // empties the last slot although no slot follows it.
        QCOMPARE(SlideOrder::moveSlides(*document, {Document::Capacity}, 1).value_or(0), 1);
        // The last slide's picture carries the number of its old slot, which shows that this slide
        // now leads and the others moved back by one.
        QCOMPARE(document->Dias(1)->PicturePath, QStringLiteral("/b/10000.jpg"));
        QCOMPARE(SlideOrder::removeSlides(*document, {Document::Capacity}), 1);
        QCOMPARE(document->occupiedCount(), Document::Capacity - 1);
        QCOMPARE(document->Dias(Document::Capacity)->PicturePath, QString());
    }
};

// Documents need no window, so a QCoreApplication without a GUI is enough.
QTEST_GUILESS_MAIN(SlideOrderTest)
#include "slide_order_test.moc"
