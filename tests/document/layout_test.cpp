/*
 * Checks that a caption is cut to the part a small screen can show, both in the number of lines
 * and in the length of a line. The rows give text and expected result, and one function runs them
 * against the same screen.
 */
#include "document/layout.h"

#include <QTest>

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void captionPartShown_data();
    void captionPartShown();
};

void LayoutTest::captionPartShown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // A screen of 10 x 50 pixels with lines 20 pixels apart: 3 lines of 11
    // characters are kept.
    QTest::newRow("short caption") << "Am See"
                                   << "Am See";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("lines that fit") << "eins\nzwei\ndrei"
                                    << "eins\nzwei\ndrei";
    // The 10 pixel width leaves 11 characters, one more than its pixels, however long the line is.
    QTest::newRow("line wider than the screen") << QString(5000, u'x') << QString(11, u'x');
    QTest::newRow("more lines than fit") << "1\n2\n3\n4\n5\n6"
                                         << "1\n2\n3";
    // Lines are cut separately: 20 become 11, 3 stay, 30 become 11, and the fourth line is
    // dropped.
    QTest::newRow("each line cut")
        << QString(20, u'a') + u'\n' + QString(3, u'b') + u'\n' + QString(30, u'c') + u'\n' + u'd'
        << QString(11, u'a') + u'\n' + QString(3, u'b') + u'\n' + QString(11, u'c');
    // An emoji takes two UTF-16 units, so a cut after 11 would keep half of the first one; the
    // result stops at 10.
    QTest::newRow("no character split in two")
        << QString(10, u'x') + QStringLiteral("\U0001F600\U0001F600") << QString(10, u'x');
    QTest::newRow("trailing line break kept") << "oben\n"
                                              << "oben\n";
}

void LayoutTest::captionPartShown()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The leading :: is needed because the test method of the same name hides the free function.
    QCOMPARE(::captionPartShown(text, 10, 50, 20), expected);
}

QTEST_GUILESS_MAIN(LayoutTest)
#include "layout_test.moc"
