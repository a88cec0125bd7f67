#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Platform;
class QMenu;

// "Datei" → "Zuletzt geöffnet": the shows opened or saved last, newest
// first, then "Liste leeren". The list lives in the settings and is read
// each time the submenu opens, so a show another running program opened is
// offered too.
class RecentShowsMenu : public QObject
{
    Q_OBJECT

public:
    // What an entry asks of the editor: the question before the show is
    // replaced, and the open itself.
    struct Editor
    {
        std::function<bool()> mayReplaceShow;
        std::function<bool(const QString& path)> openShowFile;
    };

    // The submenu, added to `file`.
    RecentShowsMenu(QMenu* file, Platform& platform, Editor editor, QObject* parent);

    QMenu* menu() const { return m_menu; }

    // The show at path was opened or saved: it heads the list.
    void remember(const QString& path);
    // An entry: a show that is gone is taken off the list with a notice; any
    // other is opened after the question.
    void open(const QString& path);
    void clear();
    // Fills the submenu from the settings.
    void update();

private:
    QMenu* m_menu;
    Platform& m_platform;
    Editor m_editor;
};
