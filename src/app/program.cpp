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

#include <QCoreApplication>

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
    if (!m_editor)
        m_editor = std::make_unique<frmMain>(*this);
    m_editor->Form_Load();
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

template <typename Window> Window* Program::showWindow(QPointer<Window>& slot)
{
    if (!openOrNull(slot)) {
        auto* window = new Window(*this);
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
    return showWindow(m_form1);
}

Form2* Program::showForm2()
{
    return showWindow(m_form2);
}

Form3* Program::showForm3()
{
    return showWindow(m_form3);
}

Form4* Program::showForm4()
{
    return showWindow(m_form4);
}

Form5* Program::showForm5()
{
    return showWindow(m_form5);
}

Form6* Program::showForm6()
{
    return showWindow(m_form6);
}

frmAbout* Program::showAbout()
{
    return showWindow(m_about);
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
