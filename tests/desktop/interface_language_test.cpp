// The interface speaks the desktop's language: each case starts this test
// again under its own locale, lets that copy set up its translations as the
// program does, open the editor and ask a question in a real message box,
// and reads back what the windows said. A show file stays the same in every
// language. The translation file itself is checked for messages left
// untranslated or translated with a placeholder or accelerator lost.

#include "app/program.h"
#include "app/translations.h"
#include "dialogs/slide_dialog.h"
#include "editor/main_window.h"
#include "import/import_window.h"
#include "platform/qt_platform.h"
#include "test_program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// Set in the environment of the copy that reports its texts.
constexpr char reportVariable[] = "KORMEL_REPORT_INTERFACE_TEXTS";

// The copy: the program's translations for the system locale, the editor,
// the question "Neu" asks in a real message box, and a button Qt labels
// itself; all printed as one JSON object.
int reportTexts(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installTranslations(app, windowLanguage(systemInterfaceLanguage()));

    QtPlatform platform;
    Program program(platform);
    program.start();
    EditorWindow& editor = program.editor();

    QJsonObject report;
    report.insert(QStringLiteral("fileMenu"), editor.mnuFile->title());
    report.insert(QStringLiteral("open"), editor.mnuFileOpen->text());
    report.insert(QStringLiteral("addSlide"), editor.adddia->text());
    report.insert(QStringLiteral("startShow"), editor.mnuViewRefresh->text());
    // The empty page's first way to begin.
    if (const auto* hint = editor.findChild<QPushButton*>(QStringLiteral("hintAddPictures")))
        report.insert(QStringLiteral("startHint"), hint->text());

    // The box is read while it waits, then answered No.
    QTimer::singleShot(0, [&report] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        report.insert(QStringLiteral("question"), box->text());
        QJsonArray buttons;
        for (QAbstractButton* button : box->buttons())
            buttons.append(button->text());
        report.insert(QStringLiteral("buttons"), buttons);
        box->reject();
    });
    editor.mnuFileNew->trigger();

    QDialogButtonBox qtButtons(QDialogButtonBox::Cancel);
    report.insert(QStringLiteral("qtCancel"),
                  qtButtons.button(QDialogButtonBox::Cancel)->text().remove(u'&'));

    std::fputs(QJsonDocument(report).toJson().constData(), stdout);
    return 0;
}

// The %1 … %99 of a text, as a set.
QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// Whether the text marks an accelerator ("&Datei"; "&&" is a plain "&").
bool hasAccelerator(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("(^|[^&])(&&)*&[^&\\s]"));
    return pattern.match(text).hasMatch();
}

struct TranslatedMessage
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

QList<TranslatedMessage> readTranslations(const QString& path)
{
    QList<TranslatedMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TranslatedMessage message;
    bool obsolete = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                message = TranslatedMessage{context, {}, {}, false};
            } else if (xml.name() == u"source") {
                message.source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const QStringView type = xml.attributes().value(QStringLiteral("type"));
                obsolete = type == u"vanished" || type == u"obsolete";
                message.finished = type.isEmpty();
                message.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && !obsolete) {
            messages.append(message);
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

} // namespace

class InterfaceLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("addSlide");
        QTest::addColumn<QString>("startShow");
        QTest::addColumn<QString>("startHint");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("qtCancel");

        const auto english = [](const char* name, const char* lang) {
            QTest::newRow(name) << lang << "&File"
                                << "&Open..."
                                << "Add Slide"
                                << "Start Slide Show"
                                << "Add Pictures... – choose photos, each becomes a slide"
                                << "Do you really want to create a new slide show??"
                                << QStringList{"Yes", "No"} << "Cancel";
        };
        english("English desktop", "en_US.UTF-8");
        english("French desktop reads English", "fr_FR.UTF-8");
        QTest::newRow("German desktop, unchanged")
            << "de_DE.UTF-8"
            << "&Datei"
            << "Ö&ffnen..."
            << "Dia hinzufügen"
            << "Dia-Show starten"
            << "Bilder hinzufügen... – Fotos auswählen, jedes wird ein Dia"
            << "Wollen Sie wirklich eine neue DiaShow erstellen??" << QStringList{"Ja", "Nein"}
            << "Abbrechen";
    }

    void texts()
    {
        QFETCH(QString, lang);

        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), lang);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QString::fromLatin1(reportVariable), QStringLiteral("1"));
        // Settings and recovery files of the copy stay out of the user's home.
        environment.insert(QStringLiteral("HOME"), home.path());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                 "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            environment.remove(QString::fromLatin1(name));

        QProcess copy;
        copy.setProcessEnvironment(environment);
        copy.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(copy.waitForFinished(60000));
        const QByteArray errors = copy.readAllStandardError();
        QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0,
                 errors.constData());
        QJsonParseError parsed;
        const QJsonObject report =
            QJsonDocument::fromJson(copy.readAllStandardOutput(), &parsed).object();
        QVERIFY2(parsed.error == QJsonParseError::NoError,
                 qPrintable(parsed.errorString() + u'\n' + QString::fromLocal8Bit(errors)));

        QFETCH(QString, fileMenu);
        QCOMPARE(report.value(u"fileMenu").toString(), fileMenu);
        QFETCH(QString, open);
        QCOMPARE(report.value(u"open").toString(), open);
        QFETCH(QString, addSlide);
        QCOMPARE(report.value(u"addSlide").toString(), addSlide);
        QFETCH(QString, startShow);
        QCOMPARE(report.value(u"startShow").toString(), startShow);
        QFETCH(QString, startHint);
        QCOMPARE(report.value(u"startHint").toString(), startHint);
        QFETCH(QString, question);
        QCOMPARE(report.value(u"question").toString(), question);
        QFETCH(QStringList, buttons);
        QStringList shownButtons;
        for (const QJsonValue& button : report.value(u"buttons").toArray())
            shownButtons << button.toString();
        shownButtons.sort();
        buttons.sort();
        QCOMPARE(shownButtons, buttons);
        QFETCH(QString, qtCancel);
        QCOMPARE(report.value(u"qtCancel").toString(), qtCancel);
    }

    // The placement placeholder and the transition words are shown in the
    // interface's language, but a committed slide stores the German words, so
    // the show file is the same as one saved on a German desktop.
    void storedWordsStayGerman()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral("kormel_en"), QStringLiteral(":/i18n")));
        QVERIFY(QCoreApplication::installTranslator(&english));
        const auto uninstall =
            qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
        const QString german = QStringLiteral("Bitte Ausrichtung wählen!!");
        const QString shown = QStringLiteral("Choose a placement!!");

        TestProgram test;
        const QString path = test.picture(QStringLiteral("see.png"));
        SlideDialog* form = test.program.showForm1();
        QVERIFY(form);
        QCOMPARE(form->Combo1->currentText(), shown);
        test.platform.fileAnswers.enqueue(FakePlatform::choice(path));
        form->Command1_Click();
        form->Combo2->setCurrentText(QStringLiteral("Cross-fade"));
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QVERIFY(test.platform.messages.isEmpty());
        QCOMPARE(test.document().DiaTexts(1)->Alignment, german);
        QCOMPARE(test.document().Dias(1)->Effect, QStringLiteral("Überblenden"));

        // Edited again, the slide shows both as the language has them.
        test.editor().bearbtn_Click();
        form = test.program.form1();
        QVERIFY(form);
        QCOMPARE(form->Combo1->currentText(), shown);
        QCOMPARE(form->Combo2->currentText(), QStringLiteral("Cross-fade"));
        QTest::mouseClick(form->Command2, Qt::LeftButton);
        QCOMPARE(test.document().DiaTexts(1)->Alignment, german);
        QCOMPARE(test.document().Dias(1)->Effect, QStringLiteral("Überblenden"));

        // The import offers the same names for the same words.
        ImportWindow* import = test.program.showForm4();
        QVERIFY(import);
        QCOMPARE(import->Combo1->itemText(2), QStringLiteral("Push"));
        QCOMPARE(import->Combo1->itemData(2).toString(), QStringLiteral("Schieben"));
    }

    void translationFile()
    {
        const QList<TranslatedMessage> messages =
            readTranslations(QStringLiteral(KORMEL_TRANSLATION_FILE));
        QVERIFY(!messages.isEmpty());
        for (const TranslatedMessage& message : messages) {
            const QString where = message.context + QStringLiteral(": ") + message.source;
            QVERIFY2(message.finished && !message.translation.isEmpty(),
                     qPrintable(QStringLiteral("unfinished: ") + where));
            QVERIFY2(placeholders(message.translation) == placeholders(message.source),
                     qPrintable(QStringLiteral("placeholders differ: ") + where));
            QVERIFY2(hasAccelerator(message.translation) == hasAccelerator(message.source),
                     qPrintable(QStringLiteral("accelerator differs: ") + where));
        }
    }
};

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsSet(reportVariable))
        return reportTexts(argc, argv);
    QApplication app(argc, argv);
    InterfaceLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "interface_language_test.moc"
