// The interface speaks the desktop's language: each case starts this test
// again under its own locale, lets that copy set up its translations as the
// program does, open the editor and ask a question in a real message box,
// and reads back what the windows said. A show file stays the same in every
// language. The translation file itself is checked for messages left
// untranslated or translated with a placeholder or accelerator lost.

#include "about/about_box.h"
#include "app/program.h"
#include "app/translations.h"
#include "dialogs/font_dialog.h"
#include "dialogs/slide_dialog.h"
#include "editor/main_window.h"
#include "editor/mnemonics.h"
#include "export/export_window.h"
#include "export/video_export_window.h"
#include "export/web/web_export_window.h"
#include "import/import_window.h"
#include "import/picture_browser.h"
#include "platform/qt_platform.h"
#include "test_program.h"
#include "window_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>

// QtTest keeps the values of a data row as QVariant, so the enum has to be a known metatype before
// eachLanguage_data() can add a column of it and eachLanguage() can fetch it.
Q_DECLARE_METATYPE(InterfaceLanguage)

namespace {

// Set in the environment of the copy that reports its texts.
constexpr char reportVariable[] = "KORMEL_REPORT_INTERFACE_TEXTS";

// The copy: the program's translations for the system locale, the editor,
// the question "Neu" asks in a real message box, and a button Qt labels
// itself; all printed as one JSON object.
int reportTexts(int argc, char* argv[])
{
    // The copy creates its own QApplication, which is why main() branches here before it makes
    // one: a process may hold only one at a time.
    QApplication app(argc, argv);
    // Both names must be set before QSettings() is constructed below, because the default
    // constructor derives its file from them. With these names it reads .config/Kormel/Kormel.conf
    // under the home directory, the very file texts() writes the chosen language into.
    QCoreApplication::setOrganizationName(QStringLiteral("Kormel"));
    QCoreApplication::setApplicationName(QStringLiteral("Kormel"));
    // The translators go in before Program exists, so texts looked up while the editor is being
    // built already come out in the right language.
    installTranslations(app, windowLanguage(startInterfaceLanguage(QSettings())));

    // Declared before the program so that it is destroyed after it; the program is handed a
    // reference to it.
    QtPlatform platform;
    Program program(platform);
    program.start();
    EditorWindow& editor = program.editor();

    // The keys inserted from here on are the ones texts() looks up. A key left out reads back
    // there as an empty string, so a control that is not found shows up as a failed comparison and
    // not as a skipped one.
    QJsonObject report;
    report.insert(QStringLiteral("fileMenu"),
                  control<QMenu>(editor, QStringLiteral("mnuFile"))->title());
    report.insert(QStringLiteral("open"),
                  control<QAction>(editor, QStringLiteral("mnuFileOpen"))->text());
    report.insert(QStringLiteral("addSlide"),
                  control<QAction>(editor, QStringLiteral("adddia"))->text());
    report.insert(QStringLiteral("startShow"),
                  control<QAction>(editor, QStringLiteral("mnuViewRefresh"))->text());
    // The empty page's first way to begin.
    if (const auto* hint = editor.findChild<QPushButton*>(QStringLiteral("hintAddPictures")))
        report.insert(QStringLiteral("startHint"), hint->text());
    report.insert(QStringLiteral("languageMenu"),
                  control<QMenu>(editor, QStringLiteral("mnuViewLanguage"))->title());
    report.insert(QStringLiteral("moveEarlier"),
                  control<QAction>(editor, QStringLiteral("moveForwardAction"))->text());
    // The date depends on the day of the run, so texts() checks it against a pattern and not
    // against a fixed text.
    report.insert(QStringLiteral("date"),
                  control<QLabel>(editor, QStringLiteral("statusDate"))->text());

    // The box is read while it waits, then answered No.
    QTimer::singleShot(0, [&report] {
        // The timer has to be armed before the action is triggered, because trigger() does not
        // return while the modal box is open. The callback then runs inside the box's own event
        // loop, where the box is the active modal widget.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        report.insert(QStringLiteral("question"), box->text());
        QJsonArray buttons;
        for (QAbstractButton* button : box->buttons())
            buttons.append(button->text());
        // The buttons are stored in the order the box returns them, which may differ between
        // styles; texts() sorts them before it compares.
        report.insert(QStringLiteral("buttons"), buttons);
        // Closing the box ends its event loop and lets trigger() return. Without this the copy
        // would wait for an answer until texts() gives up on it.
        box->reject();
    });
    control<QAction>(editor, QStringLiteral("mnuFileNew"))->trigger();

    // This label comes from Qt's own translations and not from the program's, so it shows whether
    // those were installed as well. A mnemonic marker is taken out because Qt may or may not put
    // one in, depending on the platform.
    QDialogButtonBox qtButtons(QDialogButtonBox::Cancel);
    report.insert(QStringLiteral("qtCancel"),
                  qtButtons.button(QDialogButtonBox::Cancel)->text().remove(u'&'));

    // Standard output must carry nothing but this object, as texts() parses all of it as one JSON
    // document. Warnings from Qt go to standard error by default and do not disturb it.
    std::fputs(QJsonDocument(report).toJson().constData(), stdout);
    return 0;
}

// The %1 … %99 of a text, as a set.
QSet<QString> placeholders(const QString& text)
{
    // A set forgets order and repetition, so a translation may move its placeholders around: "%1
    // of %2" and "%2: %1" give the same set, while a text that lost %2 gives a different one.
    static const QRegularExpression pattern(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// Whether the text marks an accelerator ("&Datei"; "&&" is a plain "&").
bool hasAccelerator(const QString& text)
{
    // Pairs of "&" are consumed first, and one more "&" must follow that stands directly before a
    // character other than a space. "&Datei" matches; "Save && Close" does not, since its two
    // signs form a pair, and neither does "A & B", where a space follows.
    static const QRegularExpression pattern(QStringLiteral("(^|[^&])(&&)*&[^&\\s]"));
    return pattern.match(text).hasMatch();
}

// One message element of a .ts file. It is finished only if its translation element carries no
// type attribute; one marked "unfinished" is kept with the flag false, so that translationFile()
// can report it by name.
struct TranslatedMessage
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

QList<TranslatedMessage> readTranslations(const QString& path)
{
    // A file that cannot be opened gives an empty list and no warning. translationFile() notices
    // either way: with no messages from the sources its check for an empty set fails, and with
    // none from a language file the first source message counts as missing.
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
                // The name element stands once at the head of each context, before its messages,
                // so the value is kept and copied into every message that follows until the next
                // name is read.
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                // Starting from a fresh value keeps the source or translation of the message
                // before from leaking into this one.
                message = TranslatedMessage{context, {}, {}, false};
            } else if (xml.name() == u"source") {
                message.source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const QStringView type = xml.attributes().value(QStringLiteral("type"));
                // Messages that lupdate has marked as no longer in the sources are dropped when
                // their element ends, so they count neither as translated nor as unfinished. The
                // decision can only fall there, since the type is known from the translation
                // element inside the message.
                obsolete = type == u"vanished" || type == u"obsolete";
                message.finished = type.isEmpty();
                // readElementText() also consumes the closing tag, so the branch for end elements
                // below sees the end of the message but not that of its source or translation.
                message.translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && !obsolete) {
            messages.append(message);
        }
    }
    // An XML error makes atEnd() true and so ends the loop. The messages complete by then are
    // still returned, and the warning tells why later ones may be reported as missing.
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// What is wrong with the mnemonics of a menu's entries: one without, or two
// with the same letter; empty when nothing is.
QString mnemonicProblem(QWidget* menu)
{
    // Maps each letter to the text of the entry that took it first, so that a clash can name both
    // entries.
    QHash<QString, QString> seen;
    for (const QAction* action : menu->actions()) {
        // Separators and entries without a text cannot show a mnemonic and are not asked for one.
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        const QString letter = mnemonicOf(action->text());
        if (letter.isEmpty())
            return QStringLiteral("no mnemonic: ") + action->text();
        if (seen.contains(letter))
            return QStringLiteral("same mnemonic: ") + seen.value(letter) + QStringLiteral(", ") +
                   action->text();
        seen.insert(letter, action->text());
    }
    return QString();
}

// The texts of the window's labels, check boxes and buttons that are wider
// than the room their control gives them (or, wrapped, taller); empty when
// all fit.
QString cutOffText(QWidget* window)
{
    // Every text that does not fit is collected before returning, so one failing run names all of
    // a window's cuts and not just the first.
    QStringList cuts;
    const auto cut = [](QWidget* control, const QString& text, int needed, int room) {
        // Gives the window, the control, the text and the two sizes in pixels: a text 120 wide in
        // a room of 100 ends in "120>100". For a wrapped label the numbers are heights.
        return QStringLiteral("%1/%2 \"%3\" %4>%5")
            .arg(control->window()->objectName(), control->objectName(), text)
            .arg(needed)
            .arg(room);
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // isHidden() is true only for a control that is hidden itself. One that is out of sight
        // merely because its parent is not shown is still measured, so texts on pages not in front
        // are covered too.
        if (label->isHidden() || label->text().isEmpty())
            continue;
        // A wrapped label keeps its width and grows downwards, so the height its text needs at the
        // present width is what counts. The width of the unbroken text would say nothing here.
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                cuts << cut(label, label->text(), label->heightForWidth(label->width()),
                            label->height());
            continue;
        }
        // The expression removes each "&" that is not followed by another one: "&Datei" is
        // measured as "Datei" and "A && B" as "A & B", as they appear on screen.
        const int needed = label->fontMetrics().horizontalAdvance(
            QString(label->text()).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
        // A positive indent is taken off both sides, so a contents width of 100 with an indent of
        // 4 leaves 92. A negative indent means the label has none set and counts as 0.
        const int room = label->contentsRect().width() - 2 * std::max(label->indent(), 0);
        if (needed > room)
            cuts << cut(label, label->text(), needed, room);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isHidden() || button->text().isEmpty())
            continue;
        // The style knows how much of a control is left for its contents. For check boxes and
        // radio buttons that is the part beside the indicator, for push buttons the part inside
        // the frame, so the matching sub-element has to be chosen. Other kinds of button, such as
        // tool buttons, are passed over.
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        QStyleOptionButton option;
        // Fills in the rectangle, state and font metrics of the button, from which the style works
        // out the contents rectangle.
        option.initFrom(button);
        option.text = button->text();
        if (qobject_cast<QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<QPushButton*>(button))
            continue;
        const int room = button->style()->subElementRect(contents, &option, button).width();
        const int needed = button->fontMetrics().horizontalAdvance(
            QString(button->text()).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
        if (needed > room)
            cuts << cut(button, button->text(), needed, room);
    }
    return cuts.join(QStringLiteral("; "));
}

} // namespace

// QtTest runs the private slots in turn; a slot whose name ends in "_data" supplies the rows for
// the slot of the same name, which is then called once per row. texts() checks a separate process
// started under another locale, while the other cases work on windows or files inside this one.
// Cases that install a translator remove it again, because those without one expect the German
// texts of the sources.
class InterfaceLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void texts_data()
    {
        // Each row must stream its values in exactly this order. An empty "chosen" means that
        // nothing is saved and the language follows the desktop's locale.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen"); // in the settings, by "Sprache"
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("addSlide");
        QTest::addColumn<QString>("startShow");
        QTest::addColumn<QString>("startHint");
        QTest::addColumn<QString>("languageMenu");
        QTest::addColumn<QString>("moveEarlier");
        QTest::addColumn<QString>("datePattern"); // the status bar's date in the locale's form
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("qtCancel");

