/*
 * Checks that a slide show held in a Document survives being written to bytes and read back, and
 * pins the exact form of those bytes. Most tests fill slots or build raw items, pass them through
 * showFileBytes() or through parseShowFile() and applyShowFile(), and then compare slots or bytes;
 * a few drive ShowFileWriter directly or read real paths with readShowFile(). The helpers carry
 * the layout: three header items, then nineteen items for each slide. Slots are prepared with
 * initialiseSlots() before use and count from 1. Parsing alone changes no document;
 * applyShowFile() fills the slots and may rescale them to the screen it is given.
 */
#include "document/conversions.h"
#include "document/document.h"
#include "document/show_file.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The same size as in `header`, so a show applied with it keeps its positions and sizes. Tests
// that want rescaling pass another screen.
const QSize windowsScreen(1024, 768);

// A slide with every stored field set, different for each index.
void fillSlide(Document& document, int slot, const QString& caption = QString())
{
    DiaRecord& dia = *document.Dias(slot);
    DiaTextRecord& text = *document.DiaTexts(slot);
    dia.PicturePath = QStringLiteral("/bilder/bild%1.jpg").arg(slot);
    dia.PictureName = QStringLiteral("bild%1.jpg").arg(slot);
    dia.Left = 10.5f * float(slot);
    dia.Top = 3.25f * float(slot);
    dia.BackColor = QString::number(1000 + slot);
    dia.Width = 320 + float(slot);
    dia.Height = 240 - float(slot);
    dia.Scale = 100 - float(slot);
    dia.Duration = 3000 + float(slot);
    dia.Effect = QStringLiteral("Kein");
    text.Text = caption.isNull() ? QStringLiteral("Bild %1").arg(slot) : caption;
    text.FontName = QStringLiteral("Arial");
    text.FontSize = 8.25f + float(slot);
    text.ForeColor = QString::number(16777215 - slot);
    text.Alignment = QStringLiteral("Unten");
    text.FontBold = QStringLiteral("True");
    text.FontItalic = QStringLiteral("0");
    text.FontUnderline = QStringLiteral("0");
}

// Stored fields only: PictureHeight, PictureWidth and MusicPath of other
// slots are not in the file.
void compareStoredFields(const Document& actual, const Document& expected, int slot)
{
    const DiaRecord& a = *actual.Dias(slot);
    const DiaRecord& e = *expected.Dias(slot);
    QCOMPARE(a.PicturePath, e.PicturePath);
    QCOMPARE(a.PictureName, e.PictureName);
    QCOMPARE(a.Left, e.Left);
    QCOMPARE(a.Top, e.Top);
    QCOMPARE(a.BackColor, e.BackColor);
    QCOMPARE(a.Width, e.Width);
    QCOMPARE(a.Height, e.Height);
    QCOMPARE(a.Scale, e.Scale);
    QCOMPARE(a.Duration, e.Duration);
    QCOMPARE(a.Effect, e.Effect);
    const DiaTextRecord& at = *actual.DiaTexts(slot);
    const DiaTextRecord& et = *expected.DiaTexts(slot);
    QCOMPARE(at.Text, et.Text);
    QCOMPARE(at.FontName, et.FontName);
    QCOMPARE(at.FontSize, et.FontSize);
    QCOMPARE(at.ForeColor, et.ForeColor);
    QCOMPARE(at.Alignment, et.Alignment);
    QCOMPARE(at.FontBold, et.FontBold);
    QCOMPARE(at.FontItalic, et.FontItalic);
    QCOMPARE(at.FontUnderline, et.FontUnderline);
}

// Opens bytes the way the editor does, into a document as it stands after
// the program started.
std::unique_ptr<Document> opened(const QByteArray& bytes, QSize screen = windowsScreen)
{
    auto document = std::make_unique<Document>();
    document->initialiseSlots();
    const auto content = parseShowFile(bytes);
    if (content)
        applyShowFile(*document, *content, screen);
    return document;
}

// Each item gets the line end, the last one too. Items are encoded as UTF-8, so text in
// Windows-1252 bytes cannot go through here; tests that need such bytes join them in by hand.
// Quotes are not added either: an item that should be quoted brings its own.
QByteArray lines(const QStringList& items, const char* lineEnd = "\r\n")
{
    QByteArray bytes;
    for (const QString& item : items)
        bytes += item.toUtf8() + lineEnd;
    return bytes;
}

// One record whose caption is given and whose other items are ordinary.
QStringList recordItems(const QString& picture, const QString& left = QStringLiteral("100"),
                        const QString& fontSize = QStringLiteral("14"),
                        const QString& secondFontSize = QStringLiteral("14"))
{
    return {picture,
            left,
            QStringLiteral("50"),
            QStringLiteral("\"0\""),
            QStringLiteral("320"),
            QStringLiteral("240"),
            QStringLiteral("100"),
            QStringLiteral("3000"),
            QStringLiteral("\"Kein\""),
            QStringLiteral("\"Am See\""),
            fontSize,
            QStringLiteral("\"16777215\""),
            QStringLiteral("\"Unten\""),
            QStringLiteral("\"Arial\""),
            secondFontSize,
            QStringLiteral("\"0\""),
            QStringLiteral("\"0\""),
            QStringLiteral("\"0\""),
            QStringLiteral("\"see.jpg\"")};
}

// Width, height and the music path of slot 1, in this order. The sizes are bare numbers and the
// path is a quoted text, here empty.
const QStringList header{QStringLiteral("1024"), QStringLiteral("768"), QStringLiteral("\"\"")};

// A real picture in memory, for the tests that must refuse a file which is no show. The buffer has
// to be open for writing before save() can fill it.
QByteArray bmpBytes()
{
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return buffer.data();
}

// Every text the file holds, in the order written: MusicPath of slot 1, then
// the texts of each slide.
QStringList storedTexts(const Document& document)
{
    QStringList texts{document.Dias(1)->MusicPath};
    for (int i = 1; i <= Document::Capacity && document.isOccupied(i); ++i) {
        const DiaRecord& dia = *document.Dias(i);
        const DiaTextRecord& caption = *document.DiaTexts(i);
        texts << dia.PicturePath << dia.BackColor << dia.Effect << caption.Text << caption.ForeColor
              << caption.Alignment << caption.FontName << caption.FontBold << caption.FontItalic
              << caption.FontUnderline << dia.PictureName;
    }
    return texts;
}

