#pragma once

#include <QDialog>

class Program;

// The show export into a folder with copies of the pictures.
class Form5 : public QDialog
{
    Q_OBJECT

public:
    explicit Form5(Program& program, QWidget* parent = nullptr);

    // Runs when the window is opened while not open; false closes it again.
    bool Form_Load();

private:
    Program& m_program;
};