        // Rows that expect the same language share their texts here and differ only in what leads
        // to it: the locale, the saved choice and the form of the date.
        const auto english = [](const char* name, const char* lang, const char* chosen,
                                const char* datePattern) {
            QTest::newRow(name) << lang << chosen << "&File"
                                << "&Open..."
                                << "Add Slide"
                                << "Start Slide Show"
                                << "Add Pictures... – choose photos, each becomes a slide"
                                << "&Language"
                                << "Move Slide Earlier" << datePattern
                                << "Do you really want to create a new slide show?"
                                << QStringList{"Yes", "No"} << "Cancel";
        };
        const char* american = "^\\d{1,2}/\\d{1,2}/\\d{4}$";
        const char* german = "^\\d\\d\\.\\d\\d\\.\\d{4}$";
        english("English desktop", "en_US.UTF-8", "", american);
        // Japanese is not among the program's languages, so the texts fall back to English, while
        // the date keeps the Japanese form, such as 2024/03/09.
        english("Japanese desktop reads English", "ja_JP.UTF-8", "", "^\\d{4}/\\d{2}/\\d{2}$");
        // The choice outranks the desktop for the texts, but the date still follows the desktop's
        // locale, hence the German pattern beside English texts.
        english("English chosen on a German desktop", "de_DE.UTF-8", "en", german);
        const auto germanRow = [](const char* name, const char* lang, const char* chosen,
                                  const char* datePattern) {
            QTest::newRow(name) << lang << chosen << "&Datei"
                                << "Ö&ffnen..."
                                << "Dia hinzufügen"
                                << "Dia-Show starten"
                                << "Bilder hinzufügen... – Fotos auswählen, jedes wird ein Dia"
                                << "&Sprache"
                                << "Dia nach vorne" << datePattern
                                << "Wollen Sie wirklich eine neue DiaShow erstellen??"
                                << QStringList{"Ja", "Nein"} << "Abbrechen";
        };
        germanRow("German desktop, unchanged", "de_DE.UTF-8", "", german);
        germanRow("German chosen on a French desktop", "fr_FR.UTF-8", "de",
                  "^\\d\\d/\\d\\d/\\d{4}$");
        // "xx" is no language code the program knows, so it must act as if nothing had been chosen
        // and not fall back to English.
        germanRow("an unknown choice follows the desktop", "de_DE.UTF-8", "xx", german);
        // The question ends in a no-break space before its question mark, as French typography has
        // it; an ordinary space there would fail the comparison.
        QTest::newRow("French desktop")
            << "fr_FR.UTF-8"
            << ""
            << "&Fichier"
            << "&Ouvrir..."
            << "Ajouter une diapositive"
            << "Lancer le diaporama"
            << "Ajouter des images... – choisir des photos, chacune devient une diapositive"
            << "&Langue"
            << "Déplacer la diapositive plus tôt"
            << "^\\d\\d/\\d\\d/\\d{4}$"
            << "Voulez-vous vraiment créer un nouveau diaporama\u00a0?" << QStringList{"Oui", "Non"}
            << "Annuler";
        QTest::newRow("Czech chosen on an English desktop")
            << "en_US.UTF-8"
            << "cs"
            << "&Soubor"
            << "&Otevřít..."
            << "Přidat snímek"
            << "Spustit prezentaci"
            << "Přidat obrázky... – vyberte fotografie, z každé bude snímek"
            << "&Jazyk"
            << "Posunout snímek dříve" << american << "Opravdu chcete vytvořit novou prezentaci?"
            << QStringList{"Ano", "Ne"} << "Zrušit";
        // Debian ships no Swedish for Qt's own texts: they stay English.
        QTest::newRow("Swedish desktop")
            << "sv_SE.UTF-8"
            << ""
            << "&Arkiv"
            << "&Öppna..."
            << "Lägg till diabild"
            << "Starta bildspel"
            << "Lägg till bilder... – välj foton, varje blir en diabild"
            << "S&pråk"
            << "Flytta diabild tidigare"
            << "^\\d{4}-\\d\\d-\\d\\d$"
            << "Vill du verkligen skapa ett nytt bildspel?" << QStringList{"Ja", "Nej"} << "Cancel";
    }

