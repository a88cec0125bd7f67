#pragma once

#include "document/document.h"
#include "document/show_session.h"
#include "platform/program_title.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class DecodeAhead;
class Platform;
class frmMain;
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class frmAbout;

// The running program: the show session, the platform services and the one
// instance of each window. It wires the windows together; a window gets only
// the session, the platform and the openers of the windows it opens.
class Program
{
public:
    explicit Program(Platform& platform);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The program's name: the editor's title and the title of its message
    // boxes.
    static QString title() { return programTitle(); }

    ShowSession& session() { return m_session; }
    Document& document() { return m_session.document(); }
    Platform& platform() { return m_platform; }
    // The decoded pictures the windows share, and their decoding ahead.
    DecodeAhead& pictures() { return *m_pictures; }

    // The editor window; created, loaded and shown by start().
    void start();
    frmMain& editor() { return *m_editor; }

    // Each window exists once: the first call creates it and runs its
    // Form_Load(), later calls only bring it to the front. A Form_Load() that
    // returns false (the player on an empty slot) closes the window again at
    // once, and the result is nullptr.
    Form1* showForm1();
    Form2* showForm2();
    Form3* showForm3();
    Form4* showForm4();
    Form5* showForm5();
    Form6* showForm6();
    frmAbout* showAbout();

    // The open instance, or nullptr. A window counts as open while it is
    // shown; one that has closed is gone even before Qt deletes it.
    Form1* form1() const;
    Form2* form2() const;
    Form3* form3() const;
    Form4* form4() const;
    Form5* form5() const;
    Form6* form6() const;
    frmAbout* about() const;

    // The editor's unload: closes every other open window, the most recently
    // opened first. Each window's own close handling runs.
    void closeOtherWindows();

    // "&Beenden": ends the program at once, without any unload handling.
    // Long work that lets events run checks isQuitting() afterwards.
    void quit();
    bool isQuitting() const { return m_quitting; }

private:
    template <typename Window>
    Window* showWindow(QPointer<Window>& slot, Window* (Program::*make)());
    template <typename Window> static Window* openOrNull(const QPointer<Window>& slot);
    // Each window as it is made, with what it is given and wired to.
    Form1* makeForm1();
    Form2* makeForm2();
    Form3* makeForm3();
    Form4* makeForm4();
    Form5* makeForm5();
    Form6* makeForm6();
    frmAbout* makeAbout();

    Platform& m_platform;
    ShowSession m_session;
    // Before the windows, so it outlives every window that asks it.
    std::unique_ptr<DecodeAhead> m_pictures;
    std::unique_ptr<frmMain> m_editor;
    QPointer<Form1> m_form1;
    QPointer<Form2> m_form2;
    QPointer<Form3> m_form3;
    QPointer<Form4> m_form4;
    QPointer<Form5> m_form5;
    QPointer<Form6> m_form6;
    QPointer<frmAbout> m_about;
    std::vector<QPointer<QWidget>> m_openingOrder;
    bool m_quitting = false;
};
