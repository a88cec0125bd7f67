#include "picture_browser.h"

#include "app/program.h"

Form6::Form6(Program& program, QWidget* parent) : QWidget(parent), m_program(program)
{
    setWindowTitle(QStringLiteral("Bilder auswählen"));
}

bool Form6::Form_Load()
{
    return true;
}
