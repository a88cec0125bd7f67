#pragma once

#include "document/show_session.h"
#include "fake_platform.h"
#include "player/playback_controller.h"
#include "player/remote_http.h"
#include "player/remote_link.h"

#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>

// A show of `slides` slides with one small picture, its controller standing
// on slide 1 and the remote linked to it, built into the test rather than
// loaded as a module. Slide 1 has notes.
struct RemoteStage
{
    QTemporaryDir folder;
    FakePlatform platform;
    ShowSession session;
    PlaybackController controller{session};
    RemoteLink remote{session, platform};

    explicit RemoteStage(int slides)
    {
        useBuiltInRemote(&remoteHttpFactory());
        const QString picture = QDir(folder.path()).filePath(QStringLiteral("bild.png"));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(picture);
        session.setScreen(QSize(640, 480));
        for (int slot = 1; slot <= slides; ++slot) {
            DiaRecord& dia = *session.document().Dias(slot);
            dia.PicturePath = picture;
            dia.Width = 320;
            dia.Height = 240;
            dia.Duration = 2000;
            dia.BackColor = QStringLiteral("0");
        }
        session.document().Dias(1)->Extras.insert(QStringLiteral("notes"),
                                                  QStringLiteral("Begrüßung <b>&</b> Dank"));
        session.document().DiaCount = qint16(slides);
        controller.start(1);
        remote.follow(&controller);
    }
};
