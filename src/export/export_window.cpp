#include "export_window.h"

#include "app/program.h"

Form5::Form5(Program& program, QWidget* parent) : QDialog(parent), m_program(program)
{
    setWindowTitle(QStringLiteral("DiaShow exportieren"));
}

bool Form5::Form_Load()
{
    return true;
}
