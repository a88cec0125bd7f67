/*
 * Steps the number in a text box it is handed, from two stacked arrow buttons or from the Up and
 * Down keys pressed in that box. Button clicks and filtered key presses meet in stepBy, which
 * reads the box's text afresh on each step. No number is kept here, so whatever was typed between
 * two steps counts.
 */
#include "up_down.h"

#include "slide_rules.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

UpDown::UpDown(QLineEdit* buddy, int minimum, int maximum, int step, QWidget* parent)
    : QWidget(parent), m_buddy(buddy), m_up(new QToolButton(this)), m_down(new QToolButton(this)),
      m_minimum(minimum), m_maximum(maximum), m_step(step)
{
    for (QToolButton* button : {m_up, m_down}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(8, 8));
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setAccessibleName(tr("Erhöhen"));
    m_down->setAccessibleName(tr("Verringern"));
    connect(m_up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDown::stepDown);
    // From here on the box's events pass through eventFilter before the box handles them.
    m_buddy->installEventFilter(this);
}

void UpDown::stepBy(int amount)
{
    m_buddy->setText(steppedNumberText(m_buddy->text(), amount, m_minimum, m_maximum));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up) {
            stepUp();
            // Returning true ends the key press here, so the box does not act on it as well.
            return true;
        }
        if (key == Qt::Key_Down) {
            stepDown();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent*)
{
    // With an odd height the lower button takes the spare pixel: 21 gives 10 above and 11 below.
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}
