// Paging through the show with the page box and its two buttons.
#include "main_window.h"

#include "document/conversions.h"
#include "document/show_session.h"

#include <QLineEdit>

double EditorWindow::currentPageValue() const
{
    return m_session.pageValue();
}

std::optional<int> EditorWindow::currentPage() const
{
    return m_session.page();
}

// One page back; page 1 is the lower limit.
void EditorWindow::Command2_Click()
{
    const double page = currentPageValue();
    if (page > 1)
        m_session.setPageText(strForm(page - 1));
}

// One page forward. There is no upper limit, and a box without a number
// counts as page 0.
void EditorWindow::Command4_Click()
{
    const double page = currentPageValue();
    m_session.setPageText(strForm(page + 1));
}

void EditorWindow::Text1_DblClick()
{
    m_session.setPageText(QStringLiteral("1"));
}
