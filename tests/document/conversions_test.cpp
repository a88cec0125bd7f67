/*
 * Pins down how numbers, flags, colours and paths are turned into text and back, mostly with
 * tables of input and expected result. Two ways of reading numbers stand side by side: a lenient
 * one that takes what it can from the start of a text, and a strict one that follows the default
 * locale and refuses the whole text if anything is wrong. An empty optional means "not
 * convertible" throughout, as distinct from zero or false. Several tests change the default
 * locale, which is global to the process, so cleanup() puts it back after each row.
 */
#include "document/conversions.h"

#include <QLocale>
#include <QTest>

class ConversionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Without this, a German default set by one row would still be in force for the tests after
    // it.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The lenient reading skips leading blanks, takes the longest beginning that forms a number
    // and ignores the rest; with no number at all it gives 0. The decimal sign is a point, so
    // "2,5" ends at the comma and gives 2.
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("blanks then digits then letters") << "  4abc" << 4.0;
        QTest::newRow("negative") << "-2" << -2.0;
        QTest::newRow("fraction") << "2.5" << 2.5;
        QTest::newRow("no leading zero") << ".5" << 0.5;
        QTest::newRow("exponent") << "1E3" << 1000.0;
        QTest::newRow("exponent without digits stops before E") << "7E" << 7.0;
        QTest::newRow("letters only") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("huge but finite") << "1E+30" << 1e30;
        QTest::newRow("page number form") << " 3.5" << 3.5;
        QTest::newRow("comma is no decimal point") << "2,5" << 2.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(leadingNumberValue(text), expected);
    }

    // 1E+400 is beyond the largest double, about 1.8E+308. Whatever the reading makes of it, the
    // result must not pass as an int.
    void leadingNumberOverflowCannotBeRounded()
    {
        QVERIFY(!rounded<int>(leadingNumberValue(QStringLiteral("1E+400"))).has_value());
    }

    // The strict reading allows blanks around the number but nothing else, and its decimal sign is
    // that of the default locale.
    void strict_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("expected");
        QTest::newRow("plain integer") << "en_US"
                                       << "  4 " << std::optional(4.0);
        QTest::newRow("trailing letters fail") << "en_US"
                                               << "4abc" << std::optional<double>();
        QTest::newRow("empty fails") << "en_US"
                                     << "" << std::optional<double>();
        QTest::newRow("english fraction") << "en_US"
                                          << "2.5" << std::optional(2.5);
        QTest::newRow("german fraction") << "de_DE"
                                         << "2,5" << std::optional(2.5);
        // The point groups thousands in German. It is refused here, so "2.5" does not quietly turn
        // into 25.
        QTest::newRow("german rejects group separator") << "de_DE"
                                                        << "2.5" << std::optional<double>();
        QTest::newRow("exponent") << "en_US"
                                  << "1E+30" << std::optional(1e30);
        // The text "inf" is refused, although many number parsers accept it.
        QTest::newRow("not finite") << "en_US"
                                    << "inf" << std::optional<double>();
    }
    void strict()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(std::optional<double>, expected);
        // Set before the conversion, which takes no locale argument and so depends on the default.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(strictConversion(text), expected);
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<std::optional<int>>("expected");
        // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, where the usual
        // rounding away from zero would give 3 and 4.
        QTest::newRow("half goes to even, down") << 2.5 << std::optional(2);
        QTest::newRow("half goes to even, up") << 3.5 << std::optional(4);
        QTest::newRow("negative half") << -2.5 << std::optional(-2);
        QTest::newRow("too large for an int") << 1e30 << std::optional<int>();
        // 2147483648 is 2 to the power of 31, one more than a 32-bit int can hold. A double holds
        // it exactly, so the limit itself is tested.
        QTest::newRow("beyond int by one") << 2147483648.0 << std::optional<int>();
        QTest::newRow("not finite")
            << std::numeric_limits<double>::infinity() << std::optional<int>();
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(std::optional<int>, expected);
        QCOMPARE(rounded<int>(value), expected);
    }

    // The range applies to the rounded value: 32767.4 is above the largest qint16 but rounds to
    // 32767, which fits. 32768 does not.
    void roundingToSixteenBits()
    {
        QCOMPARE(rounded<qint16>(32767.4), std::optional<qint16>(32767));
        QVERIFY(!rounded<qint16>(32768).has_value());
    }

    // A double is narrowed to the nearest float. 1e300 lies beyond the float range, which ends
    // near 3.4E+38, and NaN is no number, so both give an empty result.
    void singles()
    {
        QCOMPARE(toSingle(66.666666666), std::optional<float>(66.666666666f));
        QVERIFY(!toSingle(1e300).has_value());
        QVERIFY(!toSingle(std::nan("")).has_value());
    }

    // A number that is not negative gets a blank where the minus sign would stand, so " 4" and
    // "-15" both begin with a sign position. Negative zero is written like zero, without a minus.
    void str_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("positive") << 4.0 << " 4";
        QTest::newRow("negative") << -15.0 << "-15";
        QTest::newRow("fraction") << 3.5 << " 3.5";
        QTest::newRow("zero") << 0.0 << " 0";
        QTest::newRow("negative zero") << -0.0 << " 0";
    }
    void str()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(strForm(value), expected);
    }

    // Unlike strForm this adds no leading blank and uses the decimal sign of the default locale.
    void plain_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("german fraction") << "de_DE" << 3.5 << "3,5";
        QTest::newRow("english fraction") << "en_US" << 3.5 << "3.5";
        // German grouping would write 16.777.215; the digits must stay together.
        QTest::newRow("no group separator") << "de_DE" << 16777215.0 << "16777215";
        QTest::newRow("negative") << "en_US" << -15.0 << "-15";
    }
    void plain()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(plainForm(value), expected);
    }

    // Any of the tested numbers other than 0 means true, also -1, and the words are read without
    // regard to case. Text that is neither gives an empty result, not false, so a caller can tell
    // a missing flag from one switched off.
    void flags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<bool>>("expected");
        QTest::newRow("zero") << "0" << std::optional(false);
        QTest::newRow("one") << "1" << std::optional(true);
        QTest::newRow("minus one") << "-1" << std::optional(true);
        QTest::newRow("True") << "True" << std::optional(true);
        QTest::newRow("false") << "false" << std::optional(false);
        QTest::newRow("TRUE") << "TRUE" << std::optional(true);
        QTest::newRow("not a flag") << "x" << std::optional<bool>();
        QTest::newRow("empty") << "" << std::optional<bool>();
    }
    void flags()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<bool>, expected);
        QCOMPARE(flagValue(text), expected);
    }

    void numberItems_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 1024.0f << "1024";
        QTest::newRow("negative whole") << -15.0f << "-15";
        QTest::newRow("quarter") << 14.25f << "14.25";
        QTest::newRow("half") << 435.5f << "435.5";
        // The nearest float to 66.666... is about 66.666664, which seven digits show as 66.66666.
        // Formatting the double instead would give 66.66667.
        QTest::newRow("seven digits") << float(200.0 / 3.0) << "66.66666";
        QTest::newRow("zero") << 0.0f << "0";
        QTest::newRow("negative zero") << -0.0f << "0";
        QTest::newRow("large uses exponent") << 1e20f << "1E+20";
    }
    void numberItems()
    {
        QFETCH(float, value);
        QFETCH(QString, expected);
        // A German default on purpose: the expected texts have a decimal point, so the form must
        // not depend on the locale.
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(numberItem(value), expected);
    }

    // Red is the lowest byte and blue the highest of three, so 255 is pure red and pure blue is
    // 255 × 65536 = 16711680. Valid numbers run from 0 to 16777215; one more, or a negative one,
    // is refused.
    void colors()
    {
        const auto red = colorFromNumber(255);
        QVERIFY(red);
        QCOMPARE(red->red, 255);
        QCOMPARE(red->blue, 0);
        QCOMPARE(numberFromColor(0, 0, 255), qint64(16711680));
        QVERIFY(!colorFromNumber(16777216).has_value());
        QVERIFY(!colorFromNumber(-1).has_value());
    }

    // A separator is put in only where the folder does not end in one already. The root "C:\"
    // counts as ending in one, so no slash follows the backslash.
    void paths_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("joined");
        QTest::newRow("root") << "/"
                              << "a.jpg"
                              << "/a.jpg";
        QTest::newRow("folder") << "/home/u"
                                << "a.jpg"
                                << "/home/u/a.jpg";
        QTest::newRow("trailing slash") << "/home/u/"
                                        << "a.jpg"
                                        << "/home/u/a.jpg";
        QTest::newRow("windows root") << "C:\\"
                                      << "a.jpg"
                                      << "C:\\a.jpg";
    }
    void paths()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, joined);
        QCOMPARE(joinPath(folder, name), joined);
    }

    // The longest mount point that holds the path wins, compared by whole folder names:
    // "/media/stickig" begins with "/media/stick" but lies on "/". The drive comes back as it was
    // listed, trailing slash included, and the result is empty when none fits.
    void driveHolding_data()
    {
        QTest::addColumn<QStringList>("drives");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("drive");
        const QStringList mounted{"/", "/media/stick", "/media/stick2", "/home/"};
        QTest::newRow("root holds every folder") << mounted << "/usr/share"
                                                 << "/";
        QTest::newRow("the longest mount point") << mounted << "/media/stick/Bilder"
                                                 << "/media/stick";
        QTest::newRow("the mount point itself") << mounted << "/media/stick2"
                                                << "/media/stick2";
        QTest::newRow("a name that only begins like it") << mounted << "/media/stickig"
                                                         << "/";
        QTest::newRow("a drive with a trailing slash") << mounted << "/home/anna"
                                                       << "/home/";
        QTest::newRow("no drive holds it") << QStringList{"/media/stick"} << "/usr"
                                           << "";
    }
    void driveHolding()
    {
        QFETCH(QStringList, drives);
        QFETCH(QString, path);
        QFETCH(QString, drive);
        // The leading :: is needed because the test function of the same name hides the one under
        // test.
        QCOMPARE(::driveHolding(drives, path), drive);
    }

    void pathParts()
    {
        // The folder part keeps its final separator, so folder part and bare name put together
        // give the path again. Backslashes count as separators on every platform.
        QCOMPARE(folderPart(QStringLiteral("C:\\Bilder\\see.jpg")), QStringLiteral("C:\\Bilder\\"));
        QCOMPARE(bareName(QStringLiteral("C:\\Bilder\\see.jpg")), QStringLiteral("see.jpg"));
        // Only the part after the last separator is left, so a name cannot lead out of the folder
        // it is joined to.
        QCOMPARE(bareName(QStringLiteral("/x/y/../../.bashrc")), QStringLiteral(".bashrc"));
        QCOMPARE(folderPart(QStringLiteral("see.jpg")), QString());
    }
};

// No widgets are used here, so a main without a GUI application is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(ConversionsTest)
#include "conversions_test.moc"
