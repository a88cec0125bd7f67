// The program as the windows' owner: closing the editor closes the others.
#include "test_program.h"

#include "about/about_box.h"
#include "export/export_window.h"
#include "import/import_window.h"

#include <QEvent>
#include <QPointer>
#include <QTest>

namespace {
// Records the order in which watched windows get their close event.
class CloseRecorder : public QObject
{
public:
    QStringList order;

    void watch(QWidget* window, const QString& name)
    {
        m_names.insert(window, name);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            order << m_names.value(watched);
        return false;
    }

private:
    QHash<QObject*, QString> m_names;
};
} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    // The editor's unload closes the other windows, the most recently opened
    // first; a window opened again counts from its new opening.
    void unloadClosesMostRecentlyOpenedFirst()
    {
        TestProgram test;
        Program& program = test.program;
        CloseRecorder recorder;
        recorder.watch(program.showForm4(), QStringLiteral("import"));
        QPointer<ExportWindow> exportWindow = program.showForm5();
        exportWindow->close();
        QTRY_VERIFY(!program.form5());
        recorder.watch(program.showAbout(), QStringLiteral("about"));
        recorder.watch(program.showForm5(), QStringLiteral("export"));
        recorder.order.clear();

        test.editor().close();

        QCOMPARE(recorder.order, (QStringList{QStringLiteral("export"), QStringLiteral("about"),
                                              QStringLiteral("import")}));
        QVERIFY(!program.form4() && !program.form5() && !program.about());
    }
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
