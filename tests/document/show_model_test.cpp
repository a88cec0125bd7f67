/*
 * Tests the show model across its forms: .dia bytes, the parsed file, the Show value, the
 * document's slots and the session that records edits. Bytes go through the parser into a Show and
 * back through the writer, and what the .dia cannot hold goes through a JSON companion tied to the
 * bytes of that same .dia. Edits take a Show and return a new one with the page to turn to; the
 * session then applies it to its document and keeps the step for undo. The helpers at the top
 * build file bytes, shows and loaded sessions, and no mutable state is shared between tests.
 */
#include "document/show.h"
#include "document/show_companion.h"
#include "document/show_edits.h"
#include "document/show_file.h"
#include "document/show_session.h"
#include "document/slide_motion.h"
#include "document/slide_notes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <cmath>
#include <functional>

namespace {

const QSize screen(1024, 768);

// The input must use bare "\n": a "\r\n" already in it would become "\r\r\n".
QByteArray crlf(const char* lines)
{
    return QByteArray(lines).replace("\n", "\r\n");
}

// A slide record as a show written on Windows holds it.
QByteArray record(const char* path, const char* name, const char* effect = "Kein",
                  const char* font = "Arial")
{
    // The path comes first and the name last, while effect and font are filled in between, so the
    // placeholders do not appear in argument order. All four are replaced in one call, so a "%2"
    // inside a path stays as it is. Going through Latin-1 both ways keeps each byte, such as \xfc,
    // a single byte.
    return crlf(QStringLiteral("\"%1\"\n12.5\n-3\n\"&H00FF00&\"\n320\n240\n100\n3000\n\"%3\"\n"
                               "\"Am Meer\"\n14\n\"16777215\"\n\"Unten\"\n\"%4\"\n14\n\"-1\"\n"
                               "\"0\"\n\"Wahr\"\n\"%2\"\n")
                    .arg(QString::fromLatin1(path), QString::fromLatin1(name),
                         QString::fromLatin1(effect), QString::fromLatin1(font))
                    .toLatin1()
                    .constData());
}

// Gives each slide its path as caption text, and as name the part after the last slash, so
// "/b/1.jpg" is named "1.jpg". The counter is set to the number of slides, as the edits are
// expected to keep it.
Show showOfPaths(const QStringList& paths, const QString& music = QStringLiteral("C:\\Musik"))
{
    QList<Slide> slides;
    for (const QString& path : paths) {
        DiaRecord dia;
        dia.PicturePath = path;
        dia.PictureName = path.section(u'/', -1);
        dia.Duration = 3000;
        dia.Effect = QStringLiteral("Kein");
        DiaTextRecord caption;
        caption.Text = path;
        slides.append(Slide(dia, caption));
    }
    Show show;
    show.setSlides(slides);
    show.setCounter(qint16(slides.size()));
    show.setMusicPath(music);
    show.setScreen(screen);
    return show;
}

QStringList pathsOf(const Show& show)
{
    QStringList paths;
    for (const Slide& slide : show.slides())
        paths.append(slide.picturePath());
    return paths;
}

// A session holding `show`, with a fresh history.
void load(ShowSession& session, const Show& show)
{
    // The document is filled behind the session's back, so the session has to be told afterwards.
    // The modified flag is cleared last, which makes the loaded show the saved state that undo can
    // return to.
    session.setScreen(screen);
    putShowIntoDocument(session.document(), show);
    session.notifyShowReplaced();
    session.setModified(false);
}

} // namespace

