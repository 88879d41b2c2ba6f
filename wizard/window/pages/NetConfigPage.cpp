// SPDX-License-Identifier: GPL-3.0-or-later
// Page 2: the hidden layers and the steepness of the logistic function.
#include "Pages.h"
#include "SpinEdit.h"
#include "WizardModel.h"
#include "WizardPage.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFrame>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>
#include <functional>

namespace {

// Reports the moment a cell is about to be edited.
class TEditStartDelegate : public QStyledItemDelegate {
public:
    TEditStartDelegate(std::function<void()> OnEdit, QObject* Parent)
        : QStyledItemDelegate(Parent), FOnEdit(std::move(OnEdit))
    {}

    // The callback runs before the editor exists, so whatever it changes is in place when the view
    // fills the editor from the cell. It must not remove the row being edited, because Index is
    // used right after it.
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        FOnEdit();
        return QStyledItemDelegate::createEditor(Parent, Option, Index);
    }

private:
    std::function<void()> FOnEdit;
};

// Ties the model's NetConfig part to the layer grid, the steepness field with its slider, and the
// curve. Input goes to the model through the bound functions, the grid's itemChanged and the
// handlers that call Run; ShowPage brings the grid, the slider and the curve back in line with it.
// ShowPage silences the grid and the slider while it writes to them, otherwise its own updates
// would return as user input.
class TNetConfigPage : public TWizardPage {
    Q_DECLARE_TR_FUNCTIONS(TNetConfigPage)

public:
    TNetConfigPage(TWizardModel& Model, TPageRunner& Runner) : TWizardPage(Model, Runner, "tsNetConfig", 63)
    {
        // Refers to the model's own member, so the lambdas below may keep it after the constructor
        // ends; the model has to outlive the page.
        TNetConfigModel& page = FModel.NetConfig;
        Label6 = Named(new QLabel(tr("число нейронов во входном слое"), this), "Label6", 63);
        Label6->setGeometry(4, 6, 200, 16);
        Bind(MakeStatic("stEntryLayer", 4), page.stEntryLayer);
        Label7 = Named(new QLabel(tr("число нейронов в выходном слое"), this), "Label7", 63);
        Label7->setGeometry(4, 30, 200, 16);
        Bind(MakeStatic("stOutputLayer", 28), page.stOutputLayer);
        Label8 = Named(new QLabel(tr("число скрытых слоев нейросети"), this), "Label8", 63);
        Label8->setGeometry(4, 54, 200, 16);
        seHideLayerCount = Named(new TSpinEdit(page.seHideLayerCount, this), "seHideLayerCount", 63,
                                 tr("Количество сркытых слоев НС"));
        seHideLayerCount->setGeometry(206, 51, 48, 22);
        // Two digits: the grid follows every keystroke, before the field
        // brings the count back into its range.
        seHideLayerCount->SetMaxLength(2);
        // The first function takes the text as it is typed, the second is the step for leaving the
        // field.
        Bind(
            seHideLayerCount, page.seHideLayerCount,
            [&page](const std::string& Text) { page.EditHideLayerCount(Text); },
            [&page] { page.seHideLayerCountExit(); });

        sgHideLayerConfig = Named(new QTableWidget(4, 2, this), "sgHideLayerConfig", 63,
                                  tr("Число нейронов в скрытых слоях нейросети"));
        sgHideLayerConfig->setGeometry(264, 4, 134, 76);
        sgHideLayerConfig->horizontalHeader()->hide();
        sgHideLayerConfig->verticalHeader()->hide();
        sgHideLayerConfig->verticalHeader()->setMinimumSectionSize(18);
        sgHideLayerConfig->verticalHeader()->setDefaultSectionSize(18);
        sgHideLayerConfig->setColumnWidth(0, 35);
        // As wide as the header needs in the window's font, at least the
        // width the layout was drawn for.
        sgHideLayerConfig->setColumnWidth(1, std::max(73, fontMetrics().horizontalAdvance(tr("число нейронов")) + 10));
        sgHideLayerConfig->setSelectionMode(QAbstractItemView::SingleSelection);
        sgHideLayerConfig->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed);
        // setItemDelegate does not take ownership, so the grid is also passed as the parent that
        // deletes the delegate.
        sgHideLayerConfig->setItemDelegate(
            new TEditStartDelegate([this] { sgHideLayerConfigGetEditMask(); }, sgHideLayerConfig));
        connect(sgHideLayerConfig, &QTableWidget::cellPressed, this, [this] { sgHideLayerConfigClick(); });
        // Row 0 is the header, so row r belongs to element r - 1: with three layers, rows 1 to 3
        // are accepted and row 3 writes element 2. The upper bound matters because the grid can
        // have more rows than the model has layers, as with the four it is created with. The text
        // is stored as typed, without a check here.
        connect(sgHideLayerConfig, &QTableWidget::itemChanged, this, [&page](QTableWidgetItem* Item) {
            const int row = Item->row();
            if (Item->column() == 1 && row >= 1 && row <= static_cast<int>(page.sgHideLayerConfig.size()))
                page.sgHideLayerConfig[row - 1] = Item->text().toStdString();
        });

