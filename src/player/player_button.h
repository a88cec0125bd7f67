#pragma once

#include <QPushButton>

// One of the player's four picture buttons: a 41 × 25 blue-violet face with
// a white label ("<<", "X", "M", ">>"); a checkable one shows its second
// label ("A") while it is on. Mouse presses and releases end here, so a
// click on a button never also counts as a click on the page behind it.
class PlayerButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int FaceWidth = 41;
    static constexpr int FaceHeight = 25;

    explicit PlayerButton(const QString& label, QWidget* parent = nullptr,
                          const QString& checkedLabel = QString());

    // The face as it is painted, for a label and a pressed or raised look.
    static QImage face(const QString& label, bool down);

    QSize sizeHint() const override { return {FaceWidth, FaceHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_label;
    QString m_checkedLabel;
};
