#pragma once

#include "render/slide_look.h"

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

class DecodeAhead;
class Platform;
class ShowSession;
struct DiaRecord;
struct DiaTextRecord;
class QPushButton;
class QTimer;
class ScreenSaverInhibitor;

// The full-screen show player. It starts on the session's page, steps by
// button, mouse or timer, reads the document afresh at every step and closes
// itself when it steps onto a slot without a slide. The window itself paints
// the composed slide; its four buttons lie above it.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    Form3(ShowSession& session, Platform& platform, QWidget* parent = nullptr);
    ~Form3() override;

    // Runs when the window is opened while not open; false closes it again
    // (no slide on the page).
    bool Form_Load();

    // The pictures shared with the other windows: each slide comes from
    // there, and the slides next to it are decoded ahead. Without it every
    // picture is decoded on the spot.
    void setPictures(DecodeAhead* pictures) { m_pictures = pictures; }

    // --- Controls ------------------------------------------------------------

    QPushButton* Command1 = nullptr; // "<<"
    QPushButton* Command3 = nullptr; // "X"
    QPushButton* Check1 = nullptr;   // "M" / "A", checkable
    QPushButton* Command2 = nullptr; // ">>"
    QTimer* Timer1 = nullptr;        // automatic advance; stopped while its interval is 0

    // The buffer: the picture of the last load that succeeded, decoded at the
    // size it was shown at.
    QImage Image2;

    // The slide on view as the page box gave it, changed by one per step.
    double SlideNumber = 0;

    // The slide as it is painted: the picture area Image1, the caption and
    // the background, and the picture at the area's size.
    const SlideLook& look() const { return m_look; }
    const QImage& shownPicture() const { return m_shown; }

    // --- Handlers ------------------------------------------------------------

    void Timer1_Timer();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check1_Click();
    void Form_MouseUp(Qt::MouseButton button);
    void Image1_MouseUp(Qt::MouseButton button);

    // Displays slide SlideNumber, or closes the player when it has no slide.
    void ShowSlide();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // The slot of SlideNumber when both its records exist.
    std::optional<qint64> slideSlot() const;
    void endShow();
    // 0 stops the timer; any other value (re)starts it with that interval.
    void setTimerInterval(int milliseconds);
    // A step by hand: in automatic mode the new slide gets its full time.
    void restartCountdown();
    // The steps of ShowSlide() that take more than a line.
    void loadPicture(const DiaRecord& dia, QSize shownSize);
    bool loadIntoBuffer(const QString& path, QSize shownSize);
    // The next slide and the one before, at their shown sizes.
    void requestSlidesAround(qint64 slot);
    void drawBuffer();
    bool onCaption(QPoint point) const;

    ShowSession& m_session;
    Platform& m_platform;
    DecodeAhead* m_pictures = nullptr;
    std::unique_ptr<ScreenSaverInhibitor> m_inhibitor;
    SlideLook m_look;
    QImage m_shown;
    bool m_loading = false;
    bool m_ended = false;
};
