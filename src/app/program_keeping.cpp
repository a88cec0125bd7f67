// The program's slide sorter and the recovery copy of a changed show.
#include "program.h"

#include "document/recovery_store.h"
#include "document/show_companion.h"
#include "document/show_edits.h"
#include "document/show_file.h"
#include "document/show_session.h"
#include "document/slide_layout.h"
#include "editor/main_window.h"
#include "editor/slide_sorter.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>

#include <algorithm>

namespace {

// Lines of one slide in a show file.
constexpr qsizetype slideRecordItems = 19;

} // namespace

SlideSorter* Program::makeSorter()
{
    auto* window = new SlideSorter(m_session.document(), [this] { return m_session.showFolder(); });
    SlideListModel* model = &window->model();
    QObject::connect(&m_session, &ShowSession::slidesChanged, model,
                     &SlideListModel::slidesChanged);
    QObject::connect(&m_session, &ShowSession::showReplaced, model, &SlideListModel::showReplaced);
    QObject::connect(&m_session, &ShowSession::pageChanged, window, [this, window] {
        if (const std::optional<int> page = m_session.page(); page && *page >= 1)
            window->setCurrentSlot(*page);
    });

    QObject::connect(
        window, &SlideSorter::moveRequested, window, [this](const QList<int>& chosen, int before) {
            if (chosen.isEmpty())
                return;
            const auto moved = ShowEdits::moveSlides(m_session.show(), chosen, before);
            if (moved && m_session.apply(QCoreApplication::translate("Program", "Dias verschieben"),
                                         moved->show))
                m_session.turnTo(moved->page);
        });
    QObject::connect(
        window, &SlideSorter::removeRequested, window, [this](const QList<int>& chosen) {
            if (chosen.isEmpty())
                return;
            const auto removed =
                ShowEdits::removeSlides(m_session.show(), chosen, m_session.page().value_or(1));
            if (removed && m_session.apply(QCoreApplication::translate("Program", "Dias entfernen"),
                                           removed->show))
                m_session.turnTo(removed->page);
        });
    QObject::connect(
        window, &SlideSorter::mergeRequested, window, [this](const QList<int>& chosen) {
            const Show& show = m_session.show();
            const auto merged =
                ShowEdits::mergeSlides(show, chosen, mergedPictureArea(show.screen()));
            if (!merged) {
                m_platform.showMessage(
                    QCoreApplication::translate("Program", "Ein Dia zeigt höchstens vier Bilder."),
                    MessageIcon::Information, title());
                return;
            }
            if (m_session.apply(
                    QCoreApplication::translate("Program", "Zu einem Dia zusammenfassen"),
                    merged->show))
                m_session.turnTo(merged->page);
        });
    QObject::connect(window, &SlideSorter::splitRequested, window, [this](int slot) {
        const auto split = ShowEdits::splitSlide(m_session.show(), slot);
        if (split &&
            m_session.apply(QCoreApplication::translate("Program", "Dia aufteilen"), split->show))
            m_session.turnTo(split->page);
    });
    QObject::connect(window, &SlideSorter::pageRequested, window, [this](int slot) {
        m_session.turnTo(slot);
        m_editor->raise();
        m_editor->activateWindow();
    });
    if (const std::optional<int> page = m_session.page(); page && *page >= 1)
        window->setCurrentSlot(*page);
    return window;
}

SlideSorter* Program::sorter() const
{
    return m_sorter && m_sorter->isVisible() ? m_sorter.data() : nullptr;
}

SlideSorter* Program::showSorter()
{
    if (!sorter()) {
        SlideSorter* window = makeSorter();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(720, 540);
        m_sorter = window;
        std::erase_if(m_openingOrder, [](const QPointer<QWidget>& w) { return w.isNull(); });
        m_openingOrder.emplace_back(window);
        // The editor's commands and their keys work while the sorter has
        // the focus too (Ctrl+S, F5, undo, …).
        window->addActions(m_editor->commandActions());
        if (const std::optional<int> page = m_session.page(); page && *page >= 1)
            window->setCurrentSlot(*page);
    }
    m_sorter->show();
    m_sorter->raise();
    m_sorter->activateWindow();
    return m_sorter;
}

