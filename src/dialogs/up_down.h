#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// Two arrow buttons that step the number in a text box. The box stays a
// plain text box: it may hold any text ("5000ms"), and a step starts from
// the box's leading number. The arrow keys in the box step too.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    UpDown(QLineEdit* buddy, int minimum, int maximum, int step, QWidget* parent = nullptr);

    void stepUp() { stepBy(m_step); }
    void stepDown() { stepBy(-m_step); }

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void stepBy(int amount);

    QLineEdit* m_buddy;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_minimum;
    int m_maximum;
    int m_step;
};
