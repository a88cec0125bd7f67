#include "program.h"

#include "about/about_box.h"
#include "dialogs/font_dialog.h"
#include "dialogs/slide_dialog.h"
#include "editor/main_window.h"
#include "export/export_window.h"
#include "import/import_window.h"
#include "import/picture_browser.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/screen_choice.h"
#include "player/show_music.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

Program::Program(Platform& platform) : m_platform(platform)
{
    // The resources live in a static library, whose unreferenced objects the
    // linker would drop.
    Q_INIT_RESOURCE(app);
}

Program::~Program()
{
    // Other windows refer to the editor and the document: they go first.
    for (auto it = m_openingOrder.rbegin(); it != m_openingOrder.rend(); ++it)
        delete it->data();
    m_editor.reset();
}

void Program::start()
{
    if (!m_editor) {
        EditorOpener opener;
        opener.slideDialog = [this] { showForm1(); };
        opener.player = [this] { showForm3(); };
        opener.import = [this] { showForm4(); };
        opener.exportWindow = [this] { showForm5(); };
        opener.about = [this] { showAbout(); };
        opener.closeOtherWindows = [this] { closeOtherWindows(); };
        opener.quit = [this] { quit(); };
        m_editor = std::make_unique<frmMain>(m_session, m_platform, std::move(opener));
        frmMain* editor = m_editor.get();
        QObject::connect(editor, &frmMain::musicFitRequested, editor,
                         [this] { fitDisplayTimesToMusic(); });
        QObject::connect(editor, &frmMain::showScreenChosen, editor,
                         [this](const QString& name) { chooseShowScreen(name); });
        for (auto signal : {&QGuiApplication::screenAdded, &QGuiApplication::screenRemoved})
            QObject::connect(qApp, signal, editor, [this] { offerShowScreens(); });
        offerShowScreens();
    }
    m_editor->Form_Load();
}

// The slide dialog and the font dialog belong to the editor's window, so
// they stay in front of it without blocking it.
Form1* Program::makeForm1()
{
    auto* window = new Form1(
        m_session, m_platform, [this] { showForm2(); }, m_editor.get());
    QObject::connect(window, &Form1::slideLookPreviewed, m_editor.get(),
                     &frmMain::previewSlideLook);
    QObject::connect(window, &Form1::centringRequested, m_editor.get(), &frmMain::Command5_Click);
    return window;
}

Form2* Program::makeForm2()
{
    auto* window = new Form2(m_session, m_platform, m_editor.get());
    QObject::connect(window, &Form2::captionFontChosen, window,
                     [this](const QString& family, bool bold, bool italic, bool underline) {
                         if (Form1* slideDialog = form1())
                             slideDialog->previewCaptionFont(family, bold, italic, underline);
                     });
    return window;
}

Form3* Program::makeForm3()
{
    const QSettings settings;
    auto* window = new Form3(m_session, m_platform, showScreen(settings));
    QObject::connect(window, &Form3::showClosed, window, [this] {
        if (m_music)
            m_music->stop();
    });
    return window;
}

// Made on first use: the media framework loads only for a show that plays.
ShowMusic& Program::music()
{
    if (!m_music) {
        m_music = std::make_unique<ShowMusic>();
        QObject::connect(m_music.get(), &ShowMusic::notice, m_music.get(),
                         [this](const QString& text) {
                             if (m_editor)
                                 m_editor->showNotice(text);
                         });
    }
    return *m_music;
}

MusicLength& Program::musicLength()
{
    if (!m_musicLength) {
        m_musicLength = std::make_unique<MusicLength>();
        QObject::connect(m_musicLength.get(), &MusicLength::failed, m_musicLength.get(),
                         [this](const QString& text) {
                             if (m_editor)
                                 m_editor->showNotice(text);
                         });
        QObject::connect(m_musicLength.get(), &MusicLength::measured, m_musicLength.get(),
                         [this](qint64 milliseconds) {
                             const int changed =
                                 ::fitDisplayTimesToMusic(m_session.document(), milliseconds);
                             if (changed > 0)
                                 m_session.notifySlidesChanged(1, changed);
                             if (m_editor)
                                 m_editor->showNotice(
                                     QStringLiteral("Die Anzeigedauer von %1 Dias folgt der Musik.")
                                         .arg(changed));
                         });
    }
    return *m_musicLength;
}

