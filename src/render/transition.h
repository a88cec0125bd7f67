#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class QVariantAnimation;

// How the player goes from one slide to the next. The slide being entered
// names it by its effect word.
enum class TransitionKind
{
    Cut,       // the new slide at once
    CrossFade, // the new slide fades in over the old one
    Push,      // the new slide comes in from the right and pushes the old one out to the left
    Wipe,      // the new slide is uncovered from left to right
    Zoom,      // the new slide grows from the centre over the old one
};

// One row per kind of transition: everything the program knows of it.
// Adding a transition is an enumerator above, a row in transitionTable()
// and its paint function; the dialogs, the player, the video and the web
// page all read the table.
using TransitionPaint = void (*)(QPainter& painter, const QImage& from, const QImage& to,
                                 qreal progress, const QRectF& target);
struct TransitionRow
{
    TransitionKind kind;
    // The stored word (exact, case-sensitive), also the source text of the
    // name shown in the dialogs (translation context "Transition").
    const char* word;
    // The page's name and how the page animates it: keyframes (JSON) of the
    // layer coming in and of the layer going out ("" leaves it as it is).
    const char* webName;
    const char* webIncoming;
    const char* webOutgoing;
    // Paints the frame at progress (0 < progress < 1) into target, from and
    // to stretched to it; nullptr for the cut.
    TransitionPaint paint;
};

// The rows in the order the dialogs offer them, the cut ("Kein") first.
const std::vector<TransitionRow>& transitionTable();
// The row of a kind.
const TransitionRow& transitionRow(TransitionKind kind);

// The words a slide can name, "Kein" first, as the dialogs offer them.
QStringList transitionWords();

// The name a window shows for a transition word, in the interface's
// language; a show stores the word itself. A word the table does not hold is
// shown as it is.
QString transitionDisplayName(const QString& effectWord);

// Exact, case-sensitive. Every other word, "" included, plays as a cut;
// the word itself stays in the show as it is.
TransitionKind transitionKind(const QString& effectWord);

// The longest a transition takes.
constexpr int fullTransitionMs = 800;

// 800 ms, or half the incoming slide's display time when that is shorter, so
// a short slide is still seen standing. A slide without a display time of its
// own (0 or less) gets the full 800 ms.
int transitionDurationMs(float incomingDisplayTime);

// What entering a slide plays: its kind and how long it lasts. A cut and a
// transition of 0 ms are both {Cut, 0}.
struct TransitionPlan
{
    TransitionKind kind = TransitionKind::Cut;
    int durationMs = 0;

    bool isCut() const { return kind == TransitionKind::Cut; }
};
TransitionPlan transitionFor(const QString& effectWord, float incomingDisplayTime);

// Paints the frame at progress (0: only the old slide, 1: only the new one)
// into target. from and to are whole composed pages; each is drawn stretched
// to target (their device pixel ratio makes no difference). A null image
// counts as missing: the other one is drawn alone.
void paintTransition(QPainter& painter, TransitionKind kind, const QImage& from, const QImage& to,
                     qreal progress, QRect target);

// Runs a transition's progress from 0 to 1, driven by the animation timer
// (which follows the display's refresh), never by sleeping. A step during a
// transition calls finish() and goes on at once.
class TransitionAnimator : public QObject
{
    Q_OBJECT

public:
    explicit TransitionAnimator(QObject* parent = nullptr);
    ~TransitionAnimator() override;

    // Starts from progress 0. A transition still running is finished first.
    // durationMs <= 0 finishes at once.
    void start(int durationMs);
    // Jumps to progress 1 and reports finished; nothing when not running.
    void finish();

    bool isRunning() const { return m_running; }
    // 0 before the first start, 1 after the end.
    qreal progress() const { return m_progress; }

signals:
    // Every new frame's progress, 1 included; repaint on it.
    void progressChanged(qreal progress);
    // Once per start, after the last progressChanged(1).
    void finished();

private:
    void setProgress(qreal progress);
    void end();

    QVariantAnimation* m_animation = nullptr;
    qreal m_progress = 0;
    bool m_running = false;
};