// A text of random pieces, mostly plain ones. The others are characters
// whose bytes in one encoding look like another's: letters that lead a UTF-8
// sequence in Windows-1252 (ß, Ü, Â, à) and the signs that then follow (…,
// “, «, no-break space), pairs of them that form valid UTF-8, the undefined
// Windows-1252 bytes, and scripts that need UTF-8. Only the first `kinds`
// groups are used, so that shows of each encoding come up.
QString randomText(QRandomGenerator& random, int kinds)
{
    static const QStringList groups[] = {
        {QStringLiteral("a"), QStringLiteral("Z"), QStringLiteral("7"), QStringLiteral(" "),
         QStringLiteral(","), QStringLiteral("\r\n"), QStringLiteral("\t"), QStringLiteral("\\"),
         QStringLiteral("\""), QString(QChar(0))},
        {QStringLiteral("ä"),      QStringLiteral("ß"),       QStringLiteral("Ü"),
         QStringLiteral("Â"),      QStringLiteral("à"),       QStringLiteral("é"),
         QStringLiteral("\u00A0"), QStringLiteral("«"),       QStringLiteral("…"),
         QStringLiteral("“"),      QStringLiteral("€"),       QStringLiteral("™"),
         QStringLiteral("\u0081"), QStringLiteral("\u009D"),  QStringLiteral("Ä…"),
         QStringLiteral("Ã¤"),     QStringLiteral("ß…"),      QStringLiteral("Ü“"),
         QStringLiteral("Â€"),     QStringLiteral("à\u00A0«")},
        {QStringLiteral("Ł"), QStringLiteral("Ω"), QStringLiteral("Ж"), QStringLiteral("東"),
         QStringLiteral("😀"), QStringLiteral("\uFFFD")},
        {QStringLiteral("ש"), QStringLiteral("ع"), QStringLiteral("\u07C5")},
    };
    QString text;
    const int count = random.bounded(4);
    for (int i = 0; i < count; ++i) {
        // One piece in eight from the other groups, so that a show holds a
        // few of them.
        const QStringList& group = groups[random.bounded(8) == 0 ? random.bounded(kinds) : 0];
        text += group[random.bounded(int(group.size()))];
    }
    return text;
}