    void texts()
    {
        QFETCH(QString, lang);

        // A fresh home for each row, deleted at the end, so no choice saved for one row can reach
        // the next.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These variables outrank LANG when the language of messages is looked up. Left in place,
        // the locale of whoever runs the tests would win over the row's.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), lang);
        // The offscreen platform lets the copy open its windows and the modal box without a
        // display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Only the presence of the variable counts, since main() asks whether it is set and does
        // not read its value.
        environment.insert(QString::fromLatin1(reportVariable), QStringLiteral("1"));
        // Settings and recovery files of the copy stay out of the user's home.
        environment.insert(QStringLiteral("HOME"), home.path());
        QFETCH(QString, chosen);
        if (!chosen.isEmpty()) {
            // The path has to match the organization and application names reportTexts() sets. The
            // block closes before the copy starts because the destructor of QSettings writes the
            // file.
            QSettings settings(home.filePath(QStringLiteral(".config/Kormel/Kormel.conf")),
                               QSettings::IniFormat);
            settings.setValue(QStringLiteral("language"), chosen);
        }
        // Where set, these directories take precedence over the ones below HOME, so the copy would
        // read and write the user's own settings despite the new home.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                 "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            environment.remove(QString::fromLatin1(name));

        QProcess copy;
        copy.setProcessEnvironment(environment);
        // Started without arguments, so options and test names given to this run do not reach the
        // copy.
        copy.start(QCoreApplication::applicationFilePath(), {});
        // On a timeout the case fails here, and the destructor of QProcess kills the copy, so none
        // is left running.
        QVERIFY(copy.waitForFinished(60000));
        const QByteArray errors = copy.readAllStandardError();
        // The exit status is asked first because the exit code means nothing after a crash. What
        // the copy wrote to standard error becomes the failure message.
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
        QFETCH(QString, languageMenu);
        QCOMPARE(report.value(u"languageMenu").toString(), languageMenu);
        QFETCH(QString, moveEarlier);
        QCOMPARE(report.value(u"moveEarlier").toString(), moveEarlier);
        QFETCH(QString, datePattern);
        const QString date = report.value(u"date").toString();
        // A mismatch prints the date that was found, which the bare result of the match would not
        // show.
        QVERIFY2(QRegularExpression(datePattern).match(date).hasMatch(), qPrintable(date));
        QFETCH(QString, question);
        QCOMPARE(report.value(u"question").toString(), question);
        QFETCH(QStringList, buttons);
        QStringList shownButtons;
        for (const QJsonValue& button : report.value(u"buttons").toArray())
            shownButtons << button.toString();
        // Both lists are sorted because the order of the buttons is a matter of the platform's
        // style: {"Yes", "No"} and {"No", "Yes"} both become {"No", "Yes"}.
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
        // The guard takes the translator out even when a check returns early; left installed, it
        // would turn later cases English that expect German. It is declared after the translator
        // and before the program, so the windows go first, then the installation, then the object.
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
        QCOMPARE(control<QComboBox>(form, QStringLiteral("Combo1"))->currentText(), shown);
        // The answer has to be waiting before the click, since the button asks the platform for a
        // file and the fake hands out what is queued.
        test.platform.fileAnswers.enqueue(FakePlatform::choice(path));
        click(form, QStringLiteral("Command1"));
        // "Cross-fade" is the name shown for the stored word "Überblenden". The placement box is
        // left alone, so what gets committed there is the untouched placeholder.
        control<QComboBox>(form, QStringLiteral("Combo2"))
            ->setCurrentText(QStringLiteral("Cross-fade"));
        QTest::mouseClick(control<QPushButton>(form, QStringLiteral("Command2")), Qt::LeftButton);
        // No message means that the dialog accepted the slide. Slides are counted from 1, so index
        // 1 below is the one just added.
        QVERIFY(test.platform.messages.isEmpty());
        QCOMPARE(test.document().DiaTexts(1)->Alignment, german);
        QCOMPARE(test.document().Dias(1)->Effect, QStringLiteral("Überblenden"));

        // Edited again, the slide shows both as the language has them.
        trigger(test.editor(), QStringLiteral("bearbtn"));
        form = test.program.form1();
        QVERIFY(form);
        QCOMPARE(control<QComboBox>(form, QStringLiteral("Combo1"))->currentText(), shown);
        QCOMPARE(control<QComboBox>(form, QStringLiteral("Combo2"))->currentText(),
                 QStringLiteral("Cross-fade"));
        // Committing without a change guards the way back: the English words now in the boxes must
        // be turned into the stored German ones again and not saved as shown.
        QTest::mouseClick(control<QPushButton>(form, QStringLiteral("Command2")), Qt::LeftButton);
        QCOMPARE(test.document().DiaTexts(1)->Alignment, german);
        QCOMPARE(test.document().Dias(1)->Effect, QStringLiteral("Überblenden"));

        // The import offers the same names for the same words.
        ImportWindow* import = test.program.showForm4();
        QVERIFY(import);
        // The item's text is what the user reads, its data the word that is stored; the pair must
        // agree with the one in the slide dialog.
        QCOMPARE(control<QComboBox>(import, QStringLiteral("Combo1"))->itemText(2),
                 QStringLiteral("Push"));
        QCOMPARE(control<QComboBox>(import, QStringLiteral("Combo1"))->itemData(2).toString(),
                 QStringLiteral("Schieben"));
    }

