// SPDX-License-Identifier: GPL-3.0-or-later
// Page 6: using the network on typed input values.
#include "Pages.h"
#include "ProjectDialog.h"
#include "WizardModel.h"
#include "WizardPage.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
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
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A number too long for its cell stays on one line and keeps its end,
    // where an exponent stands: wrapped at its point, 6.42859427893159E-5
    // showed as "6.…".
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideMiddle);
    return grid;
}

// A cell of the fixed header row or column: shown, never edited.
void SetFixedCell(QTableWidget* Grid, int Row, int Column, const QString& Text)
{
    QTableWidgetItem* item = Grid->item(Row, Column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(Grid->palette().button());
        Grid->setItem(Row, Column, item);
    }
    if (item->text() != Text)
        item->setText(Text);
}

// Shows one grid of the page: the header row, the fields' names in the fixed
// column and their values beside them.
void ShowGrid(QTableWidget* Grid, const TFieldGridValue& Value)
{
    const QSignalBlocker blocker(Grid);
    Grid->setRowCount(Value.RowCount());
    SetFixedCell(Grid, 0, 0, QString());
    SetFixedCell(Grid, 0, 1, QString());
    for (int row = 1; row < Value.RowCount(); ++row) {
        SetFixedCell(Grid, row, 0, QString::fromStdString(Value.Names[row - 1]));
        const QString text = QString::fromStdString(Value.Values[row - 1]);
        QTableWidgetItem* item = Grid->item(row, 1);
        if (!item)
            Grid->setItem(row, 1, item = new QTableWidgetItem);
        if (item->text() != text)
            item->setText(text);
    }
    // The selection starts in the first value cell, not in the fixed header.
    if (Grid->rowCount() > 1 && (Grid->currentRow() < 1 || Grid->currentColumn() < 1))
        Grid->setCurrentCell(1, 1);
}

// What the user types into a value cell goes into the grid's value.
void BindGrid(QTableWidget* Grid, TFieldGridValue& Value)
{
    QObject::connect(Grid, &QTableWidget::itemChanged, Grid, [&Value](QTableWidgetItem* Item) {
        const int row = Item->row();
        if (Item->column() == 1 && row >= 1 && row <= static_cast<int>(Value.Values.size()))
            Value.Values[row - 1] = Item->text().toStdString();
    });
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

        TPredictModel& page = Model.Predict;
        BindGrid(sgInp, page.sgInp);
        BindGrid(sgOut, page.sgOut);
        connect(btnPredict, &QPushButton::clicked, this, [this] { Run([this] { FModel.Predict.btnPredictClick(); }); });
        connect(btnStore, &QPushButton::clicked, this, &TPredictPage::btnStoreClick);
    }

private:
    void ShowPage() override
    {
        ShowGrid(sgInp, FModel.Predict.sgInp);
        ShowGrid(sgOut, FModel.Predict.sgOut);
    }

    void btnStoreClick()
    {
        const QString fileName = sdWorkExecute(window());
        if (fileName.isEmpty())
            return;
        Run([&] { FModel.Predict.btnStoreClick(fileName.toStdString()); });
    }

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
