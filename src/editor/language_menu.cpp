// "Ansicht" → "Sprache": the language of the windows, the system's unless
// the user chose one. The windows build their texts once, so the choice
// takes effect at the next start, and the menu says so.

#include "editor_actions.h"
#include "main_window.h"

#include <QActionGroup>
#include <QMenu>

void EditorWindow::setLanguages(const QList<QPair<QString, QString>>& languages,
                                const QString& chosen)
{
    m_actions->mnuViewLanguage->clear();
    auto* group = new QActionGroup(m_actions->mnuViewLanguage);
    const auto entry = [this, group, &chosen](const QString& caption, const QString& code) {
        QAction* action = m_actions->mnuViewLanguage->addAction(caption);
        action->setCheckable(true);
        action->setChecked(code == chosen);
        action->setData(code);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] { emit languageChosen(code); });
    };
    entry(tr("Wie das &System"), QString());
    m_actions->mnuViewLanguage->addSeparator();
    for (const QPair<QString, QString>& language : languages)
        entry(language.second, language.first);
    m_actions->mnuViewLanguage->addSeparator();
    QAction* note =
        m_actions->mnuViewLanguage->addAction(tr("Gilt ab dem nächsten Start von Kormel"));
    note->setEnabled(false);
}
