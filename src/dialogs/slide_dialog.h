#pragma once

#include <QDialog>

class Program;

// The slide dialog: adds or edits one slide.
class Form1 : public QDialog
{
    Q_OBJECT

public:
    explicit Form1(Program& program, QWidget* parent = nullptr);

    // Runs when the window is opened while not open; false closes it again.
    bool Form_Load();

private:
    Program& m_program;
};
