#pragma once

#include <QWidget>

class Program;

// The bulk picture import.
class Form4 : public QWidget
{
    Q_OBJECT

public:
    explicit Form4(Program& program, QWidget* parent = nullptr);

    // Runs when the window is opened while not open; false closes it again.
    bool Form_Load();

private:
    Program& m_program;
};
