// Takes the README's screenshots from the real windows: paints a few
// landscapes, builds a small show from them, opens the editor, the player
// and the about box on the running X server and grabs each window.
//
// kormel_screenshots OUTPUT_FOLDER [editor] [player] [about]

#include "about/about_box.h"
#include "app/program.h"
#include "dialogs/slide_dialog.h"
#include "document/conversions.h"
#include "document/show_edits.h"
#include "document/show_session.h"
#include "document/slide_layout.h"
#include "editor/main_window.h"
#include "platform/qt_platform.h"
#include "player/player.h"
#include "window_controls.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <functional>

namespace {

// One picture and the slide text that goes with it. paint gets the picture's size and places its
// shapes by it; fileName is the name in the temporary folder and also becomes the slide's
// PictureName.
struct Scene
{
    QString caption;
    QString fileName;
    std::function<void(QPainter&, QSize)> paint;
};

// The stops run from 0 at the top to 1 at the horizon, which is a fraction of the picture's
// height: with 0.62 the last colour is reached at 744 of 1200 pixels, and nothing is painted below
// that.
void sky(QPainter& p, QSize size, const QList<QPair<qreal, QColor>>& stops, qreal horizon)
{
    QLinearGradient gradient(0, 0, 0, size.height() * horizon);
    for (const auto& [at, color] : stops)
        gradient.setColorAt(at, color);
    p.fillRect(QRectF(0, 0, size.width(), size.height() * horizon), gradient);
}

// A ridge line across the picture: y at each x from a few summed waves.
QPainterPath ridge(QSize size, qreal base, qreal height, int seed, qreal bottom = 1.0)
{
    // A fixed seed gives the same three phases and so the same ridge in every run.
    QRandomGenerator random(seed);
    const qreal w = size.width();
    const qreal h = size.height();
    qreal phase[3];
    for (qreal& ph : phase)
        ph = random.bounded(6.28);
    QPainterPath path(QPointF(0, h * bottom));
    for (int x = 0; x <= 64; ++x) {
        const qreal t = x / 64.0;
        // The weights add up to 1, so a crest rises at most height above base. The third wave is
        // never negative, so the line sinks at most 0.8 × height below base. With base 0.56 and
        // height 0.36 it stays between 0.20 and 0.848, counted from the top.
        const qreal y = base - height * (0.5 * std::sin(t * 5.0 + phase[0]) +
                                         0.3 * std::sin(t * 11.0 + phase[1]) +
                                         0.2 * std::abs(std::sin(t * 23.0 + phase[2])));
        path.lineTo(t * w, y * h);
    }
    path.lineTo(w, h * bottom);
    path.closeSubpath();
    return path;
}

// The order here is the order of the slides: main() puts the first scene into slot 1. Each scene
// paints from back to front, since later shapes cover earlier ones, and turns the pen off before
// its first shape so that none gets an outline.
QList<Scene> scenes()
{
    return {
        {QStringLiteral("Sonnenuntergang am See"), QStringLiteral("see.jpg"),
         [](QPainter& p, QSize s) {
             sky(p, s,
                 {{0, QColor(62, 46, 110)},
                  {0.55, QColor(232, 110, 92)},
                  {1, QColor(255, 196, 120)}},
                 0.62);
             p.setBrush(QColor(255, 236, 190));
             p.setPen(Qt::NoPen);
             p.drawEllipse(QPointF(s.width() * 0.62, s.height() * 0.52), s.height() * 0.08,
                           s.height() * 0.08);
             p.setBrush(QColor(70, 48, 92));
             // The ridge can dip to 0.58 + 0.8 × 0.12 = 0.676, below the shore at 0.62; the water
             // painted next covers that part.
             p.drawPath(ridge(s, 0.58, 0.12, 3, 0.62));
             QLinearGradient water(0, s.height() * 0.62, 0, s.height());
             water.setColorAt(0, QColor(214, 120, 110));
             water.setColorAt(1, QColor(40, 36, 84));
             p.fillRect(QRectF(0, s.height() * 0.62, s.width(), s.height() * 0.38), water);
             p.setBrush(QColor(255, 226, 170, 150));
             // Seven strips of light on the water, each narrower than the one above, from 0.12 of
             // the width down to 0.048. The i % 3 shifts them sideways in turn, so that their left
             // edges do not line up.
             for (int i = 0; i < 7; ++i)
                 p.drawRect(QRectF(s.width() * (0.56 + 0.012 * (i % 3)),
                                   s.height() * (0.64 + 0.04 * i), s.width() * (0.12 - 0.012 * i),
                                   s.height() * 0.008));
         }},
        {QStringLiteral("Morgens in den Bergen"), QStringLiteral("berge.jpg"),
         [](QPainter& p, QSize s) {
             sky(p, s, {{0, QColor(92, 150, 214)}, {1, QColor(206, 228, 246)}}, 1.0);
             p.setPen(Qt::NoPen);
             // Snow along the far ridge: the ridge in white, then the same
             // ridge a little lower in rock grey.
             const QPainterPath far = ridge(s, 0.56, 0.36, 11);
             p.setBrush(QColor(246, 248, 252));
             p.drawPath(far);
             p.setBrush(QColor(150, 164, 190));
             p.drawPath(far.translated(0, s.height() * 0.03));
             p.setBrush(QColor(98, 124, 150));
             p.drawPath(ridge(s, 0.7, 0.18, 5));
             p.setBrush(QColor(88, 150, 76));
             p.drawPath(ridge(s, 0.86, 0.06, 8));
         }},
        {QStringLiteral("Sternennacht"), QStringLiteral("nacht.jpg"),
         [](QPainter& p, QSize s) {
             sky(p, s, {{0, QColor(8, 12, 40)}, {1, QColor(38, 56, 110)}}, 1.0);
             QRandomGenerator random(42);
             p.setPen(Qt::NoPen);
             for (int i = 0; i < 260; ++i) {
                 const int a = 120 + random.bounded(135);
                 p.setBrush(QColor(255, 255, 240, a));
                 const qreal r = 0.6 + random.bounded(2.2);
                 p.drawEllipse(QPointF(random.bounded(s.width()), random.bounded(s.height() * 0.7)),
                               r, r);
             }
             p.setBrush(QColor(250, 244, 214));
             p.drawEllipse(QPointF(s.width() * 0.24, s.height() * 0.22), s.height() * 0.07,
                           s.height() * 0.07);
             p.setBrush(QColor(12, 18, 36));
             p.drawPath(ridge(s, 0.82, 0.14, 21));
         }},
        {QStringLiteral("Herbstwald"), QStringLiteral("wald.jpg"),
         [](QPainter& p, QSize s) {
             sky(p, s, {{0, QColor(250, 212, 150)}, {1, QColor(250, 236, 204)}}, 1.0);
             QRandomGenerator random(7);
             p.setPen(Qt::NoPen);
             const QColor leaves[] = {QColor(204, 86, 40), QColor(226, 140, 44),
                                      QColor(170, 52, 36), QColor(238, 180, 64),
                                      QColor(120, 110, 40)};
             for (int row = 0; row < 4; ++row) {
                 // The rows come nearer one by one: the ground line sinks from 0.55 to 0.94 of the
                 // height, and the tree size grows from 0.05 to 0.14 before the random factor of
                 // 0.8 to 1.2. Nearer trees are painted later and cover those behind.
                 const qreal ground = s.height() * (0.55 + 0.13 * row);
                 for (int i = 0; i < 14; ++i) {
                     const qreal x = random.bounded(s.width());
                     const qreal r = s.height() * (0.05 + 0.03 * row) * (0.8 + random.bounded(0.4));
                     p.setBrush(QColor(70, 44, 30));
                     // The trunk reaches from r above the ground line to 0.4 r below it. The crown
                     // ends 0.1 r above the line, so, painted second, it hides the top of the
                     // trunk.
                     p.drawRect(QRectF(x - r * 0.08, ground - r, r * 0.16, r * 1.4));
                     p.setBrush(leaves[random.bounded(5)]);
                     p.drawEllipse(QPointF(x, ground - r * 1.2), r, r * 1.1);
                 }
             }
         }},
        {QStringLiteral("An der Küste"), QStringLiteral("kueste.jpg"),
         [](QPainter& p, QSize s) {
             sky(p, s, {{0, QColor(70, 160, 230)}, {1, QColor(190, 226, 248)}}, 0.55);
             QLinearGradient sea(0, s.height() * 0.55, 0, s.height() * 0.8);
             sea.setColorAt(0, QColor(20, 90, 150));
             sea.setColorAt(1, QColor(60, 170, 190));
             p.fillRect(QRectF(0, s.height() * 0.55, s.width(), s.height() * 0.3), sea);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(236, 214, 164));
             p.drawPath(ridge(s, 0.86, 0.05, 13));
             p.setBrush(QColor(255, 255, 255, 200));
             for (int i = 0; i < 3; ++i)
                 p.drawEllipse(QPointF(s.width() * (0.2 + 0.3 * i), s.height() * (0.16 + 0.05 * i)),
                               s.width() * 0.09, s.height() * 0.035);
         }},
        {QStringLiteral("Lavendelfeld"), QStringLiteral("lavendel.jpg"),
         [](QPainter& p, QSize s) {
             sky(p, s, {{0, QColor(150, 180, 230)}, {1, QColor(250, 220, 210)}}, 0.5);
             p.fillRect(QRectF(0, s.height() * 0.5, s.width(), s.height() * 0.5),
                        QColor(120, 150, 70));
             p.setPen(Qt::NoPen);
             const QPointF vanish(s.width() * 0.5, s.height() * 0.5);
             // The rows fan out from one point on the horizon to the lower edge, 0.1 of the width
             // apart and 0.06 wide, which leaves 0.04 of green between them there. They run far
             // past both sides, from -0.5 to 1.56 times the width, so that the slanted outer ones
             // fill the lower corners.
             for (int i = -10; i <= 10; ++i) {
                 QPainterPath row(vanish);
                 row.lineTo(s.width() * (0.5 + 0.1 * i), s.height());
                 row.lineTo(s.width() * (0.5 + 0.1 * i + 0.06), s.height());
                 row.closeSubpath();
                 p.setBrush(QColor(128 + 4 * (i + 10), 92, 180));
                 p.drawPath(row);
             }
         }},
    };
}

