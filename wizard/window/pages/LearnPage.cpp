// SPDX-License-Identifier: GPL-3.0-or-later
// Page 5: the training run.
#include "Application.h"
#include "GraphPanel.h"
#include "Histo.h"
#include "LearnModel.h"
#include "Pages.h"
#include "TrainingRun.h"
#include "WizardPage.h"
#include "fmWizard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <exception>
#include <new>

namespace {

constexpr int Help = 66;

// A run processes pending window messages between records, but no more often
// than this: processing them costs far more than a training step of a small
// network, and a repaint or a click handled within this time is as prompt as
// the user can tell.
constexpr qint64 PumpIntervalMs = 15;
// Reading the clock costs about as much as a tenth of a small network's
// training step, so it is read only every few records, unless the records
// are so slow that a few of them already pass the interval.
constexpr int RecordsPerClockRead = 8;

class TLearnPage : public TWizardPage, private TTrainingDisplay {
    Q_DECLARE_TR_FUNCTIONS(TLearnPage)

public:
    explicit TLearnPage(TfrmWizard& Form);

    void Activated() override { tsLearnShow(); }
    void ShowModel() override {}

private:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void tsLearnShow();
    void btnLearnClick();
    void StartRun();
    void SetLearnButton(const QString& Caption, const QString& Hint);
    void SetCell(int Col, int Row, const QString& Text);
    void EnableTimer1(bool Enabled);
    void PumpWhenDue();

    // TTrainingDisplay
    void EpochStarted() override { hErrors->Clear(); }
    void TeachRecord(std::int32_t Index, double X, double Y, double E) override;
    void TestRecord(std::int32_t Index, double X, double Y, double E) override;
    void ShowEpoch(const TEpochStats& Stats) override;
    void EpochEnded() override { PumpWhenDue(); }

    THisto* hErrors;
    QFrame* Panel2;
    TGraphPanel* gpTeach;
    TGraphPanel* gpTest;
    QTableWidget* sgStat;
    QPushButton* btnLearn;
    QElapsedTimer FPumpClock;
    int FRecordsToClockRead = RecordsPerClockRead;
};

TLearnPage::TLearnPage(TfrmWizard& Form) : TWizardPage(Form, "tsLearn", Help)
{
    constexpr int histoHeight = 195;
    constexpr int panelHeight = 97;
    const int width = TfrmWizard::PageWidth - 8;

    hErrors = Named(new THisto(this), "hErrors", Help,
                    tr("Распределение ошибки. Зеленые столбцы - обучение, красные - тестирование"));
    hErrors->SetColor(Qt::black);
    hErrors->SetHistoColor1(Qt::green);
    hErrors->SetHistoColor2(Qt::red);
    hErrors->SetAxisColor(Qt::white);
    hErrors->SetBorderStyle(THisto::bsSingle);
    hErrors->setGeometry(4, 4, width, histoHeight);

    // Right below the histogram, as the two fill the page together.
    Panel2 = Named(new QFrame(this), "Panel2");
    Panel2->setGeometry(4, 4 + histoHeight, width, panelHeight);

    gpTeach = Named(new TGraphPanel(Panel2), "gpTeach", Help, tr("Распределение примеров в обучающей выборке"));
    gpTeach->SetColor(Qt::green);
    gpTeach->setGeometry(0, 0, 97, 97);
    gpTest = Named(new TGraphPanel(Panel2), "gpTest", Help, tr("Распределение примеров в тестовой выборке"));
    gpTest->SetColor(Qt::red);
    gpTest->setGeometry(105, 0, 97, 97);

    sgStat = Named(new QTableWidget(4, 3, Panel2), "sgStat", Help, tr("Статистическая информация о ходе обучения"));
    sgStat->setGeometry(212, 0, 185, 69);
    sgStat->horizontalHeader()->hide();
    sgStat->verticalHeader()->hide();
    sgStat->verticalHeader()->setMinimumSectionSize(15);
    for (int row = 0; row < 4; ++row)
        sgStat->setRowHeight(row, row < 3 ? 15 : 16);
    sgStat->setColumnWidth(0, 66);
    sgStat->setColumnWidth(1, 55);
    sgStat->setColumnWidth(2, 56);
    sgStat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgStat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgStat->setEnabled(false);
    sgStat->setFocusPolicy(Qt::NoFocus);
    // Display only, but as legible as an enabled grid; the numbers of five
    // digits need the whole width of their narrow columns.
    QPalette legible = sgStat->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::Base})
        legible.setColor(QPalette::Disabled, role, legible.color(QPalette::Active, role));
    sgStat->setPalette(legible);
    sgStat->setTextElideMode(Qt::ElideNone);
    sgStat->setWordWrap(false);
    sgStat->setStyleSheet(QStringLiteral("QTableWidget::item { padding: 0px 1px; }"));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            auto* item = new QTableWidgetItem;
            // The first row and column are the grid's fixed cells.
            if (row == 0 || col == 0)
                item->setBackground(palette().button());
            sgStat->setItem(row, col, item);
        }

    btnLearn = Named(new QPushButton(tr("Пуск обучения"), Panel2), "btnLearn", Help, tr("Начало обучение системы"));
    btnLearn->setGeometry(248, 72, 121, 25);
    btnLearn->setProperty("Tag", 0);
    connect(btnLearn, &QPushButton::clicked, this, [this] { btnLearnClick(); });
    FForm.installEventFilter(this);
}

