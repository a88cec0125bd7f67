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
#include "render/decode_ahead.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

Program::Program(Platform& platform) : m_platform(platform)
{
    // The resources live in a static library, whose unreferenced objects the
    // linker would drop.
    Q_INIT_RESOURCE(app);

    // About six full-screen frames of the primary screen, in device pixels.
    qreal ratio = 1;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        ratio = screen->devicePixelRatio();
    const QSize screenPixels = m_platform.screenSizePixels() * ratio;
    // Workers decode through the platform, whose picture loading touches no
    // GUI object.
    m_pictures = std::make_unique<DecodeAhead>(
        [&platform](const QString& path, QSize size) { return platform.loadPicture(path, size); },
        PictureCache::budgetForScreen(screenPixels));
    // What was asked for the show before is no longer wanted.
    QObject::connect(&m_session, &ShowSession::showReplaced, m_pictures.get(),
                     [this] { m_pictures->startNewGeneration(); });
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
        m_editor->setPictures(m_pictures.get());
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
    auto* window = new Form3(m_session, m_platform);
    window->setPictures(m_pictures.get());
    return window;
}

Form4* Program::makeForm4()
{
    auto* window = new Form4(m_session, m_platform,
                             {[this] { showForm6(); }, [this] { return isQuitting(); }});
    QObject::connect(window, &Form4::centringRequested, m_editor.get(), &frmMain::Command5_Click);
    window->setPictures(m_pictures.get());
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
    return showWindow(m_form3, &Program::makeForm3);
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
    QCoreApplication::exit(0);
}
