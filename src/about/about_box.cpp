#include "about_box.h"

#include "app/program.h"

frmAbout::frmAbout(Program& program, QWidget* parent) : QDialog(parent), m_program(program)
{
    setWindowTitle(QStringLiteral("Info zu Kormel"));
}

bool frmAbout::Form_Load()
{
    return true;
}