void Program::keepRecoveryCopies(const QString& folder, int intervalMs)
{
    m_recovery = std::make_unique<RecoveryStore>(folder);
    m_recoveryTimer = std::make_unique<QTimer>();
    m_recoveryTimer->setInterval(std::max(intervalMs, 1));
    QObject::connect(m_recoveryTimer.get(), &QTimer::timeout, m_recoveryTimer.get(),
                     [this] { writeRecoveryCopy(); });
    QObject::connect(&m_session, &ShowSession::modifiedChanged, m_recoveryTimer.get(),
                     [this](bool modified) { followModified(modified); });
    // The place may hold a copy left behind, still to be offered: only a
    // change of the modified state lets it go.
    if (m_session.isModified())
        m_recoveryTimer->start();
}

void Program::followModified(bool modified)
{
    if (!m_recovery)
        return;
    if (modified) {
        if (!m_recoveryTimer->isActive())
            m_recoveryTimer->start();
        return;
    }
    // The show equals its file again: a copy would only offer old work.
    m_recoveryTimer->stop();
    m_recovery->remove();
}

void Program::writeRecoveryCopy()
{
    if (!m_recovery || !m_session.isModified())
        return;
    const QByteArray show = showFileBytes(m_session.document(), m_platform.screenSizePixels());
    m_recovery->write(show, m_session.showFolder(), m_session.fileName(),
                      ShowCompanion::bytes(m_session.show(), show));
}

bool Program::offerRecovery()
{
    if (!m_recovery || !m_editor)
        return false;
    const std::optional<RecoveryStore::Recovered> left = m_recovery->takeLeftBehind();
    if (!left)
        return false;
    // Which show and when it was changed, so the answer is not a guess.
    const QString which =
        left->showFile.isEmpty()
            ? QCoreApplication::translate("Program", "eine noch nicht gespeicherte Dia-Show")
            : left->showFile;
    QString question =
        QCoreApplication::translate("Program",
                                    "Kormel wurde nicht ordnungsgemäß beendet. Soll die "
                                    "zuletzt bearbeitete Dia-Show wiederhergestellt werden?") +
        QStringLiteral("\n\n") + QCoreApplication::translate("Program", "Dia-Show: %1").arg(which);
    if (left->changed.isValid())
        question +=
            u'\n' + QCoreApplication::translate("Program", "Zuletzt geändert: %1")
                        .arg(QLocale().toString(left->changed.date(), QLocale::LongFormat) +
                             QStringLiteral(", ") +
                             QLocale().toString(left->changed.time(), QLocale::ShortFormat));
    if (!m_platform.askYesNo(question, title())) {
        m_recovery->remove();
        return false;
    }
    // A copy cut short (by an older program, or a disk that lost its end)
    // would give a show without its last slides: that is said, not opened.
    const std::optional<ShowFileContent> content = parseShowFile(left->showBytes);
    const bool whole = content && std::all_of(content->records.begin(), content->records.end(),
                                              [](const ShowFileRecord& record) {
                                                  return record.items.size() == slideRecordItems;
                                              });
    if (!whole ||
        !m_editor->openRecoveredShow(left->showBytes, left->showFolder, left->companionBytes)) {
        // The copy may still hold work the user can get back another way:
        // it is kept, not offered again, and its place is named.
        const QString kept = m_recovery->keepAside();
        m_platform.showMessage(
            kept.isEmpty()
                ? QCoreApplication::translate(
                      "Program", "Die Kopie der Dia-Show ist unvollständig und konnte nicht "
                                 "wiederhergestellt werden.")
                : QCoreApplication::translate(
                      "Program", "Die Kopie der Dia-Show ist unvollständig und konnte nicht "
                                 "wiederhergestellt werden. Sie bleibt erhalten als:\n%1")
                      .arg(kept),
            MessageIcon::Exclamation, title());
        return false;
    }
    writeRecoveryCopy();
    return true;
}
