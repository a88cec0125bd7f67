#pragma once

// A show playing in the whole program's player, for the cases that step it.
#include "bench.h"
#include "window_controls.h"

#include "app/program.h"
#include "document/document.h"
#include "editor/main_window.h"
#include "platform/qt_platform.h"
#include "player/playback_controller.h"
#include "player/player.h"
#include "render/decode_ahead.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>

namespace bench {

inline const QSize shownSize(1900, 1000);

// The JPEG photos among the large pictures: what a show is made of.
inline QStringList photos()
{
    QStringList result;
    for (const QString& path : bench::largePhotos(6)) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == u"jpg" || suffix == u"jpeg")
            result << path;
    }
    return result;
}

// A program whose show has one slide per photo (repeated up to `slides`),
// each shown at about the screen's size, and its player open on slide 1.
struct PlayingShow
{
    QtPlatform platform;
    Program program{platform};
    PlayerWindow* player = nullptr;

    PlayingShow(const QStringList& pictures, int slides)
    {
        program.start();
        // The cache's bound for the full-HD screen the window is given below
        // (the offscreen screen is smaller).
        program.pictures().cache().setBudgetBytes(PictureCache::budgetForScreen(QSize(1920, 1080)));
        for (int slot = 1; slot <= slides; ++slot) {
            DiaRecord& dia = *program.document().Dias(slot);
            dia.PicturePath = pictures[(slot - 1) % pictures.size()];
            dia.PictureName = QFileInfo(dia.PicturePath).fileName();
            dia.Left = 10;
            dia.Top = 40;
            dia.Width = float(shownSize.width());
            dia.Height = float(shownSize.height());
            dia.BackColor = QStringLiteral("0");
            DiaTextRecord& caption = *program.document().DiaTexts(slot);
            caption.Text = QStringLiteral("Dia %1").arg(slot);
            caption.ForeColor = QStringLiteral("16777215");
            caption.Alignment = QStringLiteral("Unten");
        }
        control<QLineEdit>(program.editor(), QStringLiteral("Text1"))->setText(QStringLiteral("1"));
        player = program.showForm3();
        // The offscreen screen is small; give the window a full-HD screen's
        // size so the whole slide is painted.
        player->setWindowState(Qt::WindowNoState);
        player->setGeometry(0, 0, 1920, 1080);
        player->repaint();
    }

    // Until the slide stepped to is composed: its picture may be decoded on
    // a worker.
    void waitUntilShown()
    {
        while (!player->isShowingPosition())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // One ">>" up to the slide painted.
    void step()
    {
        click(player, QStringLiteral("Command2"));
        waitUntilShown();
        player->repaint();
    }

    // A jump to a slide up to the slide painted.
    void jump(int slide)
    {
        player->controller().jumpTo(slide);
        waitUntilShown();
        player->repaint();
    }

    // What happens while the user looks at a slide: the event loop turns, the
    // slides around it are asked for and decoded.
    void settle()
    {
        QCoreApplication::processEvents();
        program.pictures().waitForIdle();
    }

    // Nothing decoded ahead: the next step is a jump.
    void forget()
    {
        settle();
        program.pictures().cache().clear();
    }
};

} // namespace bench
