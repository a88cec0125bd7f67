#include "player.h"

#include "app/program.h"

Form3::Form3(Program& program, QWidget* parent) : QWidget(parent), m_program(program)
{
    setWindowTitle(QStringLiteral("Form3"));
}

bool Form3::Form_Load()
{
    return true;
}
