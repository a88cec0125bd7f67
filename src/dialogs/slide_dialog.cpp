#include "slide_dialog.h"

#include "app/program.h"

Form1::Form1(Program& program, QWidget* parent) : QDialog(parent), m_program(program)
{
    setWindowTitle(QStringLiteral("Dia hinzufügen"));
}

bool Form1::Form_Load()
{
    return true;
}
