// SPDX-License-Identifier: GPL-3.0-or-later
// Page 5: the training run.
#include "GraphPanel.h"
#include "Histo.h"
#include "Pages.h"
#include "WizardPage.h"
#include "fmWizard.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Builds the wizard's training page: the error histogram on top and, in a frame below it, two
// point panels, a statistics table and the start button. The constructor creates and places
// everything at fixed pixel positions, and Qt's parent links own the controls. Other files reach
// the page class only through CreatePageLearn.
constexpr int Help = 66;

class TPageLearn : public TWizardPage {
    Q_DECLARE_TR_FUNCTIONS(TPageLearn)

public:
    explicit TPageLearn(TfrmWizard& Form) : TWizardPage(Form, "tsLearn", Help)
    {
        constexpr int panelHeight = 97;
        const int width = TfrmWizard::PageWidth - 8;

        hErrors = Named(new THisto(this), "hErrors", Help,
                        tr("Распределение ошибки. Зеленые столбцы - обучение, красные - тестирование"));
        hErrors->SetColor(Qt::black);
        hErrors->SetHistoColor1(Qt::green);
        hErrors->SetHistoColor2(Qt::red);
        hErrors->SetAxisColor(Qt::white);
        hErrors->SetBorderStyle(THisto::bsSingle);
        // The histogram ends at PageHeight - 105 and Panel2 starts at PageHeight - 101, which
        // leaves a gap of 4 pixels. Changing panelHeight moves both.
        hErrors->setGeometry(4, 4, width, TfrmWizard::PageHeight - 8 - panelHeight - 4);

        Panel2 = Named(new QFrame(this), "Panel2");
        Panel2->setGeometry(4, TfrmWizard::PageHeight - 4 - panelHeight, width, panelHeight);

        gpTeach = Named(new TGraphPanel(Panel2), "gpTeach", Help, tr("Распределение примеров в обучающей выборке"));
        gpTeach->SetColor(Qt::green);
        gpTeach->setGeometry(0, 0, 97, 97);
        gpTest = Named(new TGraphPanel(Panel2), "gpTest", Help, tr("Распределение примеров в тестовой выборке"));
        gpTest->SetColor(Qt::red);
        // Positions from here on are relative to Panel2: the first panel ends at 97, so 105 leaves
        // 8 pixels between the two.
        gpTest->setGeometry(105, 0, 97, 97);

        sgStat = Named(new QTableWidget(4, 3, Panel2), "sgStat", Help, tr("Статистическая информация о ходе обучения"));
        sgStat->setGeometry(212, 0, 185, 69);
        sgStat->horizontalHeader()->hide();
        sgStat->verticalHeader()->hide();
        sgStat->verticalHeader()->setMinimumSectionSize(15);
        // The rows add up to 61 pixels and the columns to 177, within the table's 69 by 185, so it
        // needs no scroll bars.
        for (int row = 0; row < 4; ++row)
            sgStat->setRowHeight(row, row < 3 ? 15 : 16);
        sgStat->setColumnWidth(0, 66);
        sgStat->setColumnWidth(1, 55);
        sgStat->setColumnWidth(2, 56);
        sgStat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        sgStat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The table only displays figures, so it takes neither input nor keyboard focus.
        sgStat->setEnabled(false);
        sgStat->setFocusPolicy(Qt::NoFocus);

        btnLearn = Named(new QPushButton(tr("Пуск обучения"), Panel2), "btnLearn", Help, tr("Начало обучение системы"));
        btnLearn->setGeometry(248, 72, 121, 25);
    }

    void ShowModel() override {}

private:
    THisto* hErrors;
    QFrame* Panel2;
    TGraphPanel* gpTeach;
    TGraphPanel* gpTest;
    QTableWidget* sgStat;
    QPushButton* btnLearn;
};

} // namespace

TWizardPage* CreatePageLearn(TfrmWizard& Form)
{
    return new TPageLearn(Form);
}
