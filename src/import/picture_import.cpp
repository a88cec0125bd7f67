#include "picture_import.h"

#include "document/conversions.h"
#include "document/document.h"
#include "document/layout.h"
#include "document/show_edits.h"
#include "document/show_session.h"
#include "platform/message_text.h"
#include "platform/platform.h"
#include "render/slide_look.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

void fillImportedSlide(DiaRecord& slide, DiaTextRecord& caption, const QString& path,
                       QSize naturalSize, QSize screen, const ImportSettings& settings)
{
    slide.PicturePath = path;
    slide.PictureName = QFileInfo(path).fileName();
    // A caption given to every picture stands below it unless the slot
    // already places its caption.
    if (!settings.caption.isEmpty()) {
        caption.Text = settings.caption;
        if (!QStringList{QStringLiteral("Links"), QStringLiteral("Rechts"), QStringLiteral("Oben"),
                         QStringLiteral("Unten")}
                 .contains(caption.Alignment))
            caption.Alignment = QStringLiteral("Unten");
    }
    slide.BackColor = plainForm(leadingNumberValue(settings.backColor));
    // A caption added later is readable on the page: white on a dark one,
    // black on a light one.
    if (const auto page = pageColorNumber(slide.BackColor))
        caption.ForeColor = plainForm(double(readableCaptionColorNumber(*page)));
    slide.PictureHeight = float(naturalSize.height());
    slide.PictureWidth = float(naturalSize.width());
    // The picture is centred, so the room its caption needs is kept on both
    // sides of it.
    const QSize room = captionRoom(caption.Alignment, captionFont(QFont(), caption), screen);
    const int roomWidth = std::max(1, screen.width() - 2 * room.width());
    std::optional<FittedSize> fitted =
        fitToScreen(naturalSize.width(), naturalSize.height(), roomWidth,
                    std::max(1, screen.height() - 2 * room.height()));
    // The height rule alone may leave the picture wider than the room beside
    // a caption to its side: then the width rule decides.
    if (fitted && room.width() > 0 && fitted->width > float(roomWidth))
        fitted =
            fitToScreen(naturalSize.width(), naturalSize.height(), roomWidth, naturalSize.height());
    if (fitted) {
        slide.Scale = fitted->scale;
        slide.Height = fitted->height;
        slide.Width = fitted->width;
    }
    if (const auto duration = toSingle(leadingNumberValue(settings.duration)))
        slide.Duration = *duration;
    if (!settings.effect.isEmpty())
        slide.Effect = settings.effect;
    if (settings.motion != SlideMotion::Mode::None) {
        Slide moving(slide, caption);
        SlideMotion motion;
        motion.mode = settings.motion;
        setMotion(moving, motion);
        slide.Extras = moving.dia().Extras;
    }
}

void showImportedPage(ShowSession& session, int slot)
{
    session.turnTo(slot);
}

QString importProblemMessage(const QStringList& unreadable, const QStringList& leftOver)
{
    QStringList parts;
    if (!unreadable.isEmpty())
        parts << QCoreApplication::translate(
                     "ImportWindow", "Folgende Dateien konnten nicht als Bild gelesen werden:\n") +
                     shortList(unreadable);
    if (!leftOver.isEmpty())
        parts << QCoreApplication::translate(
                     "ImportWindow", "Die Dia-Show ist voll (höchstens %1 Dias). Folgende Dateien "
                                     "wurden nicht mehr eingefügt:\n")
                         .arg(Document::Capacity) +
                     shortList(leftOver);
    return parts.join(QStringLiteral("\n\n"));
}

PictureImport::PictureImport(ShowSession& session, Platform& platform, ImportSettings settings,
                             QString stepName)
    : m_session(session), m_platform(platform), m_settings(std::move(settings)),
      m_stepName(std::move(stepName))
{}

void PictureImport::run(const QStringList& entries)
{
    if (entries.isEmpty())
        return;
    m_session.beginChange(m_stepName);
    const double step = 100.0 / double(entries.size());
    double progress = 0;
    for (qsizetype i = 0; i < entries.size() && !m_stopRequested; ++i) {
        if (m_session.show().count() >= Show::Capacity) {
            m_leftOver = entries.mid(i);
            break;
        }
        progress += step;
        if (progressChanged)
            progressChanged(std::min(progress, 100.0));

        const QString& entry = entries[i];
        // Only the header is read here (or was read ahead); the page view
        // decodes the picture once, at the size it shows it, or finds it
        // decoded ahead.
        const std::optional<QSize> size =
            naturalSizeOf ? naturalSizeOf(i) : m_platform.pictureSize(entry);
        if (size) {
            const Slide blank = m_session.slideToAdd();
            DiaRecord dia = blank.dia();
            DiaTextRecord caption = blank.caption();
            fillImportedSlide(dia, caption, entry, *size, m_platform.screenSizePixels(),
                              m_settings);
            const auto added = ShowEdits::appendSlides(m_session.show(), {Slide(dia, caption)});
            if (added && m_session.apply(m_stepName, added->show, added->page) && slideFilled)
                slideFilled(added->page);
            m_imported << entry;
        } else {
            m_unreadable << entry;
        }
        if (letEventsRun && !letEventsRun())
            break;
    }
    m_session.endChange();
}
