// SPDX-License-Identifier: GPL-3.0-or-later
// Page 4: the configuration report.
#include "Pages.h"
#include "WizardModel.h"
#include "WizardPage.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QStringList>

namespace {

class TInfoPage : public TWizardPage {
    Q_DECLARE_TR_FUNCTIONS(TInfoPage)

public:
    TInfoPage(TWizardModel& Model, TPageRunner& Runner) : TWizardPage(Model, Runner, "tsInfo", 65)
    {
        mReport = Named(new QPlainTextEdit(this), "mReport", 65, tr("Иныормация о конфигурации нейросистемы"));
        mReport->setReadOnly(true);
        mReport->setLineWrapMode(QPlainTextEdit::NoWrap);
        mReport->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        mReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        mReport->setBackgroundRole(QPalette::Window);
        mReport->viewport()->setBackgroundRole(QPalette::Window);
        mReport->setGeometry(0, 0, Width, Height);
    }

    // The report is built afresh every time the page is shown, and the view
    // then shows its top, even when the text is the same as before.
    void Activated() override { mReport->clear(); }

private:
    void ShowPage() override
    {
        QStringList lines;
        for (const std::string& line : FModel.Info.mReport)
            lines.append(QString::fromStdString(line));
        const QString text = lines.join(u'\n');
        if (mReport->toPlainText() == text)
            return;
        mReport->setPlainText(text);
        // The view shows the top of the report.
        mReport->moveCursor(QTextCursor::Start);
    }

    QPlainTextEdit* mReport;
};

} // namespace

TWizardPage* CreateInfoPage(TWizardModel& Model, TPageRunner& Runner)
{
    return new TInfoPage(Model, Runner);
}
