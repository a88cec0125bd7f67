/*
 * Checks how font family names lose the foundry tag in brackets at their end, first on fixed lists
 * and then on the fonts of the machine running the test. The second part compares the platform's
 * list with Qt's own font database, so it holds for whatever fonts are installed.
 */
#include "platform/font_names.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QSet>
#include <QTest>

class FontNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void plainFamilies_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QStringList>("expected");
        // Both tagged names shorten to C059, which is then listed once, at the place of the first.
        QTest::newRow("two foundries of one family")
            << QStringList{"Arial", "C059 [UKWN]", "C059 [urw]", "Z003"}
            << QStringList{"Arial", "C059", "Z003"};
        QTest::newRow("tagged and plain")
            << QStringList{"Liberation Sans", "Liberation Sans [1ASC]"}
            << QStringList{"Liberation Sans"};
        QTest::newRow("names without tags stay") << QStringList{"DejaVu Sans", "Noto Sans Mono"}
                                                 << QStringList{"DejaVu Sans", "Noto Sans Mono"};
        QTest::newRow("brackets inside a name stay")
            << QStringList{"Font [Bold] Sans"} << QStringList{"Font [Bold] Sans"};
        // Cutting the tag here would leave an empty name.
        QTest::newRow("nothing but a tag stays as it is")
            << QStringList{"[urw]"} << QStringList{"[urw]"};
        QTest::newRow("empty list") << QStringList{} << QStringList{};
    }
    void plainFamilies()
    {
        QFETCH(QStringList, families);
        QFETCH(QStringList, expected);
        QCOMPARE(plainFontFamilies(families), expected);
    }

    // The font dialog's list on this machine: every family once, none with
    // a foundry's tag, and every family the toolkit knows is there.
    void systemListHasPlainNames()
    {
        QtPlatform platform;
        const QStringList listed = platform.fontFamilies();
        QVERIFY(!listed.isEmpty());
        // A set drops repeats, so equal sizes mean that no family is listed twice.
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), listed.size());
        for (const QString& family : listed)
            QVERIFY2(!family.endsWith(u']'), qPrintable(family));
        // The toolkit's names may carry tags, so they are shortened the same way before the
        // lookup.
        for (const QString& family : QFontDatabase::families())
            QVERIFY2(listed.contains(plainFontFamilies({family}).value(0)), qPrintable(family));
    }
};

// The font database needs a GUI application, which this main creates.
QTEST_MAIN(FontNamesTest)
#include "font_names_test.moc"