class ShowModelTest : public QObject
{
    Q_OBJECT

private slots:
    // Show files as Windows writes them go through reader, Show and writer
    // to the same bytes.
    void diaThroughShowIsByteEqual_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray header = crlf("1024\n768\n\"C:\\Musik\\Sommer.mp3\"\n");
        QTest::newRow("one Windows slide")
            << header + record("C:\\Bilder\\Strand.jpg", "Strand.jpg");
        // Effect words and fonts must survive exactly as written, even an empty effect, instead of
        // being replaced by a known one.
        QTest::newRow("foreign effect words and fonts")
            << header + record("C:\\a.jpg", "a.jpg", "Spirale links", "Comic Sans MS") +
                   record("D:\\b.bmp", "b.bmp", "", "MS Sans Serif");
        // The bytes spell "München" with one byte for each letter; the umlaut must not come back
        // as two bytes of UTF-8 or as a question mark.
        QTest::newRow("Windows-1252 umlauts")
            << header + record("C:\\Bilder\\M\xfc\x6e\x63hen.jpg", "M\xfc\x6e\x63hen.jpg");
        // A header with no records is a valid show of no slides, not a parse failure.
        QTest::newRow("no music, empty show") << crlf("800\n600\n\"\"\n");
        // The spelling of a number has to survive, not just its value. 9999999 and 0.0001 stay
        // plain, while 1.234568E+07 and 1E-05 keep their exponent, so the writer must change
        // notation at the same points.
        QTest::newRow("odd numbers") << crlf("1024\n768\n\"\"\n\"/x.jpg\"\n1.234568E+07\n-0.125\n"
                                             "\"0\"\n66.66666\n1E-05\n0.0001\n1E+20\n\"Kein\"\n"
                                             "\"\"\n9999999\n\"0\"\n\"Keine\"\n\"Arial\"\n"
                                             "9999999\n\"0\"\n\"0\"\n\"0\"\n\"x.jpg\"\n");
    }
    void diaThroughShowIsByteEqual()
    {
        QFETCH(QByteArray, bytes);
        const auto content = parseShowFile(bytes);
        QVERIFY(content);
        // Opening the show on the very screen size named in the file makes the scale 1. With
        // another size the positions would be rescaled and the bytes could not match.
        const Show show =
            showFromFile(*content, QSize(int(content->screenWidth), int(content->screenHeight)));
        QCOMPARE(showFileBytes(show), bytes);
        // The document's slots give the same bytes.
        Document document;
        applyShowFile(document, *content, show.screen());
        QVERIFY(showOfDocument(document, show.screen()) == show);
    }

    // The reader rescales to the screen the show is opened on.
    void readerRescales()
    {
        // Both sides double, from 1024 to 2048 and from 768 to 1536, so Left 12.5 becomes 25,
        // width 320 becomes 640 and font size 14 becomes 28.
        const auto content =
            parseShowFile(crlf("1024\n768\n\"\"\n") + record("C:\\a.jpg", "a.jpg"));
        QVERIFY(content);
        const Show show = showFromFile(*content, QSize(2048, 1536));
        QCOMPARE(show.count(), 1);
        QCOMPARE(show.slide(1)->dia().Left, 25.0f);
        QCOMPARE(show.slide(1)->dia().Width, 640.0f);
        QCOMPARE(show.slide(1)->caption().FontSize, 28.0f);
        QCOMPARE(show.screen(), QSize(2048, 1536));
    }

    // What the .dia cannot hold comes back through the companion; a show
    // without such data has none.
    void companionRoundTrip()
    {
        Show show = showOfPaths({"/b/1.jpg", "/b/2.jpg", "/b/3.jpg"});
        // An empty result means that no companion is needed, which is how a plain show stays a
        // single file.
        QVERIFY(ShowCompanion::bytes(show, showFileBytes(show)).isEmpty());

        Slide second = *show.slide(2);
        second.setExtra(QStringLiteral("notes"), QStringLiteral("Hier erzählen: Ankunft"));
        // One extra of each sort: a JSON value under a key, and a field of the slide record that
        // the .dia has no line for.
        second.editDia().ExtraPictures.append({"/b/logo.png", "logo.png", 1, 2, 30, 40, 100, 0, 0});
        show.setSlide(2, second);
        const QByteArray dia = showFileBytes(show);
        // The added data must not leak into the .dia, so its bytes equal those of the same show
        // without it.
        QCOMPARE(dia, showFileBytes(showOfPaths({"/b/1.jpg", "/b/2.jpg", "/b/3.jpg"})));
        const QByteArray companion = ShowCompanion::bytes(show, dia);
        QVERIFY(!companion.isEmpty());
        const QJsonObject root = QJsonDocument::fromJson(companion).object();
        QCOMPARE(root.value("version").toInt(), ShowCompanion::Version);
        // The companion records the size of the .dia it was made for, so it must be built from the
        // same bytes that are saved.
        QCOMPARE(root.value("dia").toObject().value("size").toInt(), dia.size());

        const Show read = showFromFile(*parseShowFile(dia), screen);
        const auto reading = ShowCompanion::apply(read, ShowCompanion::identityOf(dia), companion);
        QVERIFY(reading);
        // The identity comes from the same bytes the companion was written with, so slides are
        // matched directly and the fallback by picture path is not used.
        QVERIFY(!reading->matchedByPath);
        QCOMPARE(reading->dropped, 0);
        QVERIFY(reading->show == show);
        QVERIFY(ShowCompanion::matchingNotice(*reading).isEmpty());
    }

    void easing_data()
    {
        QTest::addColumn<int>("easing");
        QTest::addColumn<double>("share");
        QTest::addColumn<double>("expected");
        const int linear = int(SlideMotion::Easing::Linear);
        // The columns hold plain ints, so the enum values are cast here and cast back in the test.
        const int inOut = int(SlideMotion::Easing::InOut);
        QTest::newRow("linear start") << linear << 0.0 << 0.0;
        QTest::newRow("linear quarter") << linear << 0.25 << 0.25;
        QTest::newRow("linear end") << linear << 1.0 << 1.0;
        QTest::newRow("inOut start") << inOut << 0.0 << 0.0;
        // The expected value equals 3 · 0.25² − 2 · 0.25³ = 0.1875 − 0.03125 = 0.15625, which lies
        // below the linear 0.25.
        QTest::newRow("inOut quarter is slower") << inOut << 0.25 << 0.15625;
        QTest::newRow("inOut middle") << inOut << 0.5 << 0.5;
        QTest::newRow("inOut end") << inOut << 1.0 << 1.0;
        // Shares outside 0 to 1 are held at the nearer end, and a NaN, which compares false with
        // both ends, must still give a usable 0.
        QTest::newRow("before the start") << inOut << -0.5 << 0.0;
        QTest::newRow("past the end") << linear << 7.0 << 1.0;
        QTest::newRow("not a number") << linear << std::nan("") << 0.0;
    }
    void easing()
    {
        QFETCH(int, easing);
        QFETCH(double, share);
        QFETCH(double, expected);
        QCOMPARE(eased(SlideMotion::Easing(easing), share), expected);
    }

    // Motion lives in the companion: the .dia stays the same bytes, the
    // frames come back, a still slide needs no companion, and frames that
    // cannot be read leave the slide still.
    void motionRoundTrip()
    {
        const Show plain = showOfPaths({"/b/1.jpg", "/b/2.jpg"});
        Show show = plain;
        Slide first = *show.slide(1);
        SlideMotion motion;
        motion.mode = SlideMotion::Mode::Custom;
        motion.easing = SlideMotion::Easing::Linear;
        motion.start = QRectF(0, 0, 1, 1);
        motion.end = QRectF(0.25, 0.1, 0.5, 0.5);
        setMotion(first, motion);
        show.setSlide(1, first);
        QCOMPARE(motionOf(*show.slide(1)), motion);
        // With linear easing the frame at 0.5 is the mean of both rectangles: x (0 + 0.25) / 2 =
        // 0.125, y 0.05, and width and height (1 + 0.5) / 2 = 0.75.
        QCOMPARE(motion.frameAt(0.5), QRectF(0.125, 0.05, 0.75, 0.75));
        QVERIFY(!motionOf(*show.slide(2)).moves());

        const QByteArray dia = showFileBytes(show);
        QCOMPARE(dia, showFileBytes(plain));
        const auto reading =
            ShowCompanion::apply(showFromFile(*parseShowFile(dia), screen),
                                 ShowCompanion::identityOf(dia), ShowCompanion::bytes(show, dia));
        QVERIFY(reading);
        QCOMPARE(motionOf(*reading->show.slide(1)), motion);

        // A default motion clears the stored data instead of storing a still one, otherwise a
        // slide set back to still would go on asking for a companion. This works on the copy, so
        // the show above keeps its motion.
        setMotion(first, SlideMotion());
        QVERIFY(!first.needsCompanion());

        // The start frame has three numbers instead of four and there is no end frame.
        first.setExtra(QStringLiteral("motion"),
                       QJsonObject{{"mode", "custom"}, {"start", QJsonArray{0, 0, 1}}});
        QVERIFY(!motionOf(first).moves());
        // Here both frames have four numbers, but the end has a width of -1, so the count alone is
        // not enough to accept a frame.
        first.setExtra(QStringLiteral("motion"), QJsonObject{{"mode", "custom"},
                                                             {"start", QJsonArray{0, 0, 1, 1}},
                                                             {"end", QJsonArray{0, 0, -1, 1}}});
        QVERIFY(!motionOf(first).moves());
        // Automatic motion without frames yet: they are chosen when it plays.
        first.setExtra(QStringLiteral("motion"), QJsonObject{{"mode", "auto"}});
        QCOMPARE(motionOf(first).mode, SlideMotion::Mode::Automatic);
    }

    // Notes travel in the companion exactly as typed, whatever they hold;
    // the .dia stays the same bytes, and notes of blanks only are none.
    void notesRoundTrip_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("several lines") << QStringLiteral("Begrüßung\n\n– Oma zeigen\n")
                                       << QStringLiteral("Begrüßung\n\n– Oma zeigen\n");
        // Letters outside the code page, a character that takes two UTF-16 units, and the quote
        // and backslash that JSON has to escape. The CR LF must not be turned into a bare LF.
        QTest::newRow("beyond Windows-1252, quotes, CR LF")
            << QStringLiteral("\u05E9\u05DC\u05D5\u05DD \"\\\"\r\n\U0001F600")
            << QStringLiteral("\u05E9\u05DC\u05D5\u05DD \"\\\"\r\n\U0001F600");
        // An empty readBack also tells the test that no companion may be written.
        QTest::newRow("blanks only are no notes") << QStringLiteral(" \n\t ") << QString();
    }

    void notesRoundTrip()
    {
        QFETCH(QString, notes);
        QFETCH(QString, readBack);
        const Show plain = showOfPaths({"/b/1.jpg", "/b/2.jpg"});
        Show show = plain;
        Slide second = *show.slide(2);
        setNotes(second, notes);
        show.setSlide(2, second);
        QCOMPARE(show.needsCompanion(), !readBack.isEmpty());

        const QByteArray dia = showFileBytes(show);
        QCOMPARE(dia, showFileBytes(plain));
        const QByteArray companion = ShowCompanion::bytes(show, dia);
        QCOMPARE(companion.isEmpty(), readBack.isEmpty());
        // For notes of blanks there is no companion to apply, so the round trip ends here.
        if (companion.isEmpty())
            return;
        const auto reading = ShowCompanion::apply(showFromFile(*parseShowFile(dia), screen),
                                                  ShowCompanion::identityOf(dia), companion);
        QVERIFY(reading);
        QCOMPARE(notesOf(*reading->show.slide(2)), readBack);
        QCOMPARE(notesOf(*reading->show.slide(1)), QString());
        QCOMPARE(reading->show, show);

        // Taking the notes away again leaves nothing for the companion.
        setNotes(second, QString());
        QVERIFY(!second.needsCompanion());
        // Equality with the untouched slide shows that no empty entry is left under the notes key.
        QVERIFY(second == *plain.slide(2));
    }

    // A .dia changed elsewhere: the data follows its picture, what finds
    // none is dropped, and the notice says so.
    void companionOfAChangedDia()
    {
        Show show = showOfPaths({"/b/1.jpg", "/b/2.jpg", "/b/3.jpg"});
        for (int page : {2, 3}) {
            Slide slide = *show.slide(page);
            slide.setExtra(QStringLiteral("notes"), QStringLiteral("Notiz %1").arg(page));
            show.setSlide(page, slide);
        }
        const QByteArray companion = ShowCompanion::bytes(show, showFileBytes(show));
        // On Windows: slide 3 moved to the front, slide 2 removed.
        const Show changed = showOfPaths({"/b/3.jpg", "/b/1.jpg"});
        // The identity is that of the changed bytes and no longer fits the companion, so the data
        // is matched by picture path. "Notiz 3" follows /b/3.jpg to slide 1, while "Notiz 2" finds
        // no /b/2.jpg and counts as the one dropped.
        const auto reading = ShowCompanion::apply(
            changed, ShowCompanion::identityOf(showFileBytes(changed)), companion);
        QVERIFY(reading);
        QVERIFY(reading->matchedByPath);
        QCOMPARE(reading->dropped, 1);
        QCOMPARE(reading->show.slide(1)->extra("notes").toString(), QStringLiteral("Notiz 3"));
        // Slide 2 now shows /b/1.jpg, which had no notes. Matching by position would have given it
        // the notes of the old slide 2.
        QVERIFY(reading->show.slide(2)->extra("notes").isUndefined());
        QVERIFY(ShowCompanion::matchingNotice(*reading).contains(u'1'));
    }

    void unreadableCompanion_data()
    {
        QTest::addColumn<QByteArray>("companion");
        QTest::newRow("not JSON") << QByteArray("{\"format\": kaputt");
        // Valid JSON, but the root is not an object.
        QTest::newRow("an array") << QByteArray("[1, 2]");
        QTest::newRow("another format") << QByteArray(R"({"format": "x", "version": 1})");
        // The format name is the right one, so it is the version that must cause the refusal: data
        // from a newer version is not read in part.
        QTest::newRow("a newer version")
            << QByteArray(R"({"format": "kormel-show-companion", "version": 99, "slides": []})");
    }
    void unreadableCompanion()
    {
        QFETCH(QByteArray, companion);
        const Show show = showOfPaths({"/b/1.jpg"});
        // The identity passed in belongs to this very show, so the refusal has to come from the
        // companion's content.
        QVERIFY(
            !ShowCompanion::apply(show, ShowCompanion::identityOf(showFileBytes(show)), companion));
    }

    // Every edit through the session, against the show it should give; undo
    // gives back the show before, redo the edited one.
    void editsWithUndoAndRedo_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("expected");
        // The page the edit asks to turn to afterwards, counted from 1 in the new show.
        QTest::addColumn<int>("page");
        QTest::newRow("move earlier") << "moveEarlier" << QStringList{"/2", "/1", "/3", "/4"} << 1;
        QTest::newRow("move later") << "moveLater" << QStringList{"/1", "/3", "/2", "/4"} << 3;
        // The test passes {3, 1, 3} and the target 99: the repeated 3 counts once, the slides keep
        // their show order, and the target is held at the end. /2 and /4 close up, /1 and /3
        // follow, and the page is 3, where the first moved slide lands.
        QTest::newRow("move two to the end")
            << "moveTwo" << QStringList{"/2", "/4", "/1", "/3"} << 3;
        QTest::newRow("insert after 2")
            << "insert" << QStringList{"/1", "/2", "/n", "/3", "/4"} << 3;
        QTest::newRow("insert first")
            << "insertFirst" << QStringList{"/n", "/1", "/2", "/3", "/4"} << 1;
        QTest::newRow("duplicate 4")
            << "duplicate" << QStringList{"/1", "/2", "/3", "/4", "/4"} << 5;
        // The test passes {1, 3, 7} with 4 as the page: slide 7 does not exist and is ignored, and
        // the page comes back as 2, where /4 now stands.
        QTest::newRow("remove 1 and 3") << "remove" << QStringList{"/2", "/4"} << 2;
        QTest::newRow("remove slide 1") << "removeFirst" << QStringList{"/2", "/3", "/4"} << 1;
        QTest::newRow("replace 3") << "replace" << QStringList{"/1", "/2", "/n", "/4"} << 3;
        // The page is that of the first appended slide, 5, not of the last one.
        QTest::newRow("append two")
            << "append" << QStringList{"/1", "/2", "/3", "/4", "/n", "/1"} << 5;
        QTest::newRow("apply to all") << "all" << QStringList{"/1", "/2", "/3", "/4"} << 1;
        QTest::newRow("fit to music") << "fit" << QStringList{"/1", "/2", "/3", "/4"} << 1;
    }
    void editsWithUndoAndRedo()
    {
        QFETCH(QString, edit);
        QFETCH(QStringList, expected);
        QFETCH(int, page);
        ShowSession session;
        const Show original = showOfPaths({"/1", "/2", "/3", "/4"});
        load(session, original);
        // A copy of slide 1 that differs in its path alone; editing it leaves the original show
        // untouched, which the undo checks rely on.
        Slide fresh = *original.slide(1);
        fresh.editDia().PicturePath = QStringLiteral("/n");

        std::optional<ShowEdits::Edited> edited;
        if (edit == "moveEarlier")
            edited = ShowEdits::moveSlide(session.show(), 2, -1);
        else if (edit == "moveLater")
            edited = ShowEdits::moveSlide(session.show(), 2, +1);
        else if (edit == "moveTwo")
            edited = ShowEdits::moveSlides(session.show(), {3, 1, 3}, 99);
        else if (edit == "insert")
            edited = ShowEdits::insertSlide(session.show(), 2, fresh);
        else if (edit == "insertFirst")
            edited = ShowEdits::insertSlide(session.show(), 0, fresh);
        else if (edit == "duplicate")
            edited = ShowEdits::duplicateSlide(session.show(), 4);
        else if (edit == "remove")
            edited = ShowEdits::removeSlides(session.show(), {1, 3, 7}, 4);
        else if (edit == "removeFirst")
            edited = ShowEdits::removeSlides(session.show(), {1});
        else if (edit == "replace")
            edited = ShowEdits::replaceSlide(session.show(), 3, fresh);
        else if (edit == "append")
            edited = ShowEdits::appendSlides(session.show(), {fresh, *original.slide(1)});
        else if (edit == "all")
            edited = ShowEdits::Edited{ShowEdits::applyToAll(session.show(),
                                                             [](Slide& s) {
                                                                 s.editDia().BackColor =
                                                                     QStringLiteral("255");
                                                             }),
                                       1};
        else if (edit == "fit")
            edited = ShowEdits::Edited{ShowEdits::fitTimesToMusic(session.show(), 10001), 1};
        QVERIFY(edited);
        QCOMPARE(pathsOf(edited->show), expected);
        QCOMPARE(edited->page, page);
        // The counter is kept apart from the slide list, so an edit that forgets to adjust it
        // would be caught here.
        QCOMPARE(edited->show.counter(), qint16(expected.size()));
        // The music belongs to the show, whichever slide goes.
        QCOMPARE(edited->show.musicPath(), QStringLiteral("C:\\Musik"));
        if (edit == "all")
            for (const Slide& slide : edited->show.slides())
                QCOMPARE(slide.dia().BackColor, QStringLiteral("255"));
        if (edit == "fit")
            QCOMPARE(edited->show.slide(1)->dia().Duration, 2501.0f);

        QVERIFY(session.apply(QStringLiteral("Schritt"), edited->show));
        QVERIFY(session.isModified());
        const QByteArray changedBytes = showFileBytes(session.document(), screen);
        // The session writes the Show into the document's slots, so both ways of saving must give
        // the same bytes.
        QCOMPARE(changedBytes, showFileBytes(edited->show));
        QVERIFY(session.undo());
        QVERIFY(session.show() == original);
        QCOMPARE(showFileBytes(session.document(), screen), showFileBytes(original));
        // Undo has returned to the state that load() marked as saved, so the show counts as
        // unmodified again.
        QVERIFY(!session.isModified());
        QVERIFY(session.redo());
        QVERIFY(session.show() == edited->show);
        QCOMPARE(showFileBytes(session.document(), screen), changedBytes);
    }

    // A change that leaves the show as it was is no step: a click on an
    // empty page, an edit to the same value.
    void noStepForNoChange()
    {
        ShowSession session;
        load(session, showOfPaths({"/1", "/2"}));
        QVERIFY(!session.apply(QStringLiteral("Nichts"), session.show()));
        // The empty slot behind the show is no part of it.
        session.change(QStringLiteral("Bild platzieren"), [&] {
            session.document().Dias(3)->Left = 40;
            return true;
        });
        session.change(QStringLiteral("Bild platzieren"), [&] {
            session.document().Dias(1)->Left = session.document().Dias(1)->Left;
            return true;
        });
        QVERIFY(!session.history().canUndo());
        QVERIFY(!session.isModified());
    }

    // Replacing needs a slide there; appending stops where the show is full.
    void replaceAndAppendAtTheEdges()
    {
        const Show two = showOfPaths({"/1", "/2"});
        // The slide is copied out of a temporary show that is gone after this statement, so a
        // pointer or reference to it would dangle.
        const Slide fresh = *showOfPaths({"/n"}).slide(1);
        // Pages run from 1 to 2 here, so 0 and 3 are the nearest ones outside. They give an empty
        // result instead of being moved to the nearest slide.
        QVERIFY(!ShowEdits::replaceSlide(two, 0, fresh));
        QVERIFY(!ShowEdits::replaceSlide(two, 3, fresh));
        QVERIFY(!ShowEdits::appendSlides(two, {}));

        QStringList paths;
        // The loop stops one short of Capacity, which leaves a single free place for the three
        // slides appended below. One is taken and the other two are left out, without refusing the
        // whole edit.
        for (int i = 1; i < Show::Capacity; ++i)
            paths << QStringLiteral("/%1").arg(i);
        const Show almostFull = showOfPaths(paths);
        const auto filled = ShowEdits::appendSlides(almostFull, {fresh, fresh, fresh});
        QVERIFY(filled);
        QCOMPARE(filled->show.count(), int(Show::Capacity));
        QCOMPARE(filled->show.counter(), qint16(Show::Capacity));
        QCOMPARE(filled->page, int(Show::Capacity));
        // With no place left nothing can be added, so the result is empty and not an unchanged
        // show.
        QVERIFY(!ShowEdits::appendSlides(filled->show, {fresh}));
    }

    // Removing slide 1 keeps the show's music in what a save writes.
    void removingSlideOneKeepsTheMusic()
    {
        ShowSession session;
        load(session, showOfPaths({"/1", "/2", "/3"}, QStringLiteral("/musik/lied.ogg")));
        // Removes the slide through the document itself, not through the edit functions, because
        // the document holds the music path in the record of its first slide and could lose it
        // along with that slide.
        QCOMPARE(session.document().removeSlide(1), RemoveSlideOutcome::Removed);
        const auto read = parseShowFile(showFileBytes(session.document(), screen));
        QVERIFY(read);
        QCOMPARE(read->musicPath, QStringLiteral("/musik/lied.ogg"));
        QCOMPARE(read->records.size(), size_t(2));
    }

    // Undoing an added last slide turns to the slide that is now last.
    void undoOfAnAddedSlideTurnsToTheShow()
    {
        ShowSession session;
        load(session, showOfPaths({"/1", "/2", "/3"}));
        // Direct changes to the document go between beginChange and endChange, which make them one
        // step. The session is told about the new slide before turnTo(4), since page 4 exists only
        // once the count has grown.
        session.beginChange(QStringLiteral("Dia hinzufügen"));
        session.document().DiaCount += 1;
        session.document().Dias(4)->PicturePath = QStringLiteral("/4");
        session.notifySlidesChanged();
        session.turnTo(4);
        session.endChange(4);
        QVERIFY(session.undo());
        // Page 4 is gone after the undo, so the session must not stay on it; redo brings back the
        // slide and turns to it again.
        QCOMPARE(session.pageText(), QStringLiteral("3"));
        QVERIFY(session.redo());
        QCOMPARE(session.pageText(), QStringLiteral("4"));
    }

    // Saved in the middle of more than 100 steps, the show counts as
    // unmodified exactly at the saved step, after the oldest were dropped.
    void historyBoundKeepsTheSavedStep()
    {
        ShowSession session;
        load(session, showOfPaths({"/1"}));
        // Works on a copy of the show and applies it as one step that sets Left to i. A failing
        // QVERIFY in here leaves the lambda only, so the loop around it goes on.
        const auto step = [&](int i) {
            Show next = session.show();
            Slide slide = *next.slide(1);
            slide.editDia().Left = float(i);
            next.setSlide(1, slide);
            QVERIFY(session.apply(QString::number(i), next));
        };
        for (int i = 1; i <= 60; ++i)
            step(i);
        session.setModified(false); // saved at step 60
        for (int i = 61; i <= 140; ++i)
            step(i);
        // 140 steps were made, so this holds as long as Depth is at most 140. The extra undo
        // further down needs Depth to be at least 81; keep it within that range when changing it.
        QCOMPARE(session.history().undoCount(), ShowHistory::Depth);
        // Undoing 80 steps from step 140 arrives at step 60, the saved one. The flag must turn off
        // exactly there, although dropping the oldest steps has shifted the positions in the
        // history.
        for (int undone = 1; undone <= 80; ++undone) {
            QVERIFY(session.undo());
            QCOMPARE(session.isModified(), undone != 80);
        }
        QCOMPARE(session.document().Dias(1)->Left, 60.0f);
        // One step before the saved one the show counts as modified again, and redo brings it back
        // to the saved state.
        QVERIFY(session.undo());
        QVERIFY(session.isModified());
        QVERIFY(session.redo());
        QVERIFY(!session.isModified());
    }

    // A 10000-slide show: a step that changes one slide costs little (the
    // rest is shared), and steps that change every slide stay within the
    // history's memory bound.
    void undoMemoryOfALargeShow()
    {
        QStringList paths;
        for (int i = 1; i <= Show::Capacity; ++i)
            paths.append(QStringLiteral("/bilder/urlaub/IMG_%1.JPG").arg(i));
        ShowSession session;
        load(session, showOfPaths(paths));
        for (int i = 1; i <= 20; ++i) {
            Show next = session.show();
            Slide slide = *next.slide(i);
            slide.editCaption().Text = QStringLiteral("neu %1").arg(i);
            next.setSlide(i, slide);
            QVERIFY(session.apply(QStringLiteral("Text"), next));
        }
        // Two lists of 10000 shared slides and one changed slide a step.
        QVERIFY(session.history().memoryBytes() <
                20 * 3 * Show::Capacity * qsizetype(sizeof(void*)));
        // Each round gives every slide a new time, from 1001 upwards, so neighbouring steps cannot
        // share slides. The bound is checked after every step, because it must hold during the run
        // and not just at its end.
        for (int i = 1; i <= ShowHistory::Depth; ++i) {
            const Show next = ShowEdits::applyToAll(
                session.show(), [i](Slide& s) { s.editDia().Duration = float(1000 + i); });
            QVERIFY(session.apply(QStringLiteral("Dauer"), next));
            QVERIFY(session.history().memoryBytes() <= ShowHistory::MemoryBound);
        }
        // More than Depth steps were pushed, so a count below Depth shows that the memory bound,
        // not the step limit, dropped the older ones.
        QVERIFY(session.history().undoCount() < ShowHistory::Depth);
        // The newest steps must be the ones that survive: one undo gives the time set by the round
        // before the last, checked on the last slide of the show.
        QVERIFY(session.undo());
        QCOMPARE(session.document().Dias(Show::Capacity)->Duration,
                 float(1000 + ShowHistory::Depth - 1));
    }
};

QTEST_GUILESS_MAIN(ShowModelTest)
#include "show_model_test.moc"