        Bevel1 = Named(new QFrame(this), "Bevel1");
        Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        Bevel1->setGeometry(4, 83, Width - 8, 2);

        Label10 = Named(new QLabel(tr("Параметр сигмоиды"), this), "Label10", 63);
        Label10->setGeometry(4, 92, 150, 16);
        edtAlpha = Named(new QLineEdit(this), "edtAlpha", 63, tr("Крутизна передаточной функции нейронов"));
        edtAlpha->setGeometry(206, 89, 64, 22);
        Bind(edtAlpha, page.edtAlpha);
        // Leaving the field and pressing Enter both end in edtAlphaExit; Enter also selects the
        // text, see edtAlphaKeyDown.
        OnLeave(edtAlpha, [&page] { page.edtAlphaExit(); });
        connect(edtAlpha, &QLineEdit::returnPressed, this, [this] { edtAlphaKeyDown(); });

        tbAlpha = Named(new QSlider(Qt::Horizontal, this), "tbAlpha", 63, tr("Крутизна передаточной функции нейронов"));
        tbAlpha->setGeometry(4, 111, Width - 8, 24);
        tbAlpha->setRange(1, 400);
        tbAlpha->setSingleStep(1);
        tbAlpha->setPageStep(10);
        tbAlpha->setTickInterval(10);
        tbAlpha->setTickPosition(QSlider::TicksBelow);
        tbAlpha->setValue(1);
        // Connected only after the slider is set up: setRange(1, 400) alone moves the value from 0
        // to 1, which would otherwise reach the model as a user's choice of position 1.
        connect(tbAlpha, &QSlider::valueChanged, this, [this](int Position) { tbAlphaChange(Position); });

        Series1 = new QLineSeries;
        Series1->setObjectName(QStringLiteral("Series1"));
        Series1->setPen(QPen(Qt::red, 1));
        Series1->setPointsVisible(false);
        auto* chart = new QChart;
        chart->setTitle(tr("Вид сигмоиды"));
        QFont small = font();
        small.setPixelSize(8);
        chart->setTitleFont(small);
        chart->legend()->hide();
        chart->setBackgroundRoundness(0);
        chart->setMargins(QMargins(0, 0, 4, 0));
        chart->layout()->setContentsMargins(0, 0, 0, 0);
        chart->addSeries(Series1);
        // Ticks count both ends, so 11 over -10 to 10 are 2 apart, and 13 over -0.1 to 1.1 are 0.1
        // apart, which is why one decimal is enough for the second axis.
        auto* axisX = MakeAxis(-10, 10, 11, QStringLiteral("%.0f"), small);
        auto* axisY = MakeAxis(-0.1, 1.1, 13, QStringLiteral("%.1f"), small);
        chart->addAxis(axisX, Qt::AlignBottom);
        chart->addAxis(axisY, Qt::AlignLeft);
        // A series can be attached only to axes of the chart it is in, so addSeries and both
        // addAxis calls have to come first.
        Series1->attachAxis(axisX);
        Series1->attachAxis(axisY);
        // The view takes over the chart, and the chart already owns the series and the axes, so
        // deleting the view deletes them all.
        Chart1 = Named(new QChartView(chart, this), "Chart1", 63);
        Chart1->setRenderHint(QPainter::Antialiasing);
        Chart1->setGeometry(0, 134, Width, Height - 134);
    }

