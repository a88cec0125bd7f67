/*
 * Checks which suffix defaultSuffix() takes from a file dialog's filter: a single pattern with one
 * plain extension gives that extension, and the other filters tried give an empty string.
 */
#include "platform/qt_platform.h"

#include <QTest>

class QtPlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultSuffix_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("the show filter") << "Dia-Show (*.dia)"
                                         << "dia";
        QTest::newRow("a bare pattern") << "*.txt"
                                        << "txt";
        QTest::newRow("two patterns") << "Bilder (*.jpg *.png)"
                                      << "";
        // Two filters leave the choice open, even though the first alone would give "dia".
        QTest::newRow("two filters") << "Dia-Show (*.dia);;Alle Dateien (*)"
                                     << "";
        QTest::newRow("every file") << "Alle Dateien (*)"
                                    << "";
        QTest::newRow("a wildcard in the extension") << "Show (*.d?a)"
                                                     << "";
        QTest::newRow("a double extension") << "Archiv (*.tar.gz)"
                                            << "";
        QTest::newRow("no filter") << ""
                                   << "";
    }
    void defaultSuffix()
    {
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        // The leading :: is needed: inside the class the plain name means this test slot, which
        // hides the free function.
        QCOMPARE(::defaultSuffix(filter), suffix);
    }
};

// Only strings are compared, so a QCoreApplication will do and no display is needed.
QTEST_GUILESS_MAIN(QtPlatformTest)
#include "qt_platform_test.moc"
