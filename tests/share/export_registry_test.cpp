// An export is one registration: it then appears in the "Datei" menu and on
// the command line, and runs from both.
#include "app/command_line.h"
#include "app/command_line_export.h"
#include "document/show_session.h"
#include "editor/main_window.h"
#include "export/commands/export_commands.h"
#include "export/commands/exporters.h"
#include "test_program.h"
#include "window_controls.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// Writes the number of slides into its file.
class ProbeExporter : public Exporter
{
public:
    // This name is the key for the rest: the tests find the option as --export-probe, the menu
    // entry as export-probe and the progress line as "probe: 1 von 1".
    QString name() const override { return QStringLiteral("probe"); }
    QString menuText() const override { return QStringLiteral("Als Probe exportieren..."); }
    QString commandLineHelp() const override { return QStringLiteral("Schreibt eine Probe."); }
    Target target() const override { return Target::File; }
    // Used as the filter of the file dialog. Its ending is also added to a name chosen without
    // one, so "ausgabe" becomes ausgabe.probe.
    QString fileKinds() const override { return QStringLiteral("Probe (*.probe)"); }
    ExportOutcome run(const ExportJob& job, const ExportProgress& progress) const override
    {
        ExportOutcome outcome;
        // The progress function may be empty, so it is tested before the call. A false answer
        // means cancel, and as this comes before the file is opened, a cancelled run leaves
        // nothing behind.
        if (progress && !progress(1, 1)) {
            outcome.cancelled = true;
            outcome.error = QStringLiteral("abgebrochen");
            return outcome;
        }
        QFile file(job.target);
        // Complete means that the file could be opened and at least one byte was written. A show
        // of two slides gives the single character "2", which lets the tests see which state of
        // the show was exported.
        outcome.complete =
            file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(job.show.count())) > 0;
        outcome.written = job.target;
        return outcome;
    }
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ExportRegistryTest : public QObject
{
    Q_OBJECT

private slots:
    // The registry is shared by the whole process. Adding the probe once, before the first test,
    // means that each TestProgram built later finds it and that it is listed a single time.
    void initTestCase() { standardExporters().add(std::make_shared<ProbeExporter>()); }

    void theProgramsExportsAreRegistered()
    {
        QStringList names;
        for (const auto& exporter : standardExporters().all())
            names << exporter->name();
        // The order counts as well as the names: the probe was added last and comes last, and the
        // menu test below relies on pdf, pack and probe following one another.
        QCOMPARE(names, (QStringList{"folder", "video", "web", "pdf", "pack", "probe"}));
    }

    void aRegisteredExportIsInTheMenu()
    {
        TestProgram test;
        putPicture(test.document(), 1, test.picture(QStringLiteral("see.jpg")), QSizeF(64, 48));
        putPicture(test.document(), 2, test.picture(QStringLiteral("berg.jpg")), QSizeF(64, 48));
        QStringList texts;
        for (const QAction* action :
             control<QMenu>(test.editor(), QStringLiteral("mnuFile"))->actions())
            texts << action->text();
        const qsizetype pdfAt = texts.indexOf(QStringLiteral("Als PDF exportieren..."));
        QVERIFY(pdfAt >= 0);
        QCOMPARE(texts.value(pdfAt + 1), QStringLiteral("Show packen..."));
        QCOMPARE(texts.value(pdfAt + 2), QStringLiteral("Als Probe exportieren..."));

        auto* entry = test.editor().findChild<QAction*>(QStringLiteral("export-probe"));
        QVERIFY(entry);
        // The answer has to be queued before the entry is triggered, because the file dialog is
        // asked for during trigger().
        test.platform.fileAnswers.enqueue(
            FakePlatform::choice(test.folder.filePath(QStringLiteral("ausgabe"))));
        entry->trigger();
        QCOMPARE(test.platform.fileDialogs.size(), 1);
        QCOMPARE(test.platform.fileDialogs[0].filter, QStringLiteral("Probe (*.probe)"));
        QCOMPARE(bytesOf(test.folder.filePath(QStringLiteral("ausgabe.probe"))), QByteArray("2"));
        QVERIFY(test.platform.messages.isEmpty());
    }

    // The export runs on the show as it was when it began: a change made
    // while the progress window answers events is not half in it.
    void theMenuExportsTheShowAsItWasWhenItBegan()
    {
        TestProgram test;
        putPicture(test.document(), 1, test.picture(QStringLiteral("see.jpg")), QSizeF(64, 48));
        putPicture(test.document(), 2, test.picture(QStringLiteral("berg.jpg")), QSizeF(64, 48));
        ShowSession& session = test.program.session();
        QCOMPARE(session.show().count(), 2);
        // Fires at the first events the progress window lets through.
        QTimer::singleShot(0, &session, [&session] {
            Show shorter = session.show();
            shorter.setSlides(shorter.slides().first(1));
            session.apply(QStringLiteral("Dia entfernen"), shorter);
        });
        test.platform.fileAnswers.enqueue(
            FakePlatform::choice(test.folder.filePath(QStringLiteral("ausgabe"))));
        auto* entry = test.editor().findChild<QAction*>(QStringLiteral("export-probe"));
        QVERIFY(entry);
        entry->trigger();
        // Both numbers are needed. One slide left in the session proves that the timer fired while
        // trigger() was running, and "2" in the file proves that the export still worked on the
        // earlier state.
        QCOMPARE(session.show().count(), 1);
        QCOMPARE(bytesOf(test.folder.filePath(QStringLiteral("ausgabe.probe"))), QByteArray("2"));
    }

    void aRegisteredExportIsOnTheCommandLine()
    {
        const StartRequest help = CommandLine::parse({"kormel", "--help"}, commandLineExports());
        QVERIFY2(help.output.contains(u"--export-probe") &&
                     help.output.contains(u"Schreibt eine Probe."),
                 qPrintable(help.output));

        TestProgram test;
        putPicture(test.document(), 1, test.picture(QStringLiteral("see.jpg")), QSizeF(64, 48));
        const QString show = test.folder.filePath(QStringLiteral("show.dia"));
        // Answers the dialog of "save as" below, which puts a real show file on disk for the
        // command line to read.
        test.platform.fileAnswers.enqueue(FakePlatform::choice(show));
        trigger(test.editor(), QStringLiteral("mnuFileSaveAs"));
        QVERIFY(QFile::exists(show));
        const QString target = test.folder.filePath(QStringLiteral("show.probe"));
        // Parsing yields a request and writes no file; the export itself happens in
        // runExportCommand further down, which receives the parsed name, show and target.
        const StartRequest request =
            CommandLine::parse({"kormel", "--export-probe", show, target}, commandLineExports());
        QCOMPARE(request.action, StartAction::Export);
        QCOMPARE(request.exportName, QStringLiteral("probe"));
        QCOMPARE(request.target, target);

        QString said;
        QTextStream errors(&said);
        QCOMPARE(
            runExportCommand({request.exportName, request.show, request.target, {}, {}}, errors),
            0);
        // The show was saved with one slide, so the probe writes "1", and its single progress step
        // appears as "1 von 1".
        QCOMPARE(bytesOf(target), QByteArray("1"));
        QVERIFY2(said.contains(u"probe: 1 von 1") && said.contains(u"Geschrieben: "),
                 qPrintable(said));
    }
};

QTEST_MAIN(ExportRegistryTest)
#include "export_registry_test.moc"