QString writeScene(const QString& folder, const Scene& scene)
{
    // main() enters the same 1600 × 1200 as PictureWidth and PictureHeight and divides by 1600 for
    // Scale, so these numbers have to change together.
    QImage image(1600, 1200, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.paint(painter, image.size());
    painter.end();
    const QString path = QDir(folder).filePath(scene.fileName);
    image.save(path, "JPEG", 90);
    return path;
}

// Runs the event loop in the meantime; a plain sleep would keep the windows from painting and
// taking events.
void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

bool grab(QWidget* window, const QString& path, QTextStream& err)
{
    if (!window || !window->isVisible()) {
        err << "window for " << path << " is not open\n";
        return false;
    }
    window->raise();
    window->activateWindow();
    wait(700);
    // This copies from the screen and not from the widget, so anything lying over the window would
    // be in the picture. That is the reason for raising it and for the pause before.
    const QPixmap shot = window->screen()->grabWindow(window->winId());
    if (shot.isNull() || !shot.save(path, "PNG")) {
        err << "cannot write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kormel"));
    QTextStream err(stderr);
    const QStringList args = QApplication::arguments();
    // Exit codes: 2 for a call without a folder, 1 when a step fails or a window cannot be
    // grabbed, 0 otherwise.
    if (args.size() < 2) {
        err << "usage: kormel_screenshots OUTPUT_FOLDER [editor] [player] [about] [layouts]\n";
        return 2;
    }
    const QDir output(args.at(1));
    QStringList wanted = args.mid(2);
    // Without names only the editor and the player are taken; about and layouts have to be asked
    // for.
    if (wanted.isEmpty())
        wanted = {QStringLiteral("editor"), QStringLiteral("player")};

    // Installing does not hand over ownership, so the translator lives in main(). It goes in
    // before the windows are made, so that Qt's own texts come up in German; if the file is not
    // found, the run goes on without it.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    // Declared before the program, so that the folder with the pictures is deleted after the
    // program is gone and not while it may still read them.
    QTemporaryDir pictures;
    if (!pictures.isValid() || !output.mkpath(QStringLiteral("."))) {
        err << "cannot make the folders\n";
        return 1;
    }

    QtPlatform platform;
    Program program(platform);
    program.start();
    EditorWindow& editor = program.editor();

    // The show, after the editor's load has set its slot defaults. Every
    // slide is centred on the screen, as "Dia zentrieren" leaves it; the
    // editor shows the whole page scaled into its window.
    const QSize screen = platform.screenSizePixels();
    Document& document = program.document();
    const QList<Scene> all = scenes();
    for (int i = 0; i < all.size(); ++i) {
        const int slot = i + 1;
        DiaRecord& dia = *document.Dias(slot);
        DiaTextRecord& caption = *document.DiaTexts(slot);
        dia.PicturePath = writeScene(pictures.path(), all[i]);
        dia.PictureName = all[i].fileName;
        dia.PictureWidth = 1600;
        dia.PictureHeight = 1200;
        // 0.6 to 0.45 keeps the 4:3 of the pictures. On a screen of 1920 × 1080 this gives 1152 ×
        // 864, Scale 72, Left 384 and Top 108 - 20 = 88, so the slide sits a little above the
        // middle.
        const QSizeF shown(screen.width() * 0.6, screen.width() * 0.45);
        dia.Width = float(shown.width());
        dia.Height = float(shown.height());
        dia.Scale = float(100 * shown.width() / 1600);
        dia.Left = float((screen.width() - shown.width()) / 2);
        dia.Top = float((screen.height() - shown.height()) / 2 - 20);
        dia.BackColor = QString::number(numberFromColor(24, 30, 44));
        dia.Duration = 4000;
        // Kein is a cut, so the player is not grabbed in the middle of a transition.
        dia.Effect = QStringLiteral("Kein");
        caption.Text = all[i].caption;
        caption.FontName = QStringLiteral("Arial");
        caption.FontSize = 22;
        caption.ForeColor = QString::number(numberFromColor(255, 255, 255));
        caption.Alignment = QStringLiteral("Unten");
        caption.FontBold = QStringLiteral("True");
        caption.FontItalic = QStringLiteral("0");
        caption.FontUnderline = QStringLiteral("0");
    }
    document.DiaCount = qint16(all.size());
    // The windows learn of the show as of one that was opened.
    program.session().notifyShowReplaced();

    control<QLineEdit>(editor, QStringLiteral("Text1"))->setText(QStringLiteral("1"));
    retypePage(editor); // the page box shows 1 already
    // click() toggles, so it is called only while the button is not checked; the first test covers
    // a button that is not found.
    if (control<QPushButton>(editor, QStringLiteral("Check1")) &&
        !control<QPushButton>(editor, QStringLiteral("Check1"))->isChecked())
        control<QPushButton>(editor, QStringLiteral("Check1"))->click(); // the preview strip
    wait(300);

    // &= calls grab() even after an earlier picture has failed, so one failure does not stop the
    // others but still shows in the exit code.
    bool ok = true;
    if (wanted.contains(QStringLiteral("editor")))
        ok &= grab(&editor, output.filePath(QStringLiteral("editor.png")), err);
    if (wanted.contains(QStringLiteral("about")))
        ok &= grab(program.showAbout(), output.filePath(QStringLiteral("about.png")), err);
    // Closed so that it does not lie over the windows grabbed next.
    if (AboutBox* about = program.about())
        about->close();
    if (wanted.contains(QStringLiteral("player"))) {
        control<QLineEdit>(editor, QStringLiteral("Text1"))->setText(QStringLiteral(" 2"));
        ok &= grab(program.showForm3(), output.filePath(QStringLiteral("player.png")), err);
    }
    if (wanted.contains(QStringLiteral("layouts"))) {
        // The first three slides put together on one, as the sorter's
        // "Zu einem Dia zusammenfassen" does, opened in the slide dialog on
        // its "Anordnung" tab and played.
        if (PlayerWindow* player = program.form3())
            player->close();
        const Show& show = program.session().show();
        const auto merged =
            ShowEdits::mergeSlides(show, {1, 2, 3}, mergedPictureArea(QSizeF(show.screen())));
        // mergeSlides() hands back a show of its own, and apply() brings that into the session.
        // The pictures that follow need the merged slide, so a failure ends the run here instead
        // of being noted in ok.
        if (!merged || !program.session().apply(QStringLiteral("Zusammenfassen"), merged->show)) {
            err << "cannot merge the slides\n";
            return 1;
        }
        program.session().turnTo(1);
        wait(300);
        ok &= grab(&editor, output.filePath(QStringLiteral("layouts-editor.png")), err);
        document.EditMode = QStringLiteral("BA");
        SlideDialog* dialog = program.showForm1();
        // Two tab widgets have to be switched, one after the other. The lookups allow for a
        // missing dialog, which then counts as a failure at the grab below.
        if (auto* tabs =
                dialog ? dialog->findChild<QTabWidget*>(QStringLiteral("SSTab1")) : nullptr)
            tabs->setCurrentWidget(dialog->findChild<QWidget*>(QStringLiteral("moreTab")));
        if (auto* tabs =
                dialog ? dialog->findChild<QTabWidget*>(QStringLiteral("moreTabs")) : nullptr)
            if (auto* tab = dialog->findChild<QWidget*>(QStringLiteral("arrangementTab")))
                tabs->setCurrentWidget(tab);
        ok &= dialog && grab(dialog, output.filePath(QStringLiteral("slide-dialog.png")), err);
        // Closed before the player opens, to be out of the way of the last picture.
        if (dialog)
            dialog->close();
        program.session().setPageText(QStringLiteral("1"));
        ok &= grab(program.showForm3(), output.filePath(QStringLiteral("layouts-player.png")), err);
    }
    return ok ? 0 : 1;
}
