#pragma once

#include <QWidget>

class Program;

// The full-screen show player.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    explicit Form3(Program& program, QWidget* parent = nullptr);

    // Runs when the window is opened while not open; false closes it again.
    bool Form_Load();

private:
    Program& m_program;
};