    // The placement words are stored German whatever the box shows; a word
    // typed that is none of them is stored as typed.
    void placementWords_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Left") << "Left"
                              << "Links";
        QTest::newRow("Right") << "Right"
                               << "Rechts";
        QTest::newRow("Top") << "Top"
                             << "Oben";
        QTest::newRow("Bottom") << "Bottom"
                                << "Unten";
        // The interface is English here, so "Oben" matches none of the offered items and has to
        // pass through as typed. It happens to be a stored word as well, which is why
        // placementWords() expects to see it again as "Top".
        QTest::newRow("typed, German") << "Oben"
                                       << "Oben";
        QTest::newRow("typed, another word") << "Mitte"
                                             << "Mitte";
    }

    void placementWords()
    {
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QTranslator english;
        QVERIFY(english.load(QStringLiteral("kormel_en"), QStringLiteral(":/i18n")));
        QVERIFY(QCoreApplication::installTranslator(&english));
        const auto uninstall =
            qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });

        TestProgram test;
        SlideDialog* form = test.program.showForm1();
        QVERIFY(form);
        QStringList offered;
        for (int i = 0; i < control<QComboBox>(form, QStringLiteral("Combo1"))->count(); ++i)
            offered << control<QComboBox>(form, QStringLiteral("Combo1"))->itemText(i);
        // The placeholder "Choose a placement!!" must not be among the items. The order matters
        // too: the lookup at the end pairs these four with the German words by position.
        QCOMPARE(offered, (QStringList{"Left", "Right", "Top", "Bottom"}));
        test.platform.fileAnswers.enqueue(
            FakePlatform::choice(test.picture(QStringLiteral("see.png"))));
        click(form, QStringLiteral("Command1"));
        control<QPlainTextEdit>(form, QStringLiteral("Text3"))
            ->setPlainText(QStringLiteral("Am See"));
        // Writes into the box's edit line as typing does, so words that are no item, such as
        // "Mitte", can be entered too.
        control<QComboBox>(form, QStringLiteral("Combo1"))->setEditText(shown);
        QTest::mouseClick(control<QPushButton>(form, QStringLiteral("Command2")), Qt::LeftButton);
        QVERIFY(test.platform.messages.isEmpty());
        QCOMPARE(test.document().DiaTexts(1)->Alignment, stored);

        trigger(test.editor(), QStringLiteral("bearbtn"));
        form = test.program.form1();
        QVERIFY(form);
        // Finds the stored word's place among the German words and takes the offered one at the
        // same place: "Oben" is at index 2 and is shown as "Top". "Mitte" has no counterpart and
        // must come back as it was typed.
        const QString reshown =
            stored == u"Mitte"
                ? stored
                : offered.value(QStringList{"Links", "Rechts", "Oben", "Unten"}.indexOf(stored));
        QCOMPARE(control<QComboBox>(form, QStringLiteral("Combo1"))->currentText(), reshown);
    }

    // "Ansicht" → "Sprache" lists every language by its own name after the
    // system's, keeps the choice in the settings and says when it counts.
    void languageMenu()
    {
        // No translator is installed in this case, so the entries and the status text are expected
        // in German.
        TestProgram test;
        QMenu* menu = control<QMenu>(test.editor(), QStringLiteral("mnuViewLanguage"));
        QStringList entries;
        QAction* system = nullptr;
        QAction* french = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            entries << action->text();
            // An empty code alone does not single out the system entry, as the closing note has
            // none either. Only the system entry can also be checked.
            if (action->data().toString().isEmpty() && action->isCheckable())
                system = action;
            if (action->data().toString() == u"fr")
                french = action;
        }
        QCOMPARE(entries,
                 (QStringList{"Wie das &System", "Deutsch", "English", "Français", "Español",
                              "Italiano", "Nederlands", "Polski", "Português (Brasil)", "Čeština",
                              "Svenska", "Gilt ab dem nächsten Start von Kormel"}));
        QVERIFY(system && french);
        QVERIFY(system->isChecked());

        // The choice is saved as the language code and both readers must understand it. The status
        // text compared below is still German, because the running program does not change its
        // language.
        french->trigger();
        QCOMPARE(test.platform.settings().value(QStringLiteral("language")).toString(),
                 QStringLiteral("fr"));
        QCOMPARE(chosenInterfaceLanguage(test.platform.settings()), InterfaceLanguage::French);
        QCOMPARE(startInterfaceLanguage(test.platform.settings()), InterfaceLanguage::French);
        QCOMPARE(control<QLabel>(test.editor(), QStringLiteral("statusText"))->text(),
                 QStringLiteral("Die gewählte Sprache gilt ab dem nächsten Start von Kormel."));

        // Going back to the system removes the key instead of storing an empty value, so the
        // settings look as they did before any choice.
        system->trigger();
        QVERIFY(!test.platform.settings().contains(QStringLiteral("language")));
        QCOMPARE(startInterfaceLanguage(test.platform.settings()), systemInterfaceLanguage());
    }

    void translationFile_data()
    {
        QTest::addColumn<QString>("code");
        // German is left out because the messages in the sources are German themselves and have no
        // translation to check.
        for (const InterfaceLanguageInfo& info : interfaceLanguages())
            if (info.language != InterfaceLanguage::German)
                QTest::newRow(qPrintable(info.name)) << info.code;
    }

    // Every message of the sources, as lupdate finds them now, is in the
    // language's file and finished there, with its placeholders and its
    // accelerator; and the file is the one the program loads.
    void translationFile()
    {
        QFETCH(QString, code);
        // Static, so the slow run of lupdate over the sources happens once, at the first row, and
        // the other languages reuse its result.
        static const QSet<QString> sourceMessages = [] {
            QSet<QString> found;
            QTemporaryDir scratch;
            const QString ts = scratch.filePath(QStringLiteral("sources.ts"));
            QProcess lupdate;
            lupdate.start(QStringLiteral(KORMEL_LUPDATE),
                          {QStringLiteral("-silent"), QStringLiteral("-locations"),
                           QStringLiteral("none"), QStringLiteral("-recursive"),
                           QStringLiteral(KORMEL_SOURCES), QStringLiteral("-ts"), ts});
            // A failure only warns at this point because a lambda that returns a value cannot use
            // QVERIFY. The set then stays empty and the check right after it fails the case.
            if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
                qWarning("lupdate: %s", lupdate.readAllStandardError().constData());
            for (const TranslatedMessage& message : readTranslations(ts))
                found.insert(message.context + u'|' + message.source);
            return found;
        }();
        QVERIFY(!sourceMessages.isEmpty());

        const QList<TranslatedMessage> messages =
            readTranslations(QStringLiteral(KORMEL_TRANSLATIONS) + QStringLiteral("/kormel_") +
                             code + QStringLiteral(".ts"));
        QSet<QString> translated;
        for (const TranslatedMessage& message : messages) {
            const QString where = message.context + QStringLiteral(": ") + message.source;
            translated.insert(message.context + u'|' + message.source);
            QVERIFY2(message.finished && !message.translation.isEmpty(),
                     qPrintable(QStringLiteral("unfinished: ") + where));
            // Compared as sets, so order is free but none may be lost or added; a missing %1 would
            // drop the value that is filled in at run time.
            QVERIFY2(placeholders(message.translation) == placeholders(message.source),
                     qPrintable(QStringLiteral("placeholders differ: ") + where));
            // Checked in both directions: a translation may neither lose the accelerator of its
            // source nor gain one where the source has none.
            QVERIFY2(hasAccelerator(message.translation) == hasAccelerator(message.source),
                     qPrintable(QStringLiteral("accelerator differs: ") + where));
        }
        // Catches messages added to the sources that the language file does not have yet. Entries
        // in the file that the sources lack are not reported here.
        for (const QString& message : sourceMessages)
            QVERIFY2(translated.contains(message),
                     qPrintable(QStringLiteral("missing: ") + message));

        QTranslator translator;
        // The checks so far read the .ts file; this one loads the compiled catalogue from the
        // program's resources, which must be built in under the same code.
        QVERIFY(translator.load(QStringLiteral("kormel_") + code, QStringLiteral(":/i18n")));
        QVERIFY(!translator.isEmpty());

        // The menu entry, the software centre and the file type name the
        // program in the language too.
        const auto packaging = [](const char* name) {
            QFile file(QStringLiteral(KORMEL_PACKAGING) + u'/' + QLatin1String(name));
            // A file that cannot be read gives an empty text, so the searches below fail and do
            // not pass unnoticed.
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        if (code != u"en") {
            const QString entry = packaging("kormel.desktop.in");
            // For French the entry must contain "GenericName[fr]=", "Comment[fr]=" and
            // "Keywords[fr]="; the failure message names the key that is missing.
            for (const char* key : {"GenericName", "Comment", "Keywords"})
                QVERIFY2(entry.contains(QLatin1String(key) + u'[' + code + QStringLiteral("]=")),
                         key);
            QVERIFY(packaging("kormel.metainfo.xml.in")
                        .contains(QStringLiteral("<summary xml:lang=\"%1\">").arg(code)));
            QVERIFY(packaging("kormel-show.xml")
                        .contains(QStringLiteral("<comment xml:lang=\"%1\">").arg(code)));
        }
    }

    void eachLanguage_data()
    {
        // German is included this time, since its menus and widths have to hold as well. The
        // column type relies on the metatype declared at the top.
        QTest::addColumn<InterfaceLanguage>("language");
        for (const InterfaceLanguageInfo& info : interfaceLanguages())
            QTest::newRow(qPrintable(info.name)) << info.language;
    }

    // In every language each menu entry and menu title can be reached by a
    // mnemonic of its own, and no label, check box or button of the editor,
    // the slide dialog, the import window or the other dialogs is cut off:
    // its text fits its width in the font it is shown in.
    void eachLanguage()
    {
        QFETCH(InterfaceLanguage, language);
        // Has to happen before the test program is created, so that its windows are built with the
        // translated texts. The guard is declared before the program too and therefore removes the
        // translations only after the windows are gone.
        QVERIFY(installTranslations(*qApp, language));
        const auto uninstall = qScopeGuard([] { removeTranslations(*qApp); });

        TestProgram test;
        EditorWindow& editor = test.editor();
        // The titles in the menu bar share one set of letters, and each menu below has a set of
        // its own, so "D" may be used both in the bar and inside a menu.
        const QString menuProblem = mnemonicProblem(editor.menuBar());
        QVERIFY2(menuProblem.isEmpty(), qPrintable(menuProblem));
        for (QMenu* menu : editor.menuBar()->findChildren<QMenu*>()) {
            // The menus are never opened here, so the signal is sent by hand to let whatever fills
            // or changes their entries on opening run before they are checked.
            emit menu->aboutToShow();
            const QString problem = mnemonicProblem(menu);
            QVERIFY2(problem.isEmpty(), qPrintable(menu->title() + QStringLiteral(": ") + problem));
        }

        // The windows that hold other windows' controls are looked at last.
        const QList<QWidget*> windows{
            test.program.showForm2(), test.program.showForm5(),       test.program.showForm6(),
            test.program.showAbout(), test.program.showVideoExport(), test.program.showWebExport(),
            test.program.showForm1(), test.program.showForm4(),       &editor};
        for (QWidget* window : windows) {
            QVERIFY(window);
            const QString cut = cutOffText(window);
            QVERIFY2(cut.isEmpty(), qPrintable(window->objectName() + QStringLiteral(": ") + cut));
        }
    }
};

int main(int argc, char* argv[])
{
    // Decided before anything else is created. With the variable set no test runs, so a copy never
    // starts further copies.
    if (qEnvironmentVariableIsSet(reportVariable))
        return reportTexts(argc, argv);
    QApplication app(argc, argv);
    InterfaceLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "interface_language_test.moc"
