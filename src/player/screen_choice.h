#pragma once

#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

class QScreen;
class QSettings;

// One screen as "Bildschirm für die Show" lists it.
struct ScreenEntry
{
    QString name; // the window system's name of the screen, unique while it is connected
    QSize size;   // its full geometry in logical pixels

    // "HDMI-1 (1920 × 1080)"
    QString label() const;
    bool operator==(const ScreenEntry&) const = default;
};

// The connected screens, the primary one first, the others in the window
// system's order.
QList<ScreenEntry> listScreens();

// The choice is kept under this key of the program's settings.
inline constexpr char showScreenSettingsKey[] = "player/screen";

QString rememberedScreenName(const QSettings& settings);
void rememberScreenName(QSettings& settings, const QString& screenName);

// The screen the show plays on: the remembered one while it is connected,
// else the primary screen (so with one screen nothing changes).
QScreen* showScreen(const QSettings& settings);

// Where a page laid out for a screen of pageSize stands on a screen of
// screenSize: scaled by one factor for both directions so that it fits
// whole, and centred; the bands left over take the slide's background. Equal
// sizes (and sizes that are empty) give the screen's rectangle unchanged.
QRectF pageRectOnScreen(QSizeF pageSize, QSizeF screenSize);

// The same as a painter transform: page coordinates to screen coordinates.
QTransform pageTransform(QSizeF pageSize, QSizeF screenSize);
