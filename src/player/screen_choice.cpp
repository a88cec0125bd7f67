/*
 * Finds the screen for the show by its stored name and works out how a page laid out for one size
 * is placed on another. showScreen() matches the name against the connected screens, and
 * pageTransform() builds on the rectangle from pageRectOnScreen(), so both place a page alike.
 */
#include "screen_choice.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>

QString ScreenEntry::label() const
{
    return QStringLiteral("%1 (%2 × %3)").arg(name).arg(size.width()).arg(size.height());
}

QList<ScreenEntry> listScreens()
{
    QList<ScreenEntry> entries;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        entries.append({primary->name(), primary->geometry().size()});
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            entries.append({screen->name(), screen->geometry().size()});
    }
    return entries;
}

QString rememberedScreenName(const QSettings& settings)
{
    return settings.value(QLatin1String(showScreenSettingsKey)).toString();
}

void rememberScreenName(QSettings& settings, const QString& screenName)
{
    settings.setValue(QLatin1String(showScreenSettingsKey), screenName);
}

// A name that matches nothing stays stored, so the screen is found again once it returns.
QScreen* showScreen(const QSettings& settings)
{
    const QString wanted = rememberedScreenName(settings);
    if (!wanted.isEmpty()) {
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->name() == wanted)
                return screen;
        }
    }
    return QGuiApplication::primaryScreen();
}

QRectF pageRectOnScreen(QSizeF pageSize, QSizeF screenSize)
{
    const QRectF whole(QPointF(0, 0), screenSize);
    if (pageSize.isEmpty() || screenSize.isEmpty() || pageSize == screenSize)
        return whole;
    // The smaller ratio fits both ways: 1600 × 900 on 1280 × 1024 gives min(0.8, 1.14) = 0.8, so
    // 1280 × 720 with bands of 152 above and below.
    const qreal scale =
        std::min(screenSize.width() / pageSize.width(), screenSize.height() / pageSize.height());
    QRectF page(QPointF(0, 0), pageSize * scale);
    page.moveCenter(whole.center());
    return page;
}

QTransform pageTransform(QSizeF pageSize, QSizeF screenSize)
{
    const QRectF page = pageRectOnScreen(pageSize, screenSize);
    if (pageSize.isEmpty() || screenSize.isEmpty())
        return {};
    const qreal scale = page.width() / pageSize.width();
    // Points are scaled first, then moved: in that example (100, 100) becomes (80, 232).
    return QTransform::fromTranslate(page.left(), page.top()).scale(scale, scale);
}
