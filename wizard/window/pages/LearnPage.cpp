// SPDX-License-Identifier: GPL-3.0-or-later
// Page 5: the training run.
#include "Application.h"
#include "GraphPanel.h"
#include "Histo.h"
#include "Pages.h"
#include "WizardModel.h"
#include "WizardPage.h"
#include "fmLearningCurve.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <vector>

namespace {

constexpr int Help = 66;

// A run processes pending window messages between records, but no more often
// than this: processing them (which repaints the histogram, the panels, the
// grid and the status line) costs far more than a training step of a small
// network. Ten pictures a second follow a run closely enough (its figures
// change faster than anyone reads them in any case), and a click handled
// within a tenth of a second is as prompt as the user can tell. Every 40 ms
// the repaints took about 6 % of a fast run offscreen and 9 % in an X window.
constexpr qint64 PumpIntervalMs = 100;
// Reading the clock costs about a third of a small network's record, so it
// is read about once a millisecond, whatever a record takes: the number of
// records the run feeds between two reads doubles while they take less than
// half a millisecond and halves while they take more than two.
constexpr qint64 ClockReadNs = 1000000;
constexpr int MaxRecordsPerClockRead = 1 << 16;

// The page shows the run that its model goes through: the button's caption
// and Tag, the icon timer held still, and the drawing of every epoch. The run
// writes the points and errors of the epoch going on into arrays kept here;
// the points are handed to the panels when it has ended, so whenever they
// paint they show the last finished epoch, never a mixture of two. The
// histogram's counts, the grid's texts and the requests to paint follow right
// before the window processes its messages, and before the run's message and
// end: nothing can look at the window in between (the run holds the thread),
// and a fast run would otherwise count, write and ask for pictures that
// nobody sees.
class TLearnPage : public TWizardPage, private TLearnView {
    Q_DECLARE_TR_FUNCTIONS(TLearnPage)

public:
    TLearnPage(TWizardModel& Model, TPageRunner& Runner);

    void Activated() override { tsLearnShow(); }

private:
    void tsLearnShow();
    void SetLearnButton(const QString& Caption, const QString& Hint);
    void SetCell(int Col, int Row, const QString& Text);
    void EnableTimer1(bool Enabled);
    void ShowFinishedEpoch();
    void btnLearningCurveClick();

    // TLearnView
    void RunStarted(std::int32_t TeachCount, std::int32_t TestCount) override;
    void StopRequested() override { btnLearn->setText(tr("Ждите...")); }
    void RunEnded() override;
    void ShowMessage(const std::string& Text) override;
    TEpochRecords EpochStarted() override;
    std::int32_t RecordsFed() override;
    void ShowEpoch(const TEpochStats& Stats) override;

