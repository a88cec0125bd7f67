/*
 * Holds the known transitions in one table and paints and times them from it. A slide's stored
 * effect word is looked up there to give a kind, and the kind leads back to the row whose function
 * paints a blend of two pictures at a given progress. The animator is independent of the painting:
 * it only runs a progress from 0 to 1 and reports it by signals, ending a run still under way
 * before it begins another.
 */
#include "transition.h"

#include "document/conversions.h"

#include <QCoreApplication>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {
void drawWhole(QPainter& painter, const QImage& image, const QRectF& where)
{
    painter.drawImage(where, image, QRectF(image.rect()));
}

// The new slide fades in over the old one.
void paintCrossFade(QPainter& painter, const QImage& from, const QImage& to, qreal progress,
                    const QRectF& target)
{
    // The old picture stays fully opaque beneath. The factor is applied to the opacity the painter
    // already has, so a caller's own fading is kept.
    drawWhole(painter, from, target);
    painter.setOpacity(painter.opacity() * progress);
    drawWhole(painter, to, target);
}

// The new slide comes in from the right and pushes the old one out to the left.
void paintPush(QPainter& painter, const QImage& from, const QImage& to, qreal progress,
               const QRectF& target)
{
    // At progress 0.25 on a width of 1000 the old picture stands 250 to the left and the new one
    // begins at 750. The parts outside the target are cut off by the clip paintTransition() sets.
    const qreal shift = target.width() * progress;
    drawWhole(painter, from, target.translated(-shift, 0));
    drawWhole(painter, to, target.translated(target.width() - shift, 0));
}

// The new slide is uncovered from left to right.
void paintWipe(QPainter& painter, const QImage& from, const QImage& to, qreal progress,
               const QRectF& target)
{
    drawWhole(painter, from, target);
    const QRectF uncovered(target.left(), target.top(), target.width() * progress, target.height());
    // Only the clip grows; the new picture is drawn at its full size and does not move. The clip
    // is left set, and paintTransition() restores it.
    painter.setClipRect(uncovered, Qt::IntersectClip);
    drawWhole(painter, to, target);
}

// The new slide grows from the centre over the old one.
void paintZoom(QPainter& painter, const QImage& from, const QImage& to, qreal progress,
               const QRectF& target)
{
    drawWhole(painter, from, target);
    QRectF grown(0, 0, target.width() * progress, target.height() * progress);
    grown.moveCenter(target.center());
    drawWhole(painter, to, grown);
}
} // namespace

// The rows' order is the order transitionWords() lists them in, and the first row doubles as the
// fallback for an unknown kind, so Cut has to stay first. Its null paint function means there is
// nothing to blend. The browser keyframes in a row describe the same movement as its paint
// function, so a change to one needs the same change in the other; Push alone also moves the old
// slide and fills both keyframe texts.
const std::vector<TransitionRow>& transitionTable()
{
    static const std::vector<TransitionRow> rows = {
        {TransitionKind::Cut, QT_TRANSLATE_NOOP("Transition", "Kein"), "cut", "", "", nullptr},
        {TransitionKind::CrossFade, QT_TRANSLATE_NOOP("Transition", "Überblenden"), "fade",
         R"js([{"opacity":0},{"opacity":1}])js", "", paintCrossFade},
        {TransitionKind::Push, QT_TRANSLATE_NOOP("Transition", "Schieben"), "push",
         R"js([{"transform":"translateX(100%)"},{"transform":"translateX(0)"}])js",
         R"js([{"transform":"translateX(0)"},{"transform":"translateX(-100%)"}])js", paintPush},
        {TransitionKind::Wipe, QT_TRANSLATE_NOOP("Transition", "Wischen"), "wipe",
         R"js([{"clipPath":"inset(0 100% 0 0)"},{"clipPath":"inset(0 0 0 0)"}])js", "", paintWipe},
        {TransitionKind::Zoom, QT_TRANSLATE_NOOP("Transition", "Zoom"), "zoom",
         R"js([{"transform":"scale(0)"},{"transform":"scale(1)"}])js", "", paintZoom},
    };
    return rows;
}

const TransitionRow& transitionRow(TransitionKind kind)
{
    for (const TransitionRow& row : transitionTable()) {
        if (row.kind == kind)
            return row;
    }
    return transitionTable().front();
}

// These are the untranslated words, the ones the lookup by word compares with;
// transitionDisplayName() gives the text to show.
QStringList transitionWords()
{
    QStringList words;
    for (const TransitionRow& row : transitionTable())
        words << QString::fromUtf8(row.word);
    return words;
}

namespace {
// The match is exact, letter case included. The pointer stays valid because the table is a static
// that is never changed.
const TransitionRow* rowOfWord(const QString& effectWord)
{
    for (const TransitionRow& row : transitionTable()) {
        if (effectWord == QString::fromUtf8(row.word))
            return &row;
    }
    return nullptr;
}
} // namespace

// A word without a row is shown as it stands.
QString transitionDisplayName(const QString& effectWord)
{
    const TransitionRow* row = rowOfWord(effectWord);
    return row ? QCoreApplication::translate("Transition", row->word) : effectWord;
}

// An unknown word is treated as a cut.
TransitionKind transitionKind(const QString& effectWord)
{
    const TransitionRow* row = rowOfWord(effectWord);
    return row ? row->kind : TransitionKind::Cut;
}

// A display time of 1000 gives 500 ms, and 1600 or more gives the full 800. A time of 0.8 rounds
// to 0, which transitionFor() turns into no transition.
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

// Without a new picture the old one stays. Without an old one, at the end of the progress, or for
// a kind that has no paint function, the new picture is drawn whole. A progress that is not finite
// counts as the end.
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
    const TransitionPaint paint = transitionRow(kind).paint;
    if (!paint || from.isNull() || p >= 1) {
        drawWhole(painter, to, target);
        return;
    }
    // The paint functions change opacity and clip without undoing it, so the painter's state is
    // saved around them. The clip keeps moving pictures inside the target.
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    paint(painter, from, to, p, QRectF(target));
    painter.restore();
}

TransitionAnimator::TransitionAnimator(QObject* parent)
    : QObject(parent), m_animation(new QVariantAnimation(this))
{
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        // Values count only while a run is under way, so one that arrives outside a run changes
        // nothing.
        if (m_running)
            setProgress(value.toReal());
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] { end(); });
}

TransitionAnimator::~TransitionAnimator() = default;

// Listeners get the end of a run still under way before the first progress of the new one. A
// duration of 0 or less goes through start and end at once, within this call.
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

// Equal values are not reported twice: when the animation has already delivered 1, the 1 set by
// end() emits nothing more.
void TransitionAnimator::setProgress(qreal progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged(progress);
}

// The flag is cleared before finished is emitted, so a slot may call start() from there without
// ending this run a second time.
void TransitionAnimator::end()
{
    if (!m_running)
        return;
    setProgress(1);
    m_running = false;
    emit finished();
}
