#include "main_window.h"

#include "app/program.h"
#include "document/conversions.h"
#include "platform/picture_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

namespace {
constexpr int clientWidth = 735;
constexpr int clientHeight = 507;
} // namespace

frmMain::frmMain(Program& program, QWidget* parent) : QMainWindow(parent), m_program(program)
{
    setWindowTitle(QStringLiteral("Kormel"));
    buildControls();
    buildMenus();
    resetControls();
}

frmMain::~frmMain() = default;

void frmMain::buildControls()
{
    page = new QWidget(this);
    page->setAutoFillBackground(true);
    setCentralWidget(page);

    Image1 = new PictureView(page);
    Image1->setGeometry(280, 160, 153, 97);

    text = new QLabel(page);
    text->move(480, 288);

    tbToolBar = new QWidget(page);
    tbToolBar->setGeometry(0, 0, clientWidth, 44);

    Text1 = new QLineEdit(page);
    Text1->setGeometry(512, 8, 33, 19);
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });

    sbStatusBar = new QStatusBar(this);
    statusText = new QLabel(QStringLiteral("Status"));
    sbStatusBar->addWidget(statusText, 1);
    setStatusBar(sbStatusBar);
}

void frmMain::buildMenus()
{
    auto action = [this](QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                         void (frmMain::*handler)()) {
        QAction* a = menu->addAction(caption);
        a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };

    mnuFile = menuBar()->addMenu(QStringLiteral("&Datei"));
    mnuFileNew = action(mnuFile, QStringLiteral("&Neu"), QKeySequence(Qt::CTRL | Qt::Key_N),
                        &frmMain::mnuFileNew_Click);
    mnuFileOpen = action(mnuFile, QStringLiteral("Ö&ffnen..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                         &frmMain::mnuFileOpen_Click);
    mnuFile->addSeparator();
    mnuFileSave = action(mnuFile, QStringLiteral("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S),
                         &frmMain::mnuFileSave_Click);
    mnuFileSaveAs = action(mnuFile, QStringLiteral("Speichern &unter..."),
                           QKeySequence(Qt::CTRL | Qt::Key_A), &frmMain::mnuFileSaveAs_Click);
    mnuFile->addSeparator();
    importe = action(mnuFile, QStringLiteral("Importieren"), QKeySequence(Qt::CTRL | Qt::Key_I),
                     &frmMain::importe_Click);
    mnuFileProperties =
        action(mnuFile, QStringLiteral("Exportieren"), QKeySequence(Qt::CTRL | Qt::Key_G),
               &frmMain::mnuFileProperties_Click);
    mnuFile->addSeparator();
    mnuFileExit = action(mnuFile, QStringLiteral("&Beenden"), QKeySequence(Qt::CTRL | Qt::Key_E),
                         &frmMain::mnuFileExit_Click);

    Eigenschaftn = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    adddia = action(Eigenschaftn, QStringLiteral("Dia hinzufügen"), QKeySequence(Qt::Key_F2),
                    &frmMain::Command1_Click);
    bearbtn = action(Eigenschaftn, QStringLiteral("Dia bearbeiten"), QKeySequence(Qt::Key_F3),
                     &frmMain::bearbtn_Click);
    Diaentfernen = action(Eigenschaftn, QStringLiteral("Dia entfernen"), QKeySequence(Qt::Key_F4),
                          &frmMain::Diaentfernen_Click);
    DaiZentrieren = action(Eigenschaftn, QStringLiteral("Dia zentrieren"),
                           QKeySequence(Qt::CTRL | Qt::Key_Z), &frmMain::Command5_Click);

    mnuView = menuBar()->addMenu(QStringLiteral("&Ansicht"));
    mnuViewRefresh = action(mnuView, QStringLiteral("Dia-Show starten"), QKeySequence(Qt::Key_F5),
                            &frmMain::Command3_Click);

    mnuHelp = menuBar()->addMenu(QStringLiteral("&?"));
    mnuHelpAbout =
        action(mnuHelp, QStringLiteral("Inf&o "), QKeySequence(), &frmMain::mnuHelpAbout_Click);
}

void frmMain::resetControls()
{
    setWindowTitle(QStringLiteral("Kormel"));
    m_cd = {};
    Text1->setText(QStringLiteral("1"));
    Image1->clear();
    text->clear();
    text->hide();
}

void frmMain::Form_Load()
{
    m_program.document().initialiseSlots();
    if (!isVisible()) {
        // The client area below the menu bar, centred on the screen.
        resize(clientWidth, clientHeight + menuBar()->sizeHint().height());
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
}

void frmMain::Form_Unload()
{
    m_program.closeOtherWindows();
}

void frmMain::reload()
{
    Form_Unload();
    resetControls();
    Form_Load();
}

double frmMain::currentPageValue() const
{
    return leadingNumberValue(Text1->text());
}

std::optional<int> frmMain::currentPage() const
{
    return rounded<int>(currentPageValue());
}

bool frmMain::setPageBackground(qint64 colorNumber)
{
    const auto color = colorFromNumber(colorNumber);
    if (!color)
        return false;
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, QColor(color->red, color->green, color->blue));
    page->setPalette(palette);
    return true;
}

QString frmMain::showFolder() const
{
    return folderPart(m_cd.fullPath);
}

void frmMain::mnuFileExit_Click()
{
    m_program.quit();
}

void frmMain::importe_Click()
{
    m_program.showForm4();
}

void frmMain::mnuFileProperties_Click()
{
    m_program.showForm5();
}

void frmMain::mnuHelpAbout_Click()
{
    m_program.showAbout();
}

void frmMain::bearbtn_Click() {}
void frmMain::Command1_Click() {}
void frmMain::Command2_Click() {}
void frmMain::Command3_Click()
{
    m_program.showForm3();
}
void frmMain::Command4_Click() {}
void frmMain::Command5_Click() {}
void frmMain::Text1_DblClick() {}
void frmMain::Text1_Change() {}
void frmMain::Check1_Click() {}
void frmMain::Image2_Click(int) {}
void frmMain::Image3_Click() {}
void frmMain::Form_MouseDown(QPointF) {}
void frmMain::Image1_MouseDown(QPointF) {}

void frmMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    return QMainWindow::eventFilter(watched, event);
}