private:
    void ShowPage() override
    {
        const TNetConfigModel& page = FModel.NetConfig;
        // Without this, each setText below would fire itemChanged and write the text back into the
        // model being shown. The grid still repaints, as its inner item model is not blocked.
        const QSignalBlocker blocker(sgHideLayerConfig);
        // One row more than there are layers, for the header: three layers give four rows. With no
        // layers only the header is left and the loop does not run.
        const int rows = static_cast<int>(page.sgHideLayerConfig.size()) + 1;
        sgHideLayerConfig->setRowCount(rows);
        SetFixedCell(0, 0, tr("#слоя"));
        SetFixedCell(0, 1, tr("число нейронов"));
        for (int row = 1; row < rows; ++row) {
            SetFixedCell(row, 0, QString::number(row));
            const QString text = QString::fromStdString(page.sgHideLayerConfig[row - 1]);
            QTableWidgetItem* item = sgHideLayerConfig->item(row, 1);
            // Rows added by setRowCount have no items yet; the grid owns those put in here.
            if (!item)
                sgHideLayerConfig->setItem(row, 1, item = new QTableWidgetItem);
            if (item->text() != text)
                item->setText(text);
        }

        {
            // Keeps the model's position from coming back through tbAlphaChange, which would start
            // another Run from inside the refresh. The slider holds its value within 1 to 400, so
            // a position of 0 would show as 1 without the model being told.
            const QSignalBlocker sliderBlocker(tbAlpha);
            tbAlpha->setValue(page.tbAlpha);
        }
        QList<QPointF> points;
        for (const TCurvePoint& point : page.Series1)
            points.append(QPointF(point.X, point.Y));
        // An unchanged curve is left alone, which spares the chart a redraw; a changed one is
        // swapped as a whole rather than point by point.
        if (points != Series1->points())
            Series1->replace(points);
    }

    void sgHideLayerConfigClick()
    {
        Run([this] { FModel.NetConfig.sgHideLayerConfigClick(); });
    }

    void sgHideLayerConfigGetEditMask()
    {
        Run([this] { FModel.NetConfig.sgHideLayerConfigGetEditMask(); });
    }

    void tbAlphaChange(int Position)
    {
        // Position is captured by reference, which relies on Run calling the function before it
        // returns.
        Run([&] { FModel.NetConfig.SetAlphaPosition(Position); });
    }

    void edtAlphaKeyDown()
    {
        // Set only once edtAlphaExit has returned normally. If it throws and Run deals with the
        // exception, the text stays unselected and the cursor remains where the user was typing.
        bool done = false;
        Run([&] {
            FModel.NetConfig.edtAlphaExit();
            done = true;
        });
        if (done)
            edtAlpha->selectAll();
    }

    QLabel* MakeStatic(const char* Name, int Y)
    {
        auto* label = Named(new QLabel(this), Name, 63);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setGeometry(206, Y, 48, 20);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    }

    // A fixed axis with a label at every tick: Ticks labels from Min to Max.
    static QValueAxis* MakeAxis(double Min, double Max, int Ticks, const QString& Format, const QFont& Font)
    {
        auto* axis = new QValueAxis;
        axis->setRange(Min, Max);
        axis->setTickCount(Ticks);
        axis->setLabelFormat(Format);
        axis->setLabelsFont(Font);
        // Labels are drawn in full even where the small chart is tight, instead of being shortened
        // with dots.
        axis->setTruncateLabels(false);
        axis->setMinorTickCount(0);
        return axis;
    }

    void SetFixedCell(int Row, int Column, const QString& Text)
    {
        QTableWidgetItem* item = sgHideLayerConfig->item(Row, Column);
        if (!item) {
            item = new QTableWidgetItem;
            // Enabled but neither editable nor selectable, so no editor opens here and the
            // delegate's callback is not reached from a header cell.
            item->setFlags(Qt::ItemIsEnabled);
            item->setBackground(palette().button());
            sgHideLayerConfig->setItem(Row, Column, item);
        }
        if (item->text() != Text)
            item->setText(Text);
    }

    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    TSpinEdit* seHideLayerCount;
    QTableWidget* sgHideLayerConfig;
    QFrame* Bevel1;
    QLabel* Label10;
    QLineEdit* edtAlpha;
    QSlider* tbAlpha;
    // Belongs to the chart; the pointer is kept so that ShowPage can compare and replace its
    // points.
    QLineSeries* Series1;
    QChartView* Chart1;
};

} // namespace

TWizardPage* CreateNetConfigPage(TWizardModel& Model, TPageRunner& Runner)
{
    return new TNetConfigPage(Model, Runner);
}
