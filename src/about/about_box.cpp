/*
 * Builds the about dialog and answers its buttons. The constructor fixes the window's look and
 * size and creates the controls once through buildControls(). The window title, the version and
 * the title label stay unset until Form_Load() fills them, so it has to run before the box is
 * shown. The OK button and Escape meet in cmdOK_Click(), whose close() leads to closeEvent().
 * Messages go out through the Platform reference taken at construction, which must stay valid as
 * long as the box can be clicked.
 */
#include "about_box.h"

#include "kormel_version.h"
#include "platform/picture_view.h"
#include "platform/platform.h"
#include "platform/program_title.h"

#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
constexpr int versionMajor = KormelVersion::major;
constexpr int versionMinor = KormelVersion::minor;

// Position and size of the window. The controls are placed by fixed coordinates inside its 375 x
// 217 pixels; the lowest, cmdSysInfo, ends at 184 + 23 = 207, so a smaller height soon cuts it
// off.
constexpr QRect clientArea(156, 129, 375, 217);
constexpr int iconSize = 36;

QFrame* separatorLine(QWidget* parent, const QRect& place, const QColor& color)
{
    auto* line = new QFrame(parent);
    line->setGeometry(place);
    // A plain child widget lets its parent's background show through; only with this on is the
    // palette's Window colour painted.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    return line;
}
} // namespace

AboutBox::AboutBox(Platform& platform, QWidget* parent) : QDialog(parent), m_platform(platform)
{
    // The window's long-standing name, which tests and scripts look for.
    setObjectName(QStringLiteral("frmAbout"));
    // A tool window has no task bar entry; the fixed frame has no minimise
    // and maximise buttons.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Must come before buildControls(), which takes the picture in the box from windowIcon().
    setWindowIcon(QIcon(QStringLiteral(":/icons/kormel.svg")));
    setGeometry(clientArea);
    // Also needed before buildControls(): the separator lines take their length from width().
    setFixedSize(clientArea.size());
    buildControls();
}

void AboutBox::buildControls()
{
    picIcon = new PictureView(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(16, 16, iconSize, iconSize);
    // Asks for the icon in device pixels: at a ratio of 2 the 36 x 36 place gets 72 x 72 pixels
    // and stays sharp.
    QPixmap icon = windowIcon().pixmap(QSize(iconSize, iconSize), devicePixelRatioF());
    picIcon->setImage(icon.toImage());
    picIcon->setCursor(Qt::PointingHandCursor);
    connect(picIcon, &PictureView::released, this, [this](QPoint offset, Qt::MouseButton button) {
        // Counts as a click only if the left button is let go over the picture, so a press can be
        // taken back by dragging away. The rectangle runs from 0 to 35 each way; an offset of 36
        // is outside.
        if (button == Qt::LeftButton && picIcon->rect().contains(offset))
            picIcon_Click();
    });

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(70, 16, 259, 32);
    QFont titleFont = lblTitle->font();
    // Scaled from the theme's own font, so the title grows with the user's setting: 10 points
    // become 16.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    // Black on a light window; a dark or high-contrast theme keeps its own
    // text colour, which it can read on its background.
    QPalette titlePalette = lblTitle->palette();
    // Lightness runs from 0 to 255, so 128 parts light from dark: a white window (255) gets black
    // text, a dark grey one (48) keeps its theme colour.
    if (titlePalette.color(QPalette::Window).lightness() >= 128)
        titlePalette.setColor(QPalette::WindowText, Qt::black);
    lblTitle->setPalette(titlePalette);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(70, 52, 259, 15);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(16, 72, 353, 65);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setReadOnly(true);
    Text1->setPlainText(
        tr("Vielen Dank an folgende Personen:\n"
           "das Qt-Projekt für das Fundament, auf dem jedes Fenster steht,\n"
           "die Autoren von libjpeg-turbo, libpng, libtiff und libwebp für das Lesen der Bilder,\n"
           "alle, die Kormel testen, für ihre Geduld und ihre Fehlerberichte.\n"
           "Viele Grüße und viel Freude mit deinen Dia-Shows!\n"));
    // A screen reader names the box by its first line, the thanks.
    Text1->setAccessibleName(Text1->toPlainText().section(u'\n', 0, 0));

    // The grey line at 142 and the white one right below it, at 143 and 144, look like one
    // engraved groove.
    Line1_0 = separatorLine(this, QRect(0, 142, width(), 1), QColor(0x80, 0x80, 0x80));
    Line1_0->setObjectName(QStringLiteral("Line1_0"));
    Line1_1 = separatorLine(this, QRect(0, 143, width(), 2), Qt::white);
    Line1_1->setObjectName(QStringLiteral("Line1_1"));

    lblDisclaimer = new QLabel(this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setGeometry(8, 152, 196, 45);
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont noticeFont = lblDisclaimer->font();
    noticeFont.setPointSizeF(noticeFont.pointSizeF() * 0.9);
    lblDisclaimer->setFont(noticeFont);
    lblDisclaimer->setText(
        tr("Kormel wird ohne jede Gewährleistung unter seiner Lizenz weitergegeben."));

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(283, 154, 84, 23);
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    cmdSysInfo = new QPushButton(tr("Bitte lesen"), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(284, 184, 83, 23);
    // Buttons in a QDialog otherwise become the default while they have the focus; switched off,
    // Enter stays with OK.
    cmdSysInfo->setAutoDefault(false);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
}

// Sets only texts on controls that buildControls() has made; nothing here can fail, so the result
// is true each time.
bool AboutBox::Form_Load()
{
    setWindowTitle(tr("Info zu %1").arg(programTitle()));
    lblVersion->setText(tr("Version %1.%2").arg(versionMajor).arg(versionMinor));
    lblTitle->setText(programTitle());
    return true;
}

void AboutBox::cmdOK_Click()
{
    close();
}

void AboutBox::reject()
{
    // QDialog calls reject() on Escape. Sending it through cmdOK_Click() gives the keyboard the
    // same way out as the button, with closeEvent() at its end.
    cmdOK_Click();
}

void AboutBox::closeEvent(QCloseEvent* event)
{
    // Closing is unloading. QDialog's own handling would call reject(),
    // which is "OK" and would close again from inside this close.
    event->accept();
}

void AboutBox::cmdSysInfo_Click()
{
    m_platform.showMessage(
        tr(" Die Version 1.3 wurde auf Herz und Nieren geprüft und ALLE bekannten "
           "Bugs aus den Vorgängerversionen entfernt!"),
        MessageIcon::Information, programTitle());
}

void AboutBox::picIcon_Click()
{
    // The box may be closed while a message waits; the messages go on
    // without it.
    Platform& platform = m_platform;
    // tr() is static and programTitle() a free function, so after the local reference is taken no
    // line here touches the box again.
    platform.showMessage(tr("Gratulation, du hast das einzige 'EasterEgg' entdeckt!:)"),
                         MessageIcon::Information, programTitle());
    platform.showMessage(tr("Bringt leider nix...:("), MessageIcon::None, programTitle(), true);
    platform.showMessage(tr("Schau trotzdem schnell mal auf der Homepage von Kormel "
                            "vorbei! Wo sie zu finden ist, steht in der README."),
                         MessageIcon::Information, programTitle());
}
