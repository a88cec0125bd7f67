// The show's music and the screen it plays on, from the menu "Ansicht".
#include "editor_actions.h"
#include "main_window.h"
#include "platform/announcement.h"

#include "document/show_session.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>

namespace {
// What the system's GStreamer plays; letter case does not matter.
QString musicChooserFilter()
{
    return QCoreApplication::translate("EditorWindow",
                                       "Musik (*.mp3 *.ogg *.oga *.opus *.flac *.wav *.m4a)");
}

// The folder of the music chosen last, else the user's music folder.
QString musicChooserStartFolder(const QString& musicPath)
{
    const QFileInfo current(musicPath);
    if (!musicPath.isEmpty() && current.absoluteDir().exists())
        return current.absolutePath();
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return QDir(music).exists() ? music : QDir::homePath();
}
} // namespace

void EditorWindow::showNotice(const QString& text)
{
    statusText->setText(text);
    announce(statusText, text);
}

QString EditorWindow::noticeText() const
{
    return statusText->text();
}

void EditorWindow::mnuViewMusic_Click()
{
    const FileChoice choice = m_platform.openFileDialog(
        tr("Musik wählen"), musicChooserFilter(), musicChooserStartFolder(m_session.musicPath()));
    if (choice.isEmpty())
        return;
    m_session.setMusicPath(choice.fullPath);
    showNotice(tr("Musik der Show: %1").arg(QDir::toNativeSeparators(choice.fullPath)));
}

void EditorWindow::mnuViewNoMusic_Click()
{
    m_session.setMusicPath(QString());
    showNotice(tr("Die Show hat keine Musik."));
}

void EditorWindow::mnuViewFitMusic_Click()
{
    emit musicFitRequested();
}

void EditorWindow::setShowScreens(const QList<QPair<QString, QString>>& screens,
                                  const QString& chosen)
{
    m_actions->mnuViewScreen->clear();
    auto* group = new QActionGroup(m_actions->mnuViewScreen);
    bool anyChecked = false;
    for (const auto& [name, label] : screens) {
        QAction* entry = m_actions->mnuViewScreen->addAction(label);
        entry->setCheckable(true);
        entry->setData(name);
        group->addAction(entry);
        if (name == chosen) {
            entry->setChecked(true);
            anyChecked = true;
        }
        // A structured binding is copied by name: C++20 lets a lambda capture it,
        // but clang 14 does not yet.
        connect(entry, &QAction::triggered, this,
                [this, name = name] { emit showScreenChosen(name); });
    }
    // Without a remembered screen that is still there the first (primary)
    // one plays.
    if (!anyChecked && !group->actions().isEmpty())
        group->actions().first()->setChecked(true);
    m_actions->mnuViewScreen->menuAction()->setVisible(screens.size() > 1);
}

void EditorWindow::setPresenterView(bool on)
{
    m_actions->presenterViewAction->setChecked(on);
}
