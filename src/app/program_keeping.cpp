// The program's slide sorter and the offer of a recovery copy.
#include "program.h"

#include "document/recovery_copies.h"
#include "document/show_session.h"
#include "document/slide_layout.h"
#include "editor/main_window.h"
#include "editor/slide_sorter.h"
#include "editor/sorter_session.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QLocale>

SlideSorter* Program::makeSorter()
{
    auto* window = new SlideSorter(m_session.document(), [this] { return m_session.showFolder(); });
    followSession(*window, m_session, [this](const QString& reason) {
        m_platform.showMessage(reason, MessageIcon::Information, title());
    });
    // The slide asked for is on the editor's page, in front.
    QObject::connect(window, &SlideSorter::pageRequested, window, [this] {
        m_editor->raise();
        m_editor->activateWindow();
    });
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
    m_recovery = std::make_unique<RecoveryCopies>(
        m_session, folder, [this] { return m_platform.screenSizePixels(); }, intervalMs);
}

void Program::writeRecoveryCopy()
{
    if (m_recovery)
        m_recovery->write();
}

bool Program::offerRecovery()
{
    if (!m_recovery || !m_editor)
        return false;
    RecoveryStore& store = m_recovery->store();
    const std::optional<RecoveryStore::Recovered> left = store.takeLeftBehind();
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
        store.remove();
        return false;
    }
    // A copy cut short is said, not opened.
    if (!RecoveryCopies::isWhole(left->showBytes) ||
        !m_editor->openRecoveredShow(left->showBytes, left->showFolder, left->companionBytes)) {
        // The copy may still hold work the user can get back another way:
        // it is kept, not offered again, and its place is named.
        const QString kept = store.keepAside();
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
