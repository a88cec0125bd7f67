#include "font_dialog.h"

#include "app/program.h"

Form2::Form2(Program& program, QWidget* parent) : QDialog(parent), m_program(program)
{
    setWindowTitle(QStringLiteral("Schriftart wählen"));
}

bool Form2::Form_Load()
{
    return true;
}
