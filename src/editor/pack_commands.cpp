// Packed shows opened from any way in, and the search for pictures a show
// no longer finds.
#include "main_window.h"

#include "document/missing_pictures.h"
#include "document/show_session.h"
#include "export/pack/show_bundle.h"
#include "render/picture_source.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

namespace {

// A show folder moved as a whole is searched at once; a show kept in a
// large tree (the home folder) is not walked to its end on every open.
constexpr int largestTreeWalkedUnasked = 50000;

// The still missing pictures listed in a message, at most this many.
constexpr int listedMissing = 20;

// Runs work with the wait cursor.
template <typename Work> auto waiting(Work work)
{
    // Override cursors stack in Qt, so this one call is matched by one restore. The result is kept
    // in a variable so that the cursor is back before the caller goes on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto result = work();
    QApplication::restoreOverrideCursor();
    return result;
}

// For text shown to the user only; the calls that open, search or unpack get the path as it was.
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// Returns the show file to open. It is empty when the user backs out of the question, the folder
// choice or the progress dialog, and when unpacking fails; only the failure shows a message, so an
// empty result needs none from the caller.
QString EditorWindow::unpackForOpening(const QString& bundle)
{
    QString folder = waiting([&] { return ShowBundle::defaultFolder(bundle); });
    const YesNoCancel answer = m_platform.askYesNoCancel(
        tr("Die gepackte Show „%1“ wird in den Ordner „%2“ entpackt und von dort geöffnet; die "
           "gepackte Datei bleibt, wie sie ist.\n\n„Ja“ entpackt sie dorthin, „Nein“ lässt Sie "
           "einen anderen Ordner wählen.")
            .arg(native(bundle), native(folder)),
        programTitle());
    if (answer == YesNoCancel::Cancel)
        return {};
    if (answer == YesNoCancel::No) {
        const std::optional<QString> chosen = m_platform.chooseFolder(
            tr("Ordner für die gepackte Show"), QFileInfo(bundle).absolutePath());
        if (!chosen)
            return {};
        folder = *chosen;
    }
    // A large show takes a while to unpack: its progress is shown, and
    // "Abbrechen" takes back what was written.
    QProgressDialog progress(tr("Die gepackte Show wird entpackt..."), tr("Abbrechen"), 0, 1000,
                             this);
    progress.setObjectName(QStringLiteral("unpackProgress"));
    progress.setWindowTitle(programTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    const ShowBundle::Unpacked unpacked =
        ShowBundle::unpack(bundle, folder, [&progress](qint64 done, qint64 total) {
            // Multiplied before dividing, as the integer division would otherwise give 0 until the
            // end: 3 of 8 gives 375. A total of 0 counts as finished and is never divided by.
            const int permille = total > 0 ? int(done * 1000 / total) : 1000;
            // Setting the value of a visible modal dialog also handles events, which is how a
            // click on the button gets in. Equal values are skipped so that this does not happen
            // at every small step.
            if (permille != progress.value())
                progress.setValue(permille);
            // Here false stops the work, while the callbacks given to findMissing below stop it
            // with true.
            return !progress.wasCanceled();
        });
    progress.reset();
    if (unpacked.cancelled)
        return {};
    if (!unpacked.ok()) {
        m_platform.showMessage(tr("Die gepackte Show konnte nicht geöffnet werden:") + u'\n' +
                                   native(bundle) + u'\n' + unpacked.error,
                               MessageIcon::Stop, programTitle());
        return {};
    }
    return unpacked.showFile;
}

// The search made without asking: it looks through the show folder only and reports in the status
// text, without any dialog. When no page misses its picture, it leaves the notice alone.
void EditorWindow::lookForMissingPictures()
{
    const QString showFolder = m_session.showFolder();
    if (MissingPictures::missingPages(m_session.show(), showFolder).isEmpty())
        return;
    int walked = 0;
    const MissingPictures::Outcome outcome = waiting([&] {
        return PictureSource::findMissing(m_session.show(), showFolder, showFolder, [&walked] {
            // Counts the calls made by the search: the first 50000 answer false, the next one
            // answers true and ends the walk. What was found until then is still used below.
            return ++walked > largestTreeWalkedUnasked;
        });
    });
    // Applied only when a picture was found, so a search without result leaves the session as it
    // was.
    if (!outcome.relinked.isEmpty())
        m_session.apply(tr("Fehlende Bilder suchen"), outcome.show);
    if (!outcome.stillMissing.isEmpty())
        showNotice(tr("Fehlende Bilder: %1. „Datei“ → „Fehlende Bilder suchen...“ findet sie.")
                       .arg(outcome.stillMissing.size()));
    else
        showNotice(tr("Bilder im Ordner der Show gefunden: %1.").arg(outcome.relinked.size()));
}

// The search the user asks for, in a folder of their choice and without a limit on its size. The
// session changes only after the search has run to its end.
void EditorWindow::findMissingPictures_Click()
{
    const QString showFolder = m_session.showFolder();
    // A copy, so the search and the list at the end work on the show as it was before anything is
    // applied.
    const Show show = m_session.show();
    const QList<int> missing = MissingPictures::missingPages(show, showFolder);
    if (missing.isEmpty()) {
        m_platform.showMessage(tr("Alle Bilder der Show sind da."), MessageIcon::Information,
                               programTitle());
        return;
    }
    const std::optional<QString> folder =
        m_platform.chooseFolder(tr("Ordner mit den fehlenden Bildern"),
                                showFolder.isEmpty() ? QDir::homePath() : showFolder);
    if (!folder)
        return;
    // A large tree (a whole disk) takes a while: the window says so and
    // "Abbrechen" ends the search without relinking anything.
    QProgressDialog progress(tr("Die fehlenden Bilder werden gesucht..."), tr("Abbrechen"), 0, 0,
                             this);
    progress.setObjectName(QStringLiteral("missingSearchProgress"));
    progress.setWindowTitle(programTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // The range 0 to 0 makes the bar a busy indicator, as the number of files is not known
    // beforehand. Setting the value starts the wait for the minimum duration.
    progress.setValue(0);
    int walked = 0;
    const MissingPictures::Outcome outcome =
        PictureSource::findMissing(show, showFolder, *folder, [&progress, &walked] {
            // The dialog shows up after its delay and answers "Abbrechen";
            // being modal, it lets nothing else in.
            constexpr int filesBetweenLooks = 1000;
            // No setValue call in this loop handles events, so without this the dialog would
            // neither be drawn nor notice a click. After 2500 calls it has run twice, at 1000 and
            // 2000.
            if (++walked % filesBetweenLooks == 0)
                QCoreApplication::processEvents();
            return progress.wasCanceled();
        });
    // Read before reset(), which clears the cancelled state.
    const bool cancelled = progress.wasCanceled();
    progress.reset();
    if (cancelled)
        return;
    if (!outcome.relinked.isEmpty())
        m_session.apply(tr("Fehlende Bilder suchen"), outcome.show);
    if (outcome.stillMissing.isEmpty()) {
        showNotice(tr("Alle fehlenden Bilder wurden gefunden: %1.").arg(outcome.relinked.size()));
        m_platform.showMessage(
            tr("Alle fehlenden Bilder wurden gefunden: %1.").arg(outcome.relinked.size()),
            MessageIcon::Information, programTitle());
        return;
    }
    showNotice(tr("Fehlende Bilder: %1. „Datei“ → „Fehlende Bilder suchen...“ findet sie.")
                   .arg(outcome.stillMissing.size()));
    QStringList lines{tr("Gefunden: %1 von %2 fehlenden Bildern. Noch nicht gefunden:")
                          .arg(outcome.relinked.size())
                          .arg(missing.size())};
    // With 23 pictures still missing, 20 get a line of their own and the line after the loop says
    // 3 more.
    for (qsizetype i = 0; i < outcome.stillMissing.size() && i < listedMissing; ++i) {
        const int page = outcome.stillMissing[i];
        // The page numbers come from a search of this same copy, so slide(page) is used without a
        // test, and the path is the stored one that was not found.
        const DiaRecord& dia = show.slide(page)->dia();
        QString line = tr("Dia %1: %2").arg(page).arg(native(dia.PicturePath));
        if (outcome.ambiguous.contains(page))
            line += u' ' + tr("(mehrere Dateien dieses Namens, keine passt eindeutig)");
        lines << line;
    }
    if (outcome.stillMissing.size() > listedMissing)
        lines << tr("… und %1 weitere.").arg(outcome.stillMissing.size() - listedMissing);
    m_platform.showMessage(lines.join(u'\n'), MessageIcon::Exclamation, programTitle());
}
