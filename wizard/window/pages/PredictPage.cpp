// SPDX-License-Identifier: GPL-3.0-or-later
// Page 6: using the network on typed input values.
#include "Pages.h"
#include "WizardPage.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int Help = 67;

QTableWidget* MakeGrid(QWidget* Parent, const char* Name, const QString& Hint, int SecondColumnWidth)
{
    auto* grid = Named(new QTableWidget(2, 2, Parent), Name, Help, Hint);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(18);
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setColumnWidth(0, 64);
    grid->setColumnWidth(1, SecondColumnWidth);
    return grid;
}

class TPredictPage : public TWizardPage {
    Q_DECLARE_TR_FUNCTIONS(TPredictPage)

public:
    TPredictPage(TWizardModel& Model, TPageRunner& Runner) : TWizardPage(Model, Runner, "tsPredict", Help)
    {
        Label9 = Named(
            new QLabel(tr("         Набор входных параметров                        Рассчитанные значения"), this),
            "Label9");
        Label9->setGeometry(0, 2, Width, 16);

        sgInp = MakeGrid(this, "sgInp", tr("Значения входов нейросети, при которых надо провести рассчет"), 113);
        sgInp->setGeometry(0, 20, 201, 279);

        Panel3 = Named(new QFrame(this), "Panel3");
        Panel3->setGeometry(205, 20, Width - 205, Height - 20);
        sgOut = MakeGrid(Panel3, "sgOut", tr("Результат нейросетевого рассчета"), 101);
        sgOut->setGeometry(0, 0, 193, 233);

        btnPredict =
            Named(new QPushButton(tr("Рассчет"), Panel3), "btnPredict", Help, tr("Проведение нейросетевого рассчета"));
        btnPredict->setGeometry(64, 240, 75, 25);
        btnStore = Named(new QPushButton(tr("Сохранить"), Panel3), "btnStore", Help);
        btnStore->setGeometry(64, 272, 75, 25);
    }

private:
    QLabel* Label9;
    QTableWidget* sgInp;
    QFrame* Panel3;
    QTableWidget* sgOut;
    QPushButton* btnPredict;
    QPushButton* btnStore;
};

} // namespace

TWizardPage* CreatePredictPage(TWizardModel& Model, TPageRunner& Runner)
{
    return new TPredictPage(Model, Runner);
}
