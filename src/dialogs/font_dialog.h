#pragma once

#include <QDialog>

class Program;

// The caption font dialog.
class Form2 : public QDialog
{
    Q_OBJECT

public:
    explicit Form2(Program& program, QWidget* parent = nullptr);

    // Runs when the window is opened while not open; false closes it again.
    bool Form_Load();

private:
    Program& m_program;
};
