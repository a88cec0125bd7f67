#pragma once

#include <QWidget>

class Program;

// The picture browser that fills the import list.
class Form6 : public QWidget
{
    Q_OBJECT

public:
    explicit Form6(Program& program, QWidget* parent = nullptr);

    // Runs when the window is opened while not open; false closes it again.
    bool Form_Load();

private:
    Program& m_program;
};