bool TLearnPage::eventFilter(QObject* Watched, QEvent* Event)
{
    // The window was closed while a run went on in its click handler: the
    // run ends after its epoch, as on a stop request, so that the program
    // can end instead of training on without a window. Minimising hides the
    // window spontaneously, and the run goes on.
    if (Watched == &FForm && Event->type() == QEvent::Hide && !Event->spontaneous() &&
        btnLearn->property("Tag").toInt() == 1)
        FModel.FStopLearning = true;
    return false;
}

void TLearnPage::tsLearnShow()
{
    SetCell(1, 0, tr("Обуч."));
    SetCell(2, 0, tr("Тест."));
    SetCell(0, 1, tr("Error ср."));
    SetCell(0, 2, tr("Error макс."));
    SetCell(0, 3, tr("Распознано"));
}

void TLearnPage::SetCell(int Col, int Row, const QString& Text)
{
    sgStat->item(Row, Col)->setText(Text);
}

void TLearnPage::SetLearnButton(const QString& Caption, const QString& Hint)
{
    btnLearn->setText(Caption);
    btnLearn->setToolTip(Hint);
}

void TLearnPage::EnableTimer1(bool Enabled)
{
    // The window icon's animation pauses while a run holds the thread.
    if (auto* Timer1 = FForm.findChild<QTimer*>(QStringLiteral("Timer1")))
        Enabled ? Timer1->start() : Timer1->stop();
}

void TLearnPage::btnLearnClick()
{
    if (btnLearn->property("Tag").toInt() == 0) {
        StartRun();
        return;
    }
    // Inside the running click: the epoch in progress runs to its end.
    FModel.FStopLearning = true;
    btnLearn->setText(tr("Ждите..."));
}

void TLearnPage::StartRun()
{
    EnableTimer1(false);
    FModel.FPageChanged = true;
    FModel.btnNext.Enabled = false;
    FModel.btnPrev.Enabled = false;
    FModel.btnQuit.Enabled = false;
    FForm.ShowModel();
    btnLearn->setProperty("Tag", 1);
    SetLearnButton(tr("Остановка обучения"), tr("Остановка обучения системы"));
    gpTeach->SetPountsCount(FModel.FTeachCount);
    gpTest->SetPountsCount(FModel.FTestCount);
    hErrors->repaint();

    std::string message;
    try {
        TTrainingRun Run(FModel.FNetwork, FModel.FSample, LearnSettings(FModel), FModel.FPrevTestErr,
                         FModel.FStopLearning, *this);
        FPumpClock.start();
        const std::string end = RunEndMessage(Run.Run());
        if (!end.empty())
            ShowPlainMessage(end);
    } catch (const std::bad_alloc&) {
        message = "Out of memory";
    } catch (const std::exception& Error) {
        message = Error.what();
    }

    if (message.empty()) {
        SetLearnButton(tr("Пуск обучения"), tr("Начало обучение системы"));
        btnLearn->setProperty("Tag", 0);
        FModel.btnNext.Enabled = true;
        FModel.btnPrev.Enabled = true;
        FModel.btnQuit.Enabled = true;
        FForm.ShowModel();
        EnableTimer1(true);
        return;
    }
    SetLearnButton(tr("Пуск обучения"), tr("Начало обучение системы"));
    EnableTimer1(true);
    btnLearn->setProperty("Tag", 0);
    ShowPlainMessage(message);
    FModel.btnQuit.Enabled = true;
    FForm.Run([this] { FModel.RefreshPage(); });
}

void TLearnPage::PumpWhenDue()
{
    if (--FRecordsToClockRead > 0)
        return;
    const qint64 elapsed = FPumpClock.elapsed();
    FRecordsToClockRead = elapsed >= PumpIntervalMs ? 1 : RecordsPerClockRead;
    if (elapsed < PumpIntervalMs)
        return;
    QCoreApplication::processEvents();
    FPumpClock.start();
}

void TLearnPage::TeachRecord(std::int32_t Index, double X, double Y, double E)
{
    gpTeach->SetPointX(Index, X);
    gpTeach->SetPointY(Index, Y);
    hErrors->AddTeachError(E);
    PumpWhenDue();
}

void TLearnPage::TestRecord(std::int32_t Index, double X, double Y, double E)
{
    gpTest->SetPointX(Index, X);
    gpTest->SetPointY(Index, Y);
    hErrors->AddTestError(E);
    PumpWhenDue();
}

void TLearnPage::ShowEpoch(const TEpochStats& Stats)
{
    for (int col = 1; col <= 2; ++col)
        for (int row = 1; row <= 3; ++row)
            SetCell(col, row, QString::fromStdString(StatCell(Stats, col, row)));
    FModel.sbStatus = EpochStatusText(Stats);
    if (FModel.Listener)
        FModel.Listener->ShowStatus(FModel.sbStatus);
    gpTeach->repaint();
    gpTest->repaint();
    hErrors->repaint();
}

} // namespace

TWizardPage* CreateLearnPage(TfrmWizard& Form)
{
    return new TLearnPage(Form);
}
