#pragma once

#include <QDialog>

class Program;

// The about box.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(Program& program, QWidget* parent = nullptr);

    // Runs when the window is opened while not open; false closes it again.
    bool Form_Load();

private:
    Program& m_program;
};
