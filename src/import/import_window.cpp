#include "import_window.h"

#include "app/program.h"

Form4::Form4(Program& program, QWidget* parent) : QWidget(parent), m_program(program)
{
    setWindowTitle(QStringLiteral("Bilder importieren"));
}

bool Form4::Form_Load()
{
    return true;
}
