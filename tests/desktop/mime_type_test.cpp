// The file type of shows as desktops see it: a database made with
// update-mime-database from the system's definitions and ours, asked through
// GLib (gio, and xdg-mime as GNOME runs it) and through Qt.

#include "document/show_file.h"

#include <QFile>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QString showType = QStringLiteral("application/x-kormel-show");
const QString bundleType = QStringLiteral("application/x-kormel-bundle");
const QString diagramType = QStringLiteral("application/x-dia-diagram");

// Serves twice, as it stands for Plan.dia and piped through gzip for Gepackt.dia. Both names end
// in .dia like those of shows, so the content has to decide.
const QByteArray diagram = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<dia:diagram xmlns:dia=\"http://www.lysator.liu.se/~alla/dia/\">\n"
                           "  <dia:layer name=\"Hintergrund\" visible=\"true\"/>\n"
                           "</dia:diagram>\n";

QByteArray oneSlideShow()
{
    Document document;
    document.initialiseSlots();
    document.Dias(1)->PicturePath = QStringLiteral("/home/ute/Bilder/See.jpg");
    document.DiaTexts(1)->Text = QStringLiteral("Am See");
    document.DiaCount = 1;
    return showFileBytes(document, QSize(1920, 1080));
}

QByteArray emptyShow()
{
    Document document;
    document.initialiseSlots();
    return showFileBytes(document, QSize(1024, 768));
}

} // namespace

