#include "transition.h"

#include "document/conversions.h"

#include <QCoreApplication>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

QStringList transitionWords()
{
    return {QStringLiteral("Kein"), QStringLiteral("Überblenden"), QStringLiteral("Schieben"),
            QStringLiteral("Wischen"), QStringLiteral("Zoom")};
}

QString transitionDisplayName(const QString& effectWord)
{
    static const char* const words[] = {
        QT_TRANSLATE_NOOP("Transition", "Kein"), QT_TRANSLATE_NOOP("Transition", "Überblenden"),
        QT_TRANSLATE_NOOP("Transition", "Schieben"), QT_TRANSLATE_NOOP("Transition", "Wischen"),
        QT_TRANSLATE_NOOP("Transition", "Zoom")};
    for (const char* word : words)
        if (effectWord == QString::fromUtf8(word))
            return QCoreApplication::translate("Transition", word);
    return effectWord;
}

TransitionKind transitionKind(const QString& effectWord)
{
    if (effectWord == u"Überblenden")
        return TransitionKind::CrossFade;
    if (effectWord == u"Schieben")
        return TransitionKind::Push;
    if (effectWord == u"Wischen")
        return TransitionKind::Wipe;
    if (effectWord == u"Zoom")
        return TransitionKind::Zoom;
    return TransitionKind::Cut;
}

int transitionDurationMs(float incomingDisplayTime)
{
    if (!(incomingDisplayTime > 0)) // NaN too
        return fullTransitionMs;
    const auto half = rounded<int>(double(incomingDisplayTime) / 2);
    if (!half)
        return fullTransitionMs; // too large for an int: far longer than 800 ms
    return std::min(*half, fullTransitionMs);
}

TransitionPlan transitionFor(const QString& effectWord, float incomingDisplayTime)
{
    const TransitionKind kind = transitionKind(effectWord);
    if (kind == TransitionKind::Cut)
        return {};
    const int duration = transitionDurationMs(incomingDisplayTime);
    if (duration <= 0)
        return {};
    return {kind, duration};
}

namespace {
void drawWhole(QPainter& painter, const QImage& image, const QRectF& where)
{
    painter.drawImage(where, image, QRectF(image.rect()));
}
} // namespace

void paintTransition(QPainter& painter, TransitionKind kind, const QImage& from, const QImage& to,
                     qreal progress, QRect target)
{
    if (target.isEmpty())
        return;
    if (to.isNull()) {
        if (!from.isNull())
            drawWhole(painter, from, target);
        return;
    }
    const qreal p = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 1.0;
    if (kind == TransitionKind::Cut || from.isNull() || p >= 1) {
        drawWhole(painter, to, target);
        return;
    }

    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    switch (kind) {
    case TransitionKind::CrossFade:
        drawWhole(painter, from, target);
        painter.setOpacity(painter.opacity() * p);
        drawWhole(painter, to, target);
        break;
    case TransitionKind::Push: {
        const qreal shift = target.width() * p;
        drawWhole(painter, from, QRectF(target).translated(-shift, 0));
        drawWhole(painter, to, QRectF(target).translated(target.width() - shift, 0));
        break;
    }
    case TransitionKind::Wipe: {
        drawWhole(painter, from, target);
        const QRectF uncovered(target.left(), target.top(), target.width() * p, target.height());
        painter.setClipRect(uncovered, Qt::IntersectClip);
        drawWhole(painter, to, target);
        break;
    }
    case TransitionKind::Zoom: {
        drawWhole(painter, from, target);
        QRectF grown(0, 0, target.width() * p, target.height() * p);
        grown.moveCenter(QRectF(target).center());
        drawWhole(painter, to, grown);
        break;
    }
    case TransitionKind::Cut:
        break;
    }
    painter.restore();
}

TransitionAnimator::TransitionAnimator(QObject* parent)
    : QObject(parent), m_animation(new QVariantAnimation(this))
{
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_running)
            setProgress(value.toReal());
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] { end(); });
}

TransitionAnimator::~TransitionAnimator() = default;

void TransitionAnimator::start(int durationMs)
{
    finish();
    m_running = true;
    setProgress(0);
    if (durationMs <= 0) {
        end();
        return;
    }
    m_animation->setDuration(durationMs);
    m_animation->start();
}

void TransitionAnimator::finish()
{
    if (!m_running)
        return;
    // stop() does not emit finished, so the end is reported once, here.
    m_animation->stop();
    end();
}

void TransitionAnimator::setProgress(qreal progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged(progress);
}

void TransitionAnimator::end()
{
    if (!m_running)
        return;
    setProgress(1);
    m_running = false;
    emit finished();
}
