// Paging through the show with the page box and its two buttons.
#include "main_window.h"

#include "document/conversions.h"
#include "document/show_session.h"

#include <QLineEdit>

double frmMain::currentPageValue() const
{
    return m_session.pageValue();
}

std::optional<int> frmMain::currentPage() const
{
    return m_session.page();
}

// One page back; page 1 is the lower limit.
void frmMain::Command2_Click()
{
    const double page = currentPageValue();
    if (page > 1)
        m_session.setPageText(strForm(page - 1));
}

// One page forward. There is no upper limit, and a box without a number
// counts as page 0.
void frmMain::Command4_Click()
{
    const double page = currentPageValue();
    m_session.setPageText(strForm(page + 1));
}

void frmMain::Text1_DblClick()
{
    m_session.setPageText(QStringLiteral("1"));
}