// initTestCase builds one database in m_folder, and the tests then ask it. Child processes find it
// through m_environment, Qt in this process through the variables set with qputenv. Both have to
// name the same folders, or the answers would come from different databases.
class MimeTypeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Starts as a copy of the caller's environment, so PATH and the like reach the tools;
    // initTestCase then replaces the two XDG variables.
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();

    // The program's standard output, or nothing when it fails.
    static std::optional<QString> run(const QString& program, const QStringList& arguments,
                                      const QProcessEnvironment& environment)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // waitForFinished is false when the program could not start or is still running after 60
        // seconds. The exit status comes before the exit code because the code means nothing after
        // a crash.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
                     process.readAllStandardError().constData());
            // Keeps a failure apart from a program that succeeds and prints nothing: initTestCase
            // tests only whether there is a value, while typeOfFile turns nullopt into an empty
            // string, which equals no type.
            return std::nullopt;
        }
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QString tool(const char* name)
    {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        // qFatal ends the test program, so callers do not have to check for an empty path.
        if (path.isEmpty())
            qFatal("%s is missing (scripts/install-deps installs it)", name);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Looked up before XDG_DATA_DIRS changes, since locate searches the folders named there.
        const QString systemTypes =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   QStringLiteral("mime/packages/freedesktop.org.xml"));
        QVERIFY2(!systemTypes.isEmpty(), "shared-mime-info is not installed");

        const QString data = m_folder.filePath(QStringLiteral("data"));
        const QString packages = data + QStringLiteral("/mime/packages");
        QVERIFY(QDir().mkpath(packages));
        QVERIFY(QDir().mkpath(m_folder.filePath(QStringLiteral("home"))));
        QVERIFY(QFile::copy(systemTypes, packages + QStringLiteral("/freedesktop.org.xml")));
        QVERIFY(QFile::copy(QStringLiteral(KORMEL_MIME_TYPE_FILE),
                            packages + QStringLiteral("/org.kormel.Kormel.xml")));

        // Only this database, and nothing of the user's.
        m_environment.insert(QStringLiteral("XDG_DATA_DIRS"), data);
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"),
                             m_folder.filePath(QStringLiteral("home")));
        // The argument is the folder above packages; the tool reads the definitions in packages
        // and writes its results beside it. Both definition files go through one run, so the
        // answers come from the merged rules.
        QVERIFY(run(tool("update-mime-database"), {data + QStringLiteral("/mime")}, m_environment));
        // Qt reads the same variables when it first looks for a type.
        for (const QString& name :
             {QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("XDG_DATA_HOME")})
            qputenv(name.toLatin1(), m_environment.value(name).toLocal8Bit());
    }

    void typeOfFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("type");

        QTest::newRow("a show as Kormel writes it") << "Urlaub.dia" << oneSlideShow() << showType;
        QTest::newRow("an empty show") << "Neu.dia" << emptyShow() << showType;
        QTest::newRow("a show with blanks before its numbers")
            << "Alt.dia" << QByteArray(" 800\r\n 600\r\n\"C:\\Musik\"\r\n\"C:\\a.bmp\"\r\n")
            << showType;
        QTest::newRow("a show with its header on one line")
            << "Komma.dia" << QByteArray("800,600,\"C:\\Musik\"\r\n") << showType;
        // A lone \r is the line end here, so the content has three lines: -1, -1 and a pair of
        // quotes.
        QTest::newRow("a show with a negative width and old Mac line ends")
            << "Minus.dia" << QByteArray("-1\r-1\r\"\"\r") << showType;
        QTest::newRow("a show without its extension") << "Urlaub" << oneSlideShow() << showType;
        QTest::newRow("a plain diagram") << "Plan.dia" << diagram << diagramType;
        // Empty content tells typeOfFile to make the bytes with gzip, so a row that really means
        // an empty file cannot be written this way.
        QTest::newRow("a gzipped diagram") << "Gepackt.dia" << QByteArray() << diagramType;
        // An empty ZIP archive: what a packed show begins and ends with.
        QTest::newRow("a packed show")
            << "Urlaub.kormel" << QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')
            << bundleType;
        // Begins with a digit and has quotes on its second line, yet must stay plain text: a
        // number at the start is not enough to make a show.
        QTest::newRow("a note that starts with a number")
            << "Einkauf" << QByteArray("1. Brot\n2. \"Bio\"-Milch\n")
            << QStringLiteral("text/plain");
    }

    void typeOfFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, type);

        const QString path = m_folder.filePath(name);
        if (content.isEmpty()) {
            // gzip as the diagram editor writes its files.
            QProcess gzip;
            // Without a file name gzip reads standard input; -c sends the result to standard
            // output and -n leaves name and time out of the header.
            gzip.start(tool("gzip"), {QStringLiteral("-c"), QStringLiteral("-n")});
            QVERIFY(gzip.waitForStarted());
            gzip.write(diagram);
            // gzip reads until its input ends, so with the channel left open waitForFinished would
            // run into its timeout.
            gzip.closeWriteChannel();
            QVERIFY(gzip.waitForFinished());
            content = gzip.readAllStandardOutput();
            QVERIFY(content.startsWith("\x1f\x8b"));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        // Writes out what QFile still buffers, before other processes read the file.
        file.close();

        const QString gio = run(tool("gio"),
                                {QStringLiteral("info"), QStringLiteral("-a"),
                                 QStringLiteral("standard::content-type"), path},
                                m_environment)
                                .value_or(QString());
        // Other lines may come before the attribute, so only the end of the answer is compared.
        QVERIFY2(gio.endsWith(QStringLiteral("standard::content-type: ") + type), qPrintable(gio));

        // Without a desktop, xdg-mime asks `file`, which knows nothing of the
        // database; under GNOME it asks GLib as the file manager does.
        QProcessEnvironment gnome = m_environment;
        gnome.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        QCOMPARE(run(tool("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), path},
                     gnome)
                     .value_or(QString()),
                 type);

        // By default Qt weighs both the name and the content of the file.
        QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name(), type);
    }

    void nameInEnglishAndGerman_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("comment");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << "Kormel slide show";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Kormel Dia-Show";
        // Another country than Germany, with the same German text expected: the language alone has
        // to be enough.
        QTest::newRow("Austrian German")
            << QLocale(QLocale::German, QLocale::Austria) << "Kormel Dia-Show";
    }

    void nameInEnglishAndGerman()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, comment);
        const QLocale before;
        // comment() chooses its translation by the default locale, so the default is changed
        // around this one lookup.
        QLocale::setDefault(locale);
        const QString shown = QMimeDatabase().mimeTypeForName(showType).comment();
        // Put back before the comparison, because a failing QCOMPARE leaves the function and the
        // next rows would run with the changed locale.
        QLocale::setDefault(before);
        QCOMPARE(shown, comment);
    }
};

QTEST_GUILESS_MAIN(MimeTypeTest)
#include "mime_type_test.moc"