void Program::startMusic()
{
    // A show without music needs no media framework, unless an earlier
    // show's fade-out is to be cut off.
    if (isNoMusic(m_session.musicPath()) && !m_music)
        return;
    if (music().start(m_session.musicPath(), m_session.showFolder()))
        m_editor->showNotice(QStringLiteral("Es spielt die Musik %1")
                                 .arg(QDir::toNativeSeparators(music().playingFile())));
}

void Program::fitDisplayTimesToMusic()
{
    const QString music = m_session.musicPath();
    if (isNoMusic(music)) {
        m_editor->showNotice(QStringLiteral("Die Show hat keine Musik."));
        return;
    }
    const QString file = musicFile(music, m_session.showFolder());
    // A file that is not there fails at once, with the stored path.
    musicLength().measure(file.isEmpty() ? music : file);
}

void Program::offerShowScreens()
{
    QList<QPair<QString, QString>> screens;
    for (const ScreenEntry& entry : listScreens())
        screens.append({entry.name, entry.label()});
    const QSettings settings;
    m_editor->setShowScreens(screens, rememberedScreenName(settings));
}

void Program::chooseShowScreen(const QString& name)
{
    QSettings settings;
    rememberScreenName(settings, name);
    offerShowScreens();
}

Form4* Program::makeForm4()
{
    auto* window = new Form4(m_session, m_platform,
                             {[this] { showForm6(); }, [this] { return isQuitting(); }});
    QObject::connect(window, &Form4::centringRequested, m_editor.get(), &frmMain::Command5_Click);
    return window;
}

Form5* Program::makeForm5()
{
    return new Form5(m_session, m_platform, [this] { return isQuitting(); });
}

// The browser's choice goes to the import list while that is open.
Form6* Program::makeForm6()
{
    auto* window = new Form6(m_platform);
    QObject::connect(window, &Form6::picturesChosen, window, [this](const QStringList& paths) {
        if (Form4* importWindow = form4())
            importWindow->addPictures(paths);
    });
    return window;
}

frmAbout* Program::makeAbout()
{
    return new frmAbout(m_platform);
}

template <typename Window> Window* Program::openOrNull(const QPointer<Window>& slot)
{
    return slot && slot->isVisible() ? slot.data() : nullptr;
}

Form1* Program::form1() const
{
    return openOrNull(m_form1);
}
Form2* Program::form2() const
{
    return openOrNull(m_form2);
}
Form3* Program::form3() const
{
    return openOrNull(m_form3);
}
Form4* Program::form4() const
{
    return openOrNull(m_form4);
}
Form5* Program::form5() const
{
    return openOrNull(m_form5);
}
Form6* Program::form6() const
{
    return openOrNull(m_form6);
}
frmAbout* Program::about() const
{
    return openOrNull(m_about);
}

template <typename Window>
Window* Program::showWindow(QPointer<Window>& slot, Window* (Program::*make)())
{
    if (!openOrNull(slot)) {
        Window* window = (this->*make)();
        window->setAttribute(Qt::WA_DeleteOnClose);
        slot = window;
        std::erase_if(m_openingOrder, [](const QPointer<QWidget>& w) { return w.isNull(); });
        m_openingOrder.emplace_back(window);
        if (!window->Form_Load()) {
            slot = nullptr;
            window->deleteLater();
            return nullptr;
        }
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

Form1* Program::showForm1()
{
    return showWindow(m_form1, &Program::makeForm1);
}

Form2* Program::showForm2()
{
    return showWindow(m_form2, &Program::makeForm2);
}

Form3* Program::showForm3()
{
    const bool wasOpen = form3() != nullptr;
    Form3* player = showWindow(m_form3, &Program::makeForm3);
    if (player && !wasOpen)
        startMusic();
    return player;
}

Form4* Program::showForm4()
{
    return showWindow(m_form4, &Program::makeForm4);
}

Form5* Program::showForm5()
{
    return showWindow(m_form5, &Program::makeForm5);
}

Form6* Program::showForm6()
{
    return showWindow(m_form6, &Program::makeForm6);
}

frmAbout* Program::showAbout()
{
    return showWindow(m_about, &Program::makeAbout);
}

void Program::closeOtherWindows()
{
    // Windows may open or close others while closing: walk a copy.
    const std::vector<QPointer<QWidget>> order = m_openingOrder;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (QWidget* window = it->data())
            window->close();
    }
    std::erase_if(m_openingOrder, [](const QPointer<QWidget>& w) { return w.isNull(); });
}

void Program::quit()
{
    m_quitting = true;
    if (m_music)
        m_music->stopNow();
    QCoreApplication::exit(0);
}