    THisto* hErrors;
    QFrame* Panel2;
    TGraphPanel* gpTeach;
    TGraphPanel* gpTest;
    QTableWidget* sgStat;
    QPushButton* btnLearn;
    QPushButton* btnLearningCurve;
    TfrmLearningCurve* FLearningCurve = nullptr; // made when first asked for
    std::vector<TGraphPoint> FTeachPoints;
    std::vector<TGraphPoint> FTestPoints;
    std::vector<double> FTeachErrors;
    std::vector<double> FTestErrors;
    // The last finished epoch, while the histogram and the grid do not show it.
    std::vector<double> FFinishedTeachErrors;
    std::vector<double> FFinishedTestErrors;
    TEpochStats FFinishedStats;
    bool FFinishedPending = false;
    QElapsedTimer FPumpClock;
    qint64 FLastClockRead = 0; // nanoseconds on FPumpClock
    std::int32_t FRecordsPerClockRead = 1;
};

TLearnPage::TLearnPage(TWizardModel& Model, TPageRunner& Runner) : TWizardPage(Model, Runner, "tsLearn", Help)
{
    constexpr int histoHeight = 195;
    constexpr int panelHeight = 97;
    const int width = Width - 8;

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
    connect(btnLearn, &QPushButton::clicked, this, [this] { Run([this] { FModel.Learn.btnLearnClick(*this); }); });

    // In the strip below the panels; it stays usable during a run.
    btnLearningCurve = Named(new QPushButton(tr("Кривая обучения…"), this), "btnLearningCurve", Help,
                             tr("Ошибки обучения и теста по эпохам в отдельном окне"));
    btnLearningCurve->setGeometry(4 + width - 131, 4 + histoHeight + panelHeight + 2, 131, 23);
    connect(btnLearningCurve, &QPushButton::clicked, this, &TLearnPage::btnLearningCurveClick);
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
    if (auto* Timer1 = window()->findChild<QTimer*>(QStringLiteral("Timer1")))
        Enabled ? Timer1->start() : Timer1->stop();
}

void TLearnPage::RunStarted(std::int32_t TeachCount, std::int32_t TestCount)
{
    EnableTimer1(false);
    FRunner.ShowModel();
    btnLearn->setProperty("Tag", 1);
    SetLearnButton(tr("Остановка обучения"), tr("Остановка обучения системы"));
    gpTeach->SetPountsCount(TeachCount);
    gpTest->SetPountsCount(TestCount);
    // Every point and error is set in every epoch before it is shown.
    const std::size_t teachCount = gpTeach->PountsCount() > 0 ? gpTeach->PountsCount() : 0;
    const std::size_t testCount = gpTest->PountsCount() > 0 ? gpTest->PountsCount() : 0;
    FTeachPoints.resize(teachCount);
    FTestPoints.resize(testCount);
    for (std::vector<double>* errors : {&FTeachErrors, &FFinishedTeachErrors})
        errors->resize(teachCount);
    for (std::vector<double>* errors : {&FTestErrors, &FFinishedTestErrors})
        errors->resize(testCount);
    FFinishedPending = false;
    // The histogram still shows what it held before the run, so it is only
    // asked to paint, with the rest of the window when the run first lets it
    // process its messages: painted at once on its own, it also went to the X
    // server on its own, one to two milliseconds of every click in an X window.
    hErrors->update();
    FPumpClock.start();
    FLastClockRead = 0;
    // The run's first call comes after its first record.
    FRecordsPerClockRead = 1;
}

void TLearnPage::btnLearningCurveClick()
{
    // A window of its own, which the wizard's window takes along when it goes.
    if (!FLearningCurve)
        FLearningCurve = new TfrmLearningCurve(FModel.Learn.History, window());
    FLearningCurve->show();
    FLearningCurve->raise();
    FLearningCurve->activateWindow();
}

void TLearnPage::ShowMessage(const std::string& Text)
{
    // Behind the message box the window shows the last finished epoch, its
    // status line too.
    ShowFinishedEpoch();
    FRunner.ShowModel();
    ShowPlainMessage(Text);
}

void TLearnPage::RunEnded()
{
    ShowFinishedEpoch();
    SetLearnButton(tr("Пуск обучения"), tr("Начало обучение системы"));
    btnLearn->setProperty("Tag", 0);
    EnableTimer1(true);
}

TEpochRecords TLearnPage::EpochStarted()
{
    return {{FTeachPoints.data(), FTeachErrors.data()}, {FTestPoints.data(), FTestErrors.data()}};
}

std::int32_t TLearnPage::RecordsFed()
{
    const qint64 elapsed = FPumpClock.nsecsElapsed();
    const qint64 sinceRead = elapsed - FLastClockRead;
    FLastClockRead = elapsed;
    if (sinceRead < ClockReadNs / 2 && FRecordsPerClockRead < MaxRecordsPerClockRead)
        FRecordsPerClockRead *= 2;
    else if (sinceRead > 2 * ClockReadNs && FRecordsPerClockRead > 1)
        FRecordsPerClockRead /= 2;
    if (elapsed >= PumpIntervalMs * 1000000) {
        ShowFinishedEpoch();
        FModel.ProcessMessages();
        FPumpClock.start();
        FLastClockRead = 0;
    }
    return FRecordsPerClockRead;
}

void TLearnPage::ShowEpoch(const TEpochStats& Stats)
{
    // The panels give back their old points, which the next epoch overwrites;
    // the errors are counted only for an epoch that is shown.
    gpTeach->SetPoints(FTeachPoints);
    gpTest->SetPoints(FTestPoints);
    FTeachErrors.swap(FFinishedTeachErrors);
    FTestErrors.swap(FFinishedTestErrors);
    FFinishedStats = Stats;
    FFinishedPending = true;
}

void TLearnPage::ShowFinishedEpoch()
{
    if (!FFinishedPending)
        return;
    FFinishedPending = false;
    THistoCounts errors;
    for (const double error : FFinishedTeachErrors)
        errors.AddTeachError(error);
    for (const double error : FFinishedTestErrors)
        errors.AddTestError(error);
    hErrors->SetCounts(errors);
    for (int col = 1; col <= 2; ++col)
        for (int row = 1; row <= 3; ++row)
            SetCell(col, row, QString::fromStdString(StatCell(FFinishedStats, col, row)));
    gpTeach->update();
    gpTest->update();
    hErrors->update();
}

} // namespace

TWizardPage* CreateLearnPage(TWizardModel& Model, TPageRunner& Runner)
{
    return new TLearnPage(Model, Runner);
}
