/*
 * Checks the conversions from stored slide values to what widgets take: float positions to whole
 * pixels, colour texts to colours, a caption record to a font. Qt Test runs each _data slot first
 * and then the slot of the same name once per row of that table. QFETCH looks a column up by name
 * and type, so a new column needs an addColumn, a value in each row and a matching QFETCH.
 */
#include "document/document.h"
#include "editor/page_look.h"

#include <QTest>

#include <cmath>
#include <limits>

class PageLookTest : public QObject
{
    Q_OBJECT

private slots:
    void widgetValues_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<std::optional<int>>("coordinate");
        QTest::addColumn<std::optional<int>>("extent");
        QTest::newRow("half to even") << 2.5f << std::optional(2) << std::optional(2);
        // A position may be negative, a size may not. The missing size is written as
        // std::optional<int>() because a row value must have exactly the type of its column.
        QTest::newRow("negative") << -3.f << std::optional(-3) << std::optional<int>();
        // QWIDGETSIZE_MAX is 16777215, which a float holds exactly, so the limit itself must still
        // pass; 3e7 in the next row lies above it.
        QTest::newRow("largest widget size")
            << float(QWIDGETSIZE_MAX) << std::optional(QWIDGETSIZE_MAX)
            << std::optional(QWIDGETSIZE_MAX);
        QTest::newRow("beyond any widget") << 3e7f << std::optional<int>() << std::optional<int>();
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN()
                                      << std::optional<int>() << std::optional<int>();
    }
    void widgetValues()
    {
        QFETCH(float, value);
        QFETCH(std::optional<int>, coordinate);
        QFETCH(std::optional<int>, extent);
        QCOMPARE(widgetCoordinate(value), coordinate);
        QCOMPARE(widgetExtent(value), extent);
    }

    void colors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("page");
        QTest::addColumn<std::optional<qint64>>("caption");
        QTest::addColumn<QColor>("pageColor"); // invalid: none
        // Red is the lowest byte and blue the third: 255 is pure red, 255 * 65536 = 16711680 pure
        // blue, 255 * 256 = 65280 pure green.
        QTest::newRow("red") << "255" << std::optional<qint64>(255) << std::optional<qint64>(255)
                             << QColor(255, 0, 0);
        QTest::newRow("blue") << "16711680" << std::optional<qint64>(16711680)
                              << std::optional<qint64>(16711680) << QColor(0, 0, 255);
        QTest::newRow("trailing letters: the page reads the leading number")
            << "65280 Grün" << std::optional<qint64>(65280) << std::optional<qint64>()
            << QColor(0, 255, 0);
        QTest::newRow("no number is black on the page")
            << "" << std::optional<qint64>(0) << std::optional<qint64>() << QColor(0, 0, 0);
        // One more than 0xFFFFFF. Both readers still return the number; it is colorOf that gives
        // no colour for it.
        QTest::newRow("beyond white") << "16777216" << std::optional<qint64>(16777216)
                                      << std::optional<qint64>(16777216) << QColor();
        QTest::newRow("negative") << "-1" << std::optional<qint64>(-1) << std::optional<qint64>(-1)
                                  << QColor();
    }
    void colors()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, page);
        QFETCH(std::optional<qint64>, caption);
        QFETCH(QColor, pageColor);
        QCOMPARE(pageColorNumber(text), page);
        QCOMPARE(captionColorNumber(text), caption);
        QCOMPARE(colorOf(pageColorNumber(text)).value_or(QColor()), pageColor);
        QVERIFY(!colorOf(std::nullopt));
    }

    void captionFont_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("size");
        QTest::addColumn<QStringList>("flags"); // bold, italic, underline
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<QList<bool>>("styles");
        QTest::newRow("all from the slot")
            << "Courier New" << 20.f << QStringList{"True", "0", "-1"} << "Courier New" << 20.0
            << QList<bool>{true, false, true};
        // "ja" cannot be read as a boolean and counts as on, while "false" can be read and
        // switches off.
        QTest::newRow("flag texts that are no boolean switch on")
            << "Arial" << 11.5f << QStringList{"ja", "", "false"} << "Arial" << 11.5
            << QList<bool>{true, true, false};
        QTest::newRow("empty name keeps the family")
            << "" << 14.f << QStringList{"0", "0", "0"} << "Liberation Sans" << 14.0
            << QList<bool>{false, false, false};
        QTest::newRow("zero size keeps the size")
            << "Arial" << 0.f << QStringList{"0", "0", "0"} << "Arial" << 9.0
            << QList<bool>{false, false, false};
        QTest::newRow("largest size") << "Arial" << 2048.f << QStringList{"0", "0", "0"} << "Arial"
                                      << 2048.0 << QList<bool>{false, false, false};
        QTest::newRow("too large keeps the size")
            << "Arial" << 2049.f << QStringList{"0", "0", "0"} << "Arial" << 9.0
            << QList<bool>{false, false, false};
        QTest::newRow("not a number keeps the size")
            << "Arial" << std::numeric_limits<float>::quiet_NaN() << QStringList{"0", "0", "0"}
            << "Arial" << 9.0 << QList<bool>{false, false, false};
    }
    void captionFont()
    {
        QFETCH(QString, name);
        QFETCH(float, size);
        QFETCH(QStringList, flags);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(QList<bool>, styles);
        DiaTextRecord caption;
        caption.FontName = name;
        caption.FontSize = size;
        caption.FontBold = flags[0];
        caption.FontItalic = flags[1];
        caption.FontUnderline = flags[2];
        // The 9 points and this family are what the "keeps" rows expect back. Bold is on from the
        // start, so a row expecting false proves that the flag switches it off.
        QFont before(QStringLiteral("Liberation Sans"));
        before.setPointSizeF(9);
        before.setBold(true);
        // The leading :: is needed, since the plain name means this test slot inside the class.
        const QFont font = ::captionFont(before, caption);
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pointSizeF(), points);
        // Without the extra parentheses the commas in the braces would split the macro's
        // arguments.
        QCOMPARE((QList<bool>{font.bold(), font.italic(), font.underline()}), styles);
    }
};

QTEST_MAIN(PageLookTest)
#include "page_look_test.moc"