// What the file can hold of a text: a double quote becomes a single one, a
// NUL is dropped.
QString heldText(QString text)
{
    return text.replace(u'"', u'\'').remove(QChar(0));
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test itself: it fills the table for the slot of the same name, which then runs once for
// each row. Every test builds its own documents, so none depends on an earlier one.
class ShowFileTest : public QObject
{
    Q_OBJECT

private slots:
    // The font style texts and MusicPath are left as initialiseSlots() made them, so the three "0"
    // items and the empty third item also pin what an untouched slot writes. FontSize is set once
    // but appears twice, before ForeColor and after FontName.
    void exampleFileByteForByte()
    {
        Document document;
        document.initialiseSlots();
        DiaRecord& dia = *document.Dias(1);
        DiaTextRecord& caption = *document.DiaTexts(1);
        dia.PicturePath = QStringLiteral("C:\\Bilder\\see.jpg");
        dia.PictureName = QStringLiteral("see.jpg");
        dia.Left = 100;
        dia.Top = 50;
        dia.Width = 320;
        dia.Height = 240;
        dia.BackColor = QStringLiteral("0");
        dia.Scale = 100;
        dia.Duration = 3000;
        dia.Effect = QStringLiteral("Kein");
        caption.Text = QStringLiteral("Am See");
        caption.FontSize = 14;
        caption.ForeColor = QStringLiteral("16777215");
        caption.Alignment = QStringLiteral("Unten");
        caption.FontName = QStringLiteral("Arial");
        // Assigning to the fields of a slot does not touch DiaCount, so a test that fills slots by
        // hand sets the count itself.
        document.DiaCount = 1;

        const QByteArray expected =
            "1024\r\n768\r\n\"\"\r\n\"C:\\Bilder\\see.jpg\"\r\n100\r\n50\r\n"
            "\"0\"\r\n320\r\n240\r\n100\r\n3000\r\n\"Kein\"\r\n\"Am See\"\r\n"
            "14\r\n\"16777215\"\r\n\"Unten\"\r\n\"Arial\"\r\n14\r\n\"0\"\r\n"
            "\"0\"\r\n\"0\"\r\n\"see.jpg\"\r\n";
        const QByteArray written = showFileBytes(document, windowsScreen);
        QCOMPARE(written, expected);

        // Reading and writing once more must give the same bytes, which is stricter than comparing
        // fields: it would also show a number that came back slightly different.
        const auto back = opened(written);
        QCOMPARE(back->DiaCount, qint16(1));
        compareStoredFields(*back, document, 1);
        QVERIFY(!back->isOccupied(2));
        QCOMPARE(showFileBytes(*back, windowsScreen), expected);
    }

    // The rows pin these rules: at most seven significant digits, trailing zeros dropped, a dot as
    // decimal point, and an exponent of at least two digits from 1E+07 upwards and below 0.0001.
    // Zeros after the point do not count as digits, so -0.00012345678 keeps seven digits behind
    // its zeros and becomes -0.0001234568.
    void numberItems_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("whole") << 1024.0f << QByteArray("1024");
        QTest::newRow("negative whole") << -15.0f << QByteArray("-15");
        QTest::newRow("quarter") << 14.25f << QByteArray("14.25");
        QTest::newRow("half") << 435.5f << QByteArray("435.5");
        QTest::newRow("seven digits of a third") << 66.666664f << QByteArray("66.66666");
        QTest::newRow("zero") << 0.0f << QByteArray("0");
        QTest::newRow("below one") << 0.5f << QByteArray("0.5");
        QTest::newRow("eighth") << -0.125f << QByteArray("-0.125");
        QTest::newRow("finest binary fraction") << 0.00390625f << QByteArray("0.00390625");
        QTest::newRow("quarter with seven digits") << -12345.75f << QByteArray("-12345.75");
        QTest::newRow("half with eight digits is rounded") << 1234567.5f << QByteArray("1234568");
        QTest::newRow("third") << 33.333333f << QByteArray("33.33333");
        QTest::newRow("seven digits, no exponent") << 1234567.0f << QByteArray("1234567");
        QTest::newRow("eight digits round to seven") << 12345678.0f << QByteArray("1.234568E+07");
        // 2411896.5 is exactly representable, so this is a true tie. Rounding to even would give
        // 2411896; the expected 2411897 shows that halves go away from zero. The 1234567.5 row
        // cannot tell the two apart, because 1234568 is right under both rules.
        QTest::newRow("exact tie goes away from zero") << 2411896.5f << QByteArray("2411897");
        QTest::newRow("large") << 1e20f << QByteArray("1E+20");
        QTest::newRow("small") << 0.00001f << QByteArray("1E-05");
        QTest::newRow("small fixed") << 0.0001f << QByteArray("0.0001");
        QTest::newRow("seven digits after zeros") << -0.00012345678f << QByteArray("-0.0001234568");
        QTest::newRow("below one rounded") << 0.0123456789f << QByteArray("0.01234568");
        QTest::newRow("largest below one") << 0.99999994f << QByteArray("0.9999999");
        QTest::newRow("negative zero has no sign") << -0.0f << QByteArray("0");
        QTest::newRow("not a number is written as zero")
            << std::numeric_limits<float>::quiet_NaN() << QByteArray("0");
        QTest::newRow("infinity is written as zero")
            << -std::numeric_limits<float>::infinity() << QByteArray("0");
        QTest::newRow("largest single")
            << std::numeric_limits<float>::max() << QByteArray("3.402823E+38");
        QTest::newRow("smallest subnormal")
            << std::numeric_limits<float>::denorm_min() << QByteArray("1.401298E-45");
        QTest::newRow("largest seven-digit whole") << 9999999.0f << QByteArray("9999999");
        QTest::newRow("ten million takes the exponent") << 1e7f << QByteArray("1E+07");
        // The digits stay 9.999999 after rounding, so the value does not reach 0.0001 and needs
        // the exponent. Together with "small fixed" this row marks the lower border of the plain
        // form, as 9999999 and 1e7 mark the upper one.
        QTest::newRow("just below 0.0001 takes the exponent")
            << 0.00009999999f << QByteArray("9.999999E-05");
        // The float nearest to 3.9999998 is about 3.99999976. Cut to seven digits that is 3.999999
        // with 76 left over, so the carry runs through all the nines and leaves 4, without a point
        // or zeros.
        QTest::newRow("rounding carries into the whole part") << 3.9999998f << QByteArray("4");
    }
    // A new writer for each row, so the bytes are those of this one number and the line end that
    // number() adds.
    void numberItems()
    {
        QFETCH(float, value);
        QFETCH(QByteArray, expected);
        ShowFileWriter writer;
        writer.number(value);
        QCOMPARE(writer.bytes(), expected + "\r\n");
    }

    // Values written again, among many others and between texts, keep their
    // own item: none takes another's characters or cuts the text after it.
    void repeatedNumbersKeepTheirItems_data()
    {
        QTest::addColumn<QList<float>>("values");
        // The 700 different values run from -100 to about 158.63. Over 2000 steps the first 600 of
        // them come up three times and the other 100 twice, with 699 others between two uses of
        // the same value.
        QList<float> many;
        for (int i = 0; i < 2000; ++i)
            many << float(i % 700) * 0.37f - 100.0f;
        QTest::newRow("many values, each several times") << many;
        // 0.0f and -0.0f compare equal but differ in their bits, and both are written as 0. The
        // float after 1 is about 1.00000012, which differs from 1 but has the same seven digits,
        // so it too is written as 1.
        QTest::newRow("signed zeros and neighbours")
            << QList<float>{0.0f, -0.0f, 0.0f, 1.0f, -1.0f, 1.0f, std::nextafter(1.0f, 2.0f), 1.0f};
        // -1.234567E-38 takes 13 characters: sign, seven digits, point and a four-character
        // exponent. The short 1E+20 stands between such items to show that no characters of a
        // longer one are left behind.
        QTest::newRow("longest items")
            << QList<float>{-1.234567e-38f, -1.234567e-38f, 1e20f, -1.2345678e30f, 1e20f};
    }
    void repeatedNumbersKeepTheirItems()
    {
        QFETCH(QList<float>, values);
        ShowFileWriter writer;
        QByteArray expected;
        // The expected bytes come from numberItem(), called anew for each value. This test
        // therefore only shows that the writer agrees with it in any sequence; which digits are
        // right is settled by numberItems(). The text after each number would show an item written
        // too long or too short.
        for (const float value : values) {
            writer.number(value);
            writer.text(QStringLiteral("x"));
            expected += numberItem(value).toLatin1() + "\r\n\"x\"\r\n";
        }
        QCOMPARE(writer.bytes(), expected);
    }

    // `readBack` is null where the captions are expected to come back unchanged as "Bild n", and
    // otherwise holds the caption as the file can keep it. `encoding` is either "ascii", which the
    // test checks byte by byte, or a name handed to QStringDecoder, so it has to be one that Qt
    // accepts.
    void roundTrip_data()
    {
        QTest::addColumn<int>("slides");
        QTest::addColumn<QString>("caption"); // of every slide; null = "Bild n"
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<QString>("encoding"); // of the written bytes
        QTest::newRow("three slides") << 3 << QString() << QString() << "ascii";
        QTest::newRow("empty show") << 0 << QString() << QString() << "ascii";
        QTest::newRow("comma, umlauts and a line break")
            << 2 << QStringLiteral("Ä, ö und ü\r\nzweite Zeile, ß")
            << QStringLiteral("Ä, ö und ü\r\nzweite Zeile, ß") << "windows-1252";
        QTest::newRow("double quote becomes a single quote")
            << 2 << QStringLiteral("Das \"Haus\" am See") << QStringLiteral("Das 'Haus' am See")
            << "ascii";
        QTest::newRow("outside Windows-1252")
            << 2 << QStringLiteral("Łódź € 東京") << QStringLiteral("Łódź € 東京") << "utf-8";
    }
    void roundTrip()
    {
        QFETCH(int, slides);
        QFETCH(QString, caption);
        QFETCH(QString, readBack);
        QFETCH(QString, encoding);

        Document document;
        document.initialiseSlots();
        for (int i = 1; i <= slides; ++i)
            fillSlide(document, i, caption);
        document.DiaCount = qint16(slides);

        const QByteArray bytes = showFileBytes(document, windowsScreen);
        if (slides == 0)
            QCOMPARE(bytes, QByteArray("1024\r\n768\r\n\"\"\r\n"));
        // A break inside a caption is written as it is and adds to the count of line ends. For two
        // slides with one break in each caption this is 3 + 38 + 2 = 43. A null caption counts as
        // having none.
        QCOMPARE(bytes.count("\r\n"), 3 + 19 * slides + slides * caption.count(u'\n'));
        if (encoding == u"ascii") {
            for (const char c : bytes)
                QVERIFY(static_cast<unsigned char>(c) < 0x80);
        } else {
            // decode() gives back a proxy, and the work is done when it is converted to QString.
            // That is why hasError() is asked only after the conversion: before it there would be
            // nothing to report.
            QStringDecoder decoder(qPrintable(encoding));
            QCOMPARE(decoder.decode(bytes).operator QString().count(readBack), slides);
            QVERIFY(!decoder.hasError());
        }

        const auto back = opened(bytes);
        QCOMPARE(back->DiaCount, qint16(slides));
        QVERIFY(!back->isOccupied(slides + 1));
        // The source document takes on the caption as the file holds it, for example with single
        // quotes for double ones. Without this the comparison of the fields below would fail in
        // that row although the reading was right.
        if (!readBack.isNull()) {
            for (int i = 1; i <= slides; ++i)
                document.DiaTexts(i)->Text = readBack;
        }
        for (int i = 1; i <= slides; ++i)
            compareStoredFields(*back, document, i);
        QCOMPARE(showFileBytes(*back, windowsScreen), showFileBytes(document, windowsScreen));
    }

    // One file has one encoding. The first text fits Windows-1252 and could be written so, but
    // "Łódź" does not fit. The writer then has to turn what it already holds into UTF-8, and later
    // texts such as "ä", which would fit Windows-1252, must follow. The expected bytes also show
    // that no byte-order mark is put in front here.
    void textsBeforeTheFirstUtf8TextBecomeUtf8Too()
    {
        ShowFileWriter writer;
        writer.text(QStringLiteral("Grüße aus \"Köln\" – €"));
        writer.number(14.25f);
        writer.text(QStringLiteral("Łódź"));
        writer.text(QStringLiteral("ä"));
        QCOMPARE(writer.bytes(), QStringLiteral("\"Grüße aus 'Köln' – €\"\r\n14.25\r\n\"Łódź\"\r\n"
                                                "\"ä\"\r\n")
                                     .toUtf8());
    }

    // Long texts with the characters that need care at every place: at the
    // start, in the middle and at the end of a run of plain ones.
    void longTextItems_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain path") << QStringLiteral("/home/anna/Bilder/Urlaub 2024/IMG_00001.JPG")
                                    << QByteArray("/home/anna/Bilder/Urlaub 2024/IMG_00001.JPG");
        QTest::newRow("quotes around the eighth character")
            << QStringLiteral("abcdefg\"\"ijklmnopqrstuvw\"")
            << QByteArray("abcdefg''ijklmnopqrstuvw'");
        QTest::newRow("umlaut after plain characters")
            << QStringLiteral("Tag 12 am Strand, schön warm")
            << QByteArray("Tag 12 am Strand, sch\xF6n warm");
        QTest::newRow("euro sign late") << QStringLiteral("Eintritt frei, sonst 12 € pro Person")
                                        << QByteArray("Eintritt frei, sonst 12 \x80 pro Person");
        QTest::newRow("line break and tab")
            << QStringLiteral("erste Zeile\r\nzweite\tZeile, lang genug")
            << QByteArray("erste Zeile\r\nzweite\tZeile, lang genug");
        QTest::newRow("quote among the last eight")
            << QStringLiteral("abcdefghij\"k") << QByteArray("abcdefghij'k");
        QTest::newRow("umlaut among the last eight")
            << QStringLiteral("abcdefghijklmnoäpq") << QByteArray("abcdefghijklmno\xE4pq");
        QTest::newRow("exactly eight") << QStringLiteral("IMG_0001") << QByteArray("IMG_0001");
        // Only the very last character needs UTF-8, so the choice of the encoding cannot be made
        // from the beginning of a text.
        QTest::newRow("last character outside Windows-1252")
            << QStringLiteral("abcdefghijklmnopqrstuvwŁ")
            << QStringLiteral("abcdefghijklmnopqrstuvwŁ").toUtf8();
    }
    void longTextItems()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        ShowFileWriter writer;
        writer.text(text);
        QCOMPARE(writer.bytes(), '"' + expected + "\"\r\n");
    }

    void windows1252Bytes()
    {
        // Every byte from 0x80 to 0xFF in a caption, as a Windows machine
        // writes it; 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character but
        // must survive too.
        QByteArray high;
        // The counter is an int because the loop has to pass 0xFF to end; in an unsigned char it
        // would wrap to 0 and go on forever.
        for (int b = 0x80; b <= 0xFF; ++b)
            high += char(b);
        QByteArray bytes = lines(header);
        QStringList record = recordItems(QStringLiteral("\"C:\\Bilder\\see.jpg\""));
        bytes += lines(record.mid(0, 9));
        // The caption bytes are joined in directly, since lines() would encode them as UTF-8. They
        // begin with 0x80, which cannot start a UTF-8 sequence, so the file can only be read as
        // Windows-1252.
        bytes += '"' + high + "\"\r\n";
        bytes += lines(record.mid(10));

        const auto document = opened(bytes);
        QCOMPARE(document->DiaCount, qint16(1));
        const QString caption = document->DiaTexts(1)->Text;
        // One character for each byte, so the index of a character is its byte minus 0x80. From
        // 0xA0 upwards character code and byte are equal, as for ä; in the range below they mostly
        // differ, as € and Ÿ show.
        QCOMPARE(caption.size(), 128);
        QCOMPARE(caption[0], QChar(0x20AC));           // €
        QCOMPARE(caption[0x9F - 0x80], QChar(0x0178)); // Ÿ
        QCOMPARE(caption[0xE4 - 0x80], QChar(0xE4));   // ä
        QCOMPARE(showFileBytes(*document, windowsScreen), bytes);
    }

    // The values are compared with a document that already holds a show, prepared in reading()
    // with Left 7, caption "alt" and font size 9 in slot 1. A 7 in the `left` column therefore
    // means that the item was not accepted as a number and the old value stayed.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("diaCount");
        QTest::addColumn<QString>("lastPicture"); // PicturePath of slot diaCount
        QTest::addColumn<float>("left");          // of slot 1
        QTest::addColumn<QString>("caption");     // of slot 1
        QTest::addColumn<float>("fontSize");      // of slot 1

        const QStringList one = recordItems(QStringLiteral("\"a.jpg\""));
        const QStringList two = recordItems(QStringLiteral("\"b.jpg\""));
        QTest::newRow("CR LF") << lines(header + one + two) << 2 << "b.jpg" << 100.0f << "Am See"
                               << 14.0f;
        QTest::newRow("LF only") << lines(header + one + two, "\n") << 2 << "b.jpg" << 100.0f
                                 << "Am See" << 14.0f;
        QTest::newRow("CR only") << lines(header + one + two, "\r") << 2 << "b.jpg" << 100.0f
                                 << "Am See" << 14.0f;
        QTest::newRow("trailing empty lines and blanks")
            << lines(header + one) + "\r\n\r\n  \r\n\t\n"
            << 1 << "a.jpg" << 100.0f << "Am See" << 14.0f;
        QTest::newRow("blanks before items, unquoted text trimmed")
            << lines(header + QStringList{QStringLiteral("  \"a.jpg\""), QStringLiteral("\t 100")} +
                     one.mid(2, 7) + QStringList{QStringLiteral("  Am See  ")} + one.mid(10))
            << 1 << "a.jpg" << 100.0f << "Am See" << 14.0f;
        // Commas separate items just as line ends do, with blanks allowed around them, but a comma
        // inside quotes belongs to the text. The first line holds items 0 to 5, the caption line
        // items 9 and 10.
        QTest::newRow("items separated by commas")
            << lines(header) + "\"a.jpg\",100,50 , \"0\",320,240\r\n" + lines(one.mid(6, 3)) +
                   "\"Am See, am Abend\" , 14\r\n" + lines(one.mid(11))
            << 1 << "a.jpg" << 100.0f << "Am See, am Abend" << 14.0f;
        QTest::newRow("text after a closing quote is skipped")
            << lines(header + one.mid(0, 9) + QStringList{QStringLiteral("\"Am See\" egal")} +
                     one.mid(10))
            << 1 << "a.jpg" << 100.0f << "Am See" << 14.0f;
        QTest::newRow("quoted caption across lines")
            << lines(header + one.mid(0, 9) +
                     QStringList{QStringLiteral("\"Am See\r\nam Abend\"")} + one.mid(10))
            << 1 << "a.jpg" << 100.0f << "Am See\r\nam Abend" << 14.0f;
        QTest::newRow("exponent") << lines(header + recordItems(QStringLiteral("\"a.jpg\""),
                                                                QStringLiteral("1.5E+2")))
                                  << 1 << "a.jpg" << 150.0f << "Am See" << 14.0f;
        QTest::newRow("fraction without leading zero")
            << lines(header + recordItems(QStringLiteral("\"a.jpg\""), QStringLiteral(".5"))) << 1
            << "a.jpg" << 0.5f << "Am See" << 14.0f;
        QTest::newRow("negative fraction with leading zero")
            << lines(header + recordItems(QStringLiteral("\"a.jpg\""), QStringLiteral("-0.25")))
            << 1 << "a.jpg" << -0.25f << "Am See" << 14.0f;
        QTest::newRow("plus sign")
            << lines(header + recordItems(QStringLiteral("\"a.jpg\""), QStringLiteral("+2"))) << 1
            << "a.jpg" << 2.0f << "Am See" << 14.0f;
        QTest::newRow("lower-case exponent")
            << lines(header + recordItems(QStringLiteral("\"a.jpg\""), QStringLiteral("2.5e1")))
            << 1 << "a.jpg" << 25.0f << "Am See" << 14.0f;
        QTest::newRow("point without fraction")
            << lines(header + recordItems(QStringLiteral("\"a.jpg\""), QStringLiteral("5."))) << 1
            << "a.jpg" << 5.0f << "Am See" << 14.0f;
        // An item that is no number still takes up its place. Only its own field keeps the old
        // value, and the caption and font size after it are read from the right items.
        QTest::newRow("two points keep the old value")
            << lines(header + recordItems(QStringLiteral("\"a.jpg\""), QStringLiteral("1.2.3")))
            << 1 << "a.jpg" << 7.0f << "Am See" << 14.0f;
        QTest::newRow("sign twice keeps the old value")
            << lines(header + recordItems(QStringLiteral("\"a.jpg\""), QStringLiteral("+-5"))) << 1
            << "a.jpg" << 7.0f << "Am See" << 14.0f;
        QTest::newRow("infinity keeps the old value")
            << lines(header + recordItems(QStringLiteral("\"a.jpg\""), QStringLiteral("inf"))) << 1
            << "a.jpg" << 7.0f << "Am See" << 14.0f;
        QTest::newRow("hexadecimal keeps the old value")
            << lines(header + recordItems(QStringLiteral("\"a.jpg\""), QStringLiteral("0x10"))) << 1
            << "a.jpg" << 7.0f << "Am See" << 14.0f;
        // Both items set the same field, and the one after the font name is applied last.
        QTest::newRow("second font size wins")
            << lines(header + recordItems(QStringLiteral("\"a.jpg\""), QStringLiteral("100"),
                                          QStringLiteral("12"), QStringLiteral("20")))
            << 1 << "a.jpg" << 100.0f << "Am See" << 20.0f;
        // Here the second font size, 1E+40, is beyond the range of a float (about 3.4E+38) and is
        // passed over, so the 12 from the first one stays. Left keeps its 7 because "abc" is no
        // number.
        QTest::newRow("number that is no number keeps the old value")
            << lines(header + recordItems(QStringLiteral("\"a.jpg\""), QStringLiteral("abc"),
                                          QStringLiteral("12"), QStringLiteral("1E+40")))
            << 1 << "a.jpg" << 7.0f << "Am See" << 12.0f;
        // The record with the empty path is complete, and another good one follows it. Neither is
        // counted: reading stops at the first empty path.
        QTest::newRow("empty picture path ends the show")
            << lines(header + one + recordItems(QStringLiteral("\"\"")) + two) << 1 << "a.jpg"
            << 100.0f << "Am See" << 14.0f;
        QTest::newRow("header only") << lines(header) << 0 << "" << 7.0f << "alt" << 9.0f;
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, diaCount);
        QFETCH(QString, lastPicture);
        QFETCH(float, left);
        QFETCH(QString, caption);
        QFETCH(float, fontSize);

        // A show already loaded; what the file does not hold stays.
        Document document;
        document.initialiseSlots();
        // Five slides are loaded, more than any row reads, so that slots the new show does not use
        // have to be freed by applyShowFile().
        for (int i = 1; i <= 5; ++i)
            fillSlide(document, i, QStringLiteral("alt"));
        document.Dias(1)->Left = 7;
        document.DiaTexts(1)->FontSize = 9;
        document.DiaCount = 5;

        const auto content = parseShowFile(bytes);
        QVERIFY(content.has_value());
        applyShowFile(document, *content, windowsScreen);

        // The count must agree with the slots that are really occupied. If one slide is read,
        // slots 2 to 5 of the old show may no longer count as slides.
        QCOMPARE(int(document.DiaCount), document.occupiedCount());
        QCOMPARE(int(document.DiaCount), diaCount);
        QVERIFY(!document.isOccupied(diaCount + 1));
        // Without a slide there is no last picture to look up, since slot 0 would be asked for;
        // for such a row only the count and the free first slot are checked.
        if (diaCount > 0) {
            QCOMPARE(document.Dias(diaCount)->PicturePath, lastPicture);
            QCOMPARE(document.Dias(1)->Left, left);
            QCOMPARE(document.DiaTexts(1)->Text, caption);
            QCOMPARE(document.DiaTexts(1)->FontSize, fontSize);
            QCOMPARE(document.Dias(1)->Top, 50.0f);
        }
    }

    // A record that breaks off still makes a slide as long as it has a picture path. Its three
    // items are taken over, and the fields after them keep what slot 2 held before.
    void truncatedRecordKeepsOldValues()
    {
        Document document;
        document.initialiseSlots();
        fillSlide(document, 2);
        // A copy, not a reference: applyShowFile() changes the slot itself, and a reference would
        // then compare the new values with themselves.
        const DiaRecord before = *document.Dias(2);
        const QStringList record = recordItems(QStringLiteral("\"b.jpg\""));
        // The second record ends after its Top.
        const QByteArray bytes =
            lines(header + recordItems(QStringLiteral("\"a.jpg\"")) + record.mid(0, 3));
        applyShowFile(document, *parseShowFile(bytes), windowsScreen);

        QCOMPARE(document.DiaCount, qint16(2));
        const DiaRecord& dia = *document.Dias(2);
        QCOMPARE(dia.PicturePath, QStringLiteral("b.jpg"));
        QCOMPARE(dia.Left, 100.0f);
        QCOMPARE(dia.Top, 50.0f);
        QCOMPARE(dia.BackColor, before.BackColor);
        QCOMPARE(dia.Width, before.Width);
        QCOMPARE(dia.PictureName, before.PictureName);
        QCOMPARE(document.DiaTexts(2)->Text, QStringLiteral("Bild 2"));
    }

    // The third header item belongs to slot 1 alone, so slot 2 keeps "zwei.mid" although its
    // record is read. PictureWidth and PictureHeight have no item in the file and stay as they
    // were.
    void fieldsNotInTheFileKeepTheirValues()
    {
        Document document;
        document.initialiseSlots();
        fillSlide(document, 1);
        document.Dias(1)->PictureWidth = 640;
        document.Dias(1)->PictureHeight = 480;
        document.Dias(1)->MusicPath = QStringLiteral("alt.mid");
        document.Dias(2)->MusicPath = QStringLiteral("zwei.mid");
        const QStringList musicHeader{QStringLiteral("1024"), QStringLiteral("768"),
                                      QStringLiteral("\"C:\\Musik\"")};
        applyShowFile(document,
                      *parseShowFile(lines(musicHeader + recordItems(QStringLiteral("\"a.jpg\"")) +
                                           recordItems(QStringLiteral("\"b.jpg\"")))),
                      windowsScreen);
        QCOMPARE(document.Dias(1)->MusicPath, QStringLiteral("C:\\Musik"));
        QCOMPARE(document.Dias(2)->MusicPath, QStringLiteral("zwei.mid"));
        QCOMPARE(document.Dias(1)->PictureWidth, 640.0f);
        QCOMPARE(document.Dias(1)->PictureHeight, 480.0f);

        // A file that ends before its third item leaves MusicPath alone.
        applyShowFile(document, *parseShowFile("1024\r\n768\r\n"), windowsScreen);
        QCOMPARE(document.Dias(1)->MusicPath, QStringLiteral("C:\\Musik"));
        QCOMPARE(document.DiaCount, qint16(0));
    }

    // `leftOut` is expected as soon as anything other than blanks and line ends follows the last
    // record that fits. A single further item is enough; it need not be a whole record.
    void moreRecordsThanSlots_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QByteArray>("after"); // what follows the last record
        QTest::addColumn<bool>("leftOut");
        QTest::newRow("as many as slots") << Document::Capacity << QByteArray() << false;
        QTest::newRow("as many as slots, then empty lines")
            << Document::Capacity << QByteArray("\r\n  \r\n\r\n") << false;
        QTest::newRow("one more") << Document::Capacity + 1 << QByteArray() << true;
        QTest::newRow("one more item") << Document::Capacity << QByteArray("\"x.jpg\"\r\n") << true;
    }
    void moreRecordsThanSlots()
    {
        QFETCH(int, records);
        QFETCH(QByteArray, after);
        QFETCH(bool, leftOut);
        QByteArray bytes = lines(header);
        // Items 1 to 18 are the same in every record and are joined once, because the loop runs
        // about ten thousand times. Only the picture path carries the number of the record, so
        // that the last slot shows which record it got.
        const QByteArray rest = lines(recordItems(QStringLiteral("\"x.jpg\"")).mid(1));
        for (int i = 1; i <= records; ++i)
            bytes += "\"" + QByteArray::number(i) + ".jpg\"\r\n" + rest;
        bytes += after;
        const auto content = parseShowFile(bytes);
        QVERIFY(content.has_value());
        // The limit is applied while parsing: with one record too many the list still has
        // Document::Capacity entries, and only the flag tells of the rest.
        QCOMPARE(content->records.size(), size_t(Document::Capacity));
        QCOMPARE(content->recordsLeftOut, leftOut);

        Document document;
        document.initialiseSlots();
        applyShowFile(document, *content, windowsScreen);
        QCOMPARE(int(document.DiaCount), Document::Capacity);
        QCOMPARE(document.Dias(Document::Capacity)->PicturePath, QStringLiteral("10000.jpg"));
        QVERIFY(!document.isOccupied(Document::Capacity + 1));
    }

    // Blank content gives no result at all, unlike a file with just a header, which reading()
    // accepts as a show without slides.
    void nothingToRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("only line ends and blanks") << QByteArray("\r\n  \r\n\t\n");
    }
    void nothingToRead()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!parseShowFile(bytes).has_value());
    }

    // Left and Width follow the ratio of the widths, Top and Height that of the heights. From
    // 1024x768 to 1280x1024 these are 1.25 and 1.333: 100 becomes 125, 320 becomes 400, 50 becomes
    // about 66.67 and 240 becomes 320. The font size follows the width and loses its fraction.
    void rescaling_data()
    {
        QTest::addColumn<QStringList>("fileScreen");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("fontSize");

        const QStringList windows{QStringLiteral("1024"), QStringLiteral("768")};
        QTest::newRow("1024x768 to 1280x1024")
            << windows << QSize(1280, 1024) << 125.0f << float(50.0 * 1024 / 768) << 400.0f
            << 320.0f << 10.0f; // 10.3125 cut down
        QTest::newRow("same screen keeps everything")
            << windows << QSize(1024, 768) << 100.0f << 50.0f << 320.0f << 240.0f << 8.25f;
        // The widths are equal, so the font size is multiplied by 1, yet 8.25 becomes 8. The
        // fraction is cut whenever the show is rescaled at all; only with both sizes equal does
        // 8.25 stay.
        QTest::newRow("height only still cuts the font size")
            << windows << QSize(1024, 1024) << 100.0f << float(50.0 * 1024 / 768) << 320.0f
            << 320.0f << 8.0f;
        // A header size of zero or below gives no usable ratio. Then nothing is rescaled, not even
        // along the side whose size is valid, as the row with the negative width shows.
        QTest::newRow("zero header")
            << QStringList{QStringLiteral("0"), QStringLiteral("0")} << QSize(1280, 1024) << 100.0f
            << 50.0f << 320.0f << 240.0f << 8.25f;
        QTest::newRow("negative width")
            << QStringList{QStringLiteral("-1024"), QStringLiteral("768")} << QSize(1280, 1024)
            << 100.0f << 50.0f << 320.0f << 240.0f << 8.25f;
    }
    void rescaling()
    {
        QFETCH(QStringList, fileScreen);
        QFETCH(QSize, screen);
        QFETCH(float, left);
        QFETCH(float, top);
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, fontSize);

        // Both font size items are 8.25, because the second one decides.
        const QStringList record = recordItems(QStringLiteral("\"a.jpg\""), QStringLiteral("100"),
                                               QStringLiteral("8.25"), QStringLiteral("8.25"));
        const QByteArray bytes = lines(fileScreen + QStringList{QStringLiteral("\"\"")} + record +
                                       recordItems(QStringLiteral("\"b.jpg\"")));
        const auto document = opened(bytes, screen);
        QCOMPARE(document->DiaCount, qint16(2));
        const DiaRecord& dia = *document->Dias(1);
        QCOMPARE(dia.Left, left);
        QCOMPARE(dia.Top, top);
        QCOMPARE(dia.Width, width);
        QCOMPARE(dia.Height, height);
        QCOMPARE(document->DiaTexts(1)->FontSize, fontSize);
        QCOMPARE(dia.Scale, 100.0f); // never rescaled
        // The second slide follows the same ratio.
        QCOMPARE(document->Dias(2)->Width, width);
    }

    // 14 times 1.25 is 17.5, which is cut to 17 and not rounded to 18. Top is 50 times 4/3; the
    // nearest float is about 66.666664, and its seven digits are 66.66666, not the 66.66667 one
    // would get from the exact fraction.
    void rescalingExampleFontSize()
    {
        const auto document =
            opened(lines(header + recordItems(QStringLiteral("\"a.jpg\""))), QSize(1280, 1024));
        QCOMPARE(document->DiaTexts(1)->FontSize, 17.0f); // 17.5 cut down
        QCOMPARE(numberItem(document->Dias(1)->Top), QStringLiteral("66.66666"));
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray record = lines(recordItems(QStringLiteral("\"a.jpg\"")));
        QTest::newRow("a BMP picture") << bmpBytes();
        QTest::newRow("binary junk with NUL bytes")
            << QByteArray::fromHex("01ff002c220d0ac3282c2c0a7f8022");
        // The length is given because the constructor would otherwise stop at the NUL. `record` is
        // copied first, as replace() changes the array it is called on.
        QTest::newRow("a NUL in a caption of a show")
            << lines(header) + QByteArray(record).replace("Am See", QByteArray("Am\0See", 7));
        QTest::newRow("text where the width should be")
            << lines({QStringLiteral("\"breit\""), QStringLiteral("768"), QStringLiteral("\"\"")}) +
                   record;
        QTest::newRow("text where the height should be")
            << lines({QStringLiteral("1024"), QStringLiteral("hoch")}) + record;
        QTest::newRow("only one number") << QByteArray("1024\r\n");
        // The mark declares the bytes to be UTF-8, and E9 followed by a plain "e" is not valid
        // there. The reader must not fall back to Windows-1252 in this case. The literal is split
        // because "e" is a hexadecimal digit and would otherwise become part of the escape.
        QTest::newRow("byte-order mark before Windows-1252 bytes")
            << "\xEF\xBB\xBF" + lines(header) +
                   QByteArray(record).replace("See", "S\xE9"
                                                     "e");
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!parseShowFile(bytes).has_value());
    }

    // `kind` is either a word for which readingFiles() prepares something in a temporary folder,
    // or, if it begins with a slash, the path of an existing device. The FIFO and /dev/zero have
    // to be refused for what they are: one would block the reader, the other never comes to an
    // end.
    void readingFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ShowFileProblem>("problem");
        QTest::newRow("a show") << "show" << ShowFileProblem::None;
        QTest::newRow("a folder") << "folder" << ShowFileProblem::Folder;
        QTest::newRow("a FIFO") << "fifo" << ShowFileProblem::NotARegularFile;
        QTest::newRow("a device without end") << "/dev/zero" << ShowFileProblem::NotARegularFile;
        QTest::newRow("a BMP renamed") << "bmp" << ShowFileProblem::NotAShow;
        QTest::newRow("larger than 1 GB") << "large" << ShowFileProblem::TooLarge;
        QTest::newRow("missing") << "missing" << ShowFileProblem::CannotRead;
    }
    void readingFiles()
    {
        QFETCH(QString, kind);
        QFETCH(ShowFileProblem, problem);
        // The folder and its content are deleted when this object goes out of scope, so it has to
        // outlive the reading below.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString path = folder.filePath(QStringLiteral("show.dia"));
        QFile file(path);
        if (kind == u"show" || kind == u"bmp" || kind == u"large") {
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray bytes = kind == u"bmp"
                                         ? bmpBytes()
                                         : lines(header + recordItems(QStringLiteral("\"a.jpg\"")));
            QCOMPARE(file.write(bytes), bytes.size());
            file.close();
            // Holes, not data: the file takes no room on the disk.
            if (kind == u"large")
                QVERIFY(file.resize(largestShowFileBytes + 1));
        } else if (kind == u"folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == u"fifo") {
            // Opening a FIFO for reading would wait for a writer forever.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind.startsWith(u'/')) {
            if (!QFileInfo::exists(kind))
                QSKIP("This system has no such device.");
            path = kind;
        }

        // For "missing" no branch above did anything, so the path leads to no file. Content is
        // there exactly when there is no problem, and a reason from the system exactly when the
        // file could not be read.
        const ShowFileReading reading = readShowFile(path);
        QCOMPARE(reading.problem, problem);
        QCOMPARE(reading.content.has_value(), problem == ShowFileProblem::None);
        QCOMPARE(reading.systemReason.isEmpty(), problem != ShowFileProblem::CannotRead);
        if (reading.content) {
            QCOMPARE(reading.content->records.size(), size_t(1));
            // Index 9 of a record is the caption, and the parsed item no longer has its quotes.
            QCOMPARE(reading.content->records[0].items.value(9), QStringLiteral("Am See"));
        }
    }

    // The encoding follows from the texts: Windows-1252 where the reader
    // takes the bytes for Windows-1252, UTF-8 otherwise.
    void encodingOfTexts_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QByteArray>("item"); // the caption as written
        QTest::addColumn<bool>("byteOrderMark");
        QTest::newRow("umlauts") << QStringLiteral("schön") << QByteArray("sch\xF6n") << false;
        // Read as UTF-8, DF 85 would be an NKo letter, so it reads as
        // Windows-1252 and is written so.
        QTest::newRow("ß and … stay Windows-1252")
            << QStringLiteral("Gruß…") << QByteArray("Gru\xDF\x85") << false;
        QTest::newRow("Ä and … would pass for UTF-8 (ą)")
            << QStringLiteral("Ä…") << QByteArray("\xC3\x84\xE2\x80\xA6") << false;
        QTest::newRow("Ã and ¤ would pass for UTF-8 (ä)")
            << QStringLiteral("Ã¤") << QByteArray("\xC3\x83\xC2\xA4") << false;
        QTest::newRow("Â and € would read as a control character")
            << QStringLiteral("Â€") << QByteArray("\xC2\x80") << false;
        QTest::newRow("outside Windows-1252") << QStringLiteral("Łódź")
                                              << QByteArray("\xC5\x81\xC3\xB3"
                                                            "d\xC5\xBA")
                                              << false;
        QTest::newRow("Hebrew needs the byte-order mark")
            << QStringLiteral("שלום") << QStringLiteral("שלום").toUtf8() << true;
        // These are the same two bytes, DF 85, as "ß…" in the second row. Without the mark the
        // reader would take them for Windows-1252, so here the mark alone keeps the two texts
        // apart.
        QTest::newRow("NKo needs the byte-order mark")
            << QStringLiteral("\u07C5") << QByteArray("\xDF\x85") << true;
    }
    void encodingOfTexts()
    {
        QFETCH(QString, caption);
        QFETCH(QByteArray, item);
        QFETCH(bool, byteOrderMark);
        Document document;
        document.initialiseSlots();
        // All other texts that fillSlide() sets are ASCII, so the caption alone decides the
        // encoding and the mark.
        fillSlide(document, 1, caption);
        document.DiaCount = 1;

        const QByteArray bytes = showFileBytes(document, windowsScreen);
        // The mark is a literal of its own because the digits of 1024 would otherwise be read as
        // part of the escape \xBF.
        QVERIFY(bytes.startsWith(byteOrderMark ? "\xEF\xBB\xBF"
                                                 "1024\r\n768\r\n"
                                               : "1024\r\n768\r\n"));
        QVERIFY2(bytes.contains("\r\n\"" + item + "\"\r\n"), bytes.toHex(' ').constData());
        const auto back = opened(bytes);
        QCOMPARE(back->DiaCount, qint16(1));
        QCOMPARE(back->DiaTexts(1)->Text, caption);
        QCOMPARE(showFileBytes(*back, windowsScreen), bytes);
    }

    // Shows made by other programs: Windows-1252 whose bytes happen to be
    // valid UTF-8 is told from UTF-8 by the characters the UTF-8 reading
    // would give.
    void textsOfFilesMadeElsewhere_data()
    {
        QTest::addColumn<QByteArray>("start"); // before the header
        QTest::addColumn<QByteArray>("item");  // the caption's bytes
        QTest::addColumn<QString>("caption");
        QTest::newRow("Windows-1252 ß and … (DF 85)")
            << QByteArray() << QByteArray("Gru\xDF\x85") << QStringLiteral("Gruß…");
        QTest::newRow("Windows-1252 Ü and “ (DC 93)")
            << QByteArray() << QByteArray("\xDC\x93") << QStringLiteral("Ü“");
        QTest::newRow("Windows-1252 à, no-break space and «")
            << QByteArray() << QByteArray("voil\xE0\xA0\xAB") << QStringLiteral("voilà\u00A0«");
        QTest::newRow("Windows-1252 Â and €")
            << QByteArray() << QByteArray("\xC2\x80") << QStringLiteral("Â€");
        QTest::newRow("UTF-8") << QByteArray() << QByteArray("Gru\xC3\x9F")
                               << QStringLiteral("Gruß");
        QTest::newRow("UTF-8 Cyrillic")
            << QByteArray() << QStringLiteral("Привет").toUtf8() << QStringLiteral("Привет");
        QTest::newRow("UTF-8 with a byte-order mark")
            << QByteArray("\xEF\xBB\xBF") << QStringLiteral("שלום").toUtf8()
            << QStringLiteral("שלום");
    }
    void textsOfFilesMadeElsewhere()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, item);
        QFETCH(QString, caption);
        const QStringList record = recordItems(QStringLiteral("\"a.jpg\""));
        // The caption bytes bypass lines() so that they reach the reader unchanged, and `start`
        // stands directly before the width, where a byte-order mark belongs.
        const QByteArray bytes = start + lines(header + record.mid(0, 9)) + '"' + item + "\"\r\n" +
                                 lines(record.mid(10));
        const auto document = opened(bytes);
        QCOMPARE(document->DiaCount, qint16(1));
        QCOMPARE(document->DiaTexts(1)->Text, caption);
        QCOMPARE(document->Dias(1)->PictureName, QStringLiteral("see.jpg"));
        QCOMPARE(document->Dias(1)->Left, 100.0f); // the header was read as numbers
    }

    // Whatever the texts, a written show reads back to the same texts (as
    // far as the format holds them) and is written again to the same bytes.
    void randomTextsReadBack()
    {
        // The fixed seed gives the same texts on every run, so a failing round can be repeated.
        // Adding or moving a draw changes all texts after it.
        QRandomGenerator random(20261220);
        // Two documents for all rounds: making one is the slow part.
        Document document;
        document.initialiseSlots();
        Document back;
        back.initialiseSlots();
        for (int round = 0; round < 3000; ++round) {
            const int slides = 1 + random.bounded(3);
            const int kinds = 1 + random.bounded(4);
            document.Dias(1)->MusicPath = randomText(random, kinds);
            for (int i = 1; i <= slides; ++i) {
                fillSlide(document, i);
                DiaRecord& dia = *document.Dias(i);
                DiaTextRecord& caption = *document.DiaTexts(i);
                // A slide needs a picture path that stays non-empty.
                dia.PicturePath = u'p' + randomText(random, kinds);
                for (QString* text :
                     {&dia.BackColor, &dia.Effect, &dia.PictureName, &caption.Text,
                      &caption.ForeColor, &caption.Alignment, &caption.FontName, &caption.FontBold,
                      &caption.FontItalic, &caption.FontUnderline})
                    *text = randomText(random, kinds);
            }
            // An earlier round may have filled more slots. After three slides and then one, slot 2
            // would still be occupied, and storedTexts() would run on past the slides of this
            // round.
            document.Dias(slides + 1)->PicturePath.clear();
            document.DiaCount = qint16(slides);
            QStringList expected = storedTexts(document);
            for (QString& text : expected)
                text = heldText(text);

            const QByteArray bytes = showFileBytes(document, windowsScreen);
            const auto content = parseShowFile(bytes);
            QVERIFY2(content.has_value(), bytes.toHex(' ').constData());
            // `back` is not reset between rounds, so this also tests that slots left over from a
            // longer show are freed and that an empty text replaces an older one.
            applyShowFile(back, *content, windowsScreen);
            QCOMPARE(int(back.DiaCount), slides);
            QCOMPARE(storedTexts(back), expected);
            // Writing the texts as they were read back has to lead to the same choice of encoding
            // and byte-order mark as the first time.
            QCOMPARE(showFileBytes(back, windowsScreen), bytes);
        }
    }
};

// Runs without a GUI application, so the tests need no display; QImage works without one. The moc
// file is included because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(ShowFileTest)
#include "show_file_test.moc"
