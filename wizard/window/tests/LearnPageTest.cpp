// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "Conversions.h"
#include "EpochCsv.h"
#include "Errors.h"
#include "Modal.h"
#include "Random.h"
#include "SampleFixture.h"
#include "WindowFixture.h"
#include "fmWizard.h"

#include <QAbstractSpinBox>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXYSeries>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// The training page reached through the pages before it, on a sample of
// y = (a + b) / 2 over a 6 x 6 grid.
class TrainingPage : public TWindowTest {
protected:
    void SetUp() override
    {
        // The weights drawn below, and with them the epochs a run needs, do
        // not depend on what the tests before this one drew.
        SetRandSeed(1);
        TWindowTest::SetUp();
        FillSample(Model(), {"a", "b", "y"}, 36);
        std::vector<TFieldInfo>& fields = Model().FSample.FFields;
        for (int r = 0; r < 36; ++r) {
            const int a = r / 6;
            const int b = r % 6;
            fields[0].Values[r] = a;
            fields[1].Values[r] = b;
            fields[2].Values[r] = (a + b) / 2.0;
        }
        for (TFieldInfo& field : fields)
            field.Max = field.DataMax = 5;
        fields[2].FieldType = ftTarget;
        form->ShowModel();
        Next();
        // The roles count as edited, so that Next applies them.
        Model().FPageChanged = true;
        Next();
        Next();
        ASSERT_EQ(Page(), tsLearnConfig);
    }

    void Type(const char* Name, const char* Text)
    {
        auto* edit = Find<QLineEdit>(Name);
        edit->selectAll();
        QTest::keyClicks(edit, Text);
    }
    // Leaves the settings page for the training page.
    void ToTrainingPage()
    {
        Next();
        Next();
        ASSERT_EQ(Page(), tsLearn);
    }
    // The same with the epoch limit on, so that a stop request that does not
    // arrive shows the limit's message instead of hanging the test.
    void ToTrainingPageWithALimit()
    {
        Find<QCheckBox>("cbEpoch")->click();
        ToTrainingPage();
    }
    QString Cell(int Col, int Row) { return Find<QTableWidget>("sgStat")->item(Row, Col)->text(); }
    // What the page shows of an epoch: both point panels, the histogram and
    // the figures of the grid.
    std::vector<QImage> Pictures()
    {
        std::vector<QImage> pictures;
        for (const char* name : {"gpTeach", "gpTest", "hErrors"})
            pictures.push_back(Find<QWidget>(name)->grab().toImage());
        return pictures;
    }
    QStringList Figures()
    {
        QStringList figures;
        for (int col = 1; col <= 2; ++col)
            for (int row = 1; row <= 3; ++row)
                figures << Cell(col, row);
        return figures;
    }
    QPushButton* Learn() { return Find<QPushButton>("btnLearn"); }
    // The training page with the epoch limit far away: a run on the small
    // sample then lasts well past the moments the window processes its
    // messages, where the tests act.
    void ToLongRun()
    {
        ASSERT_NO_FATAL_FAILURE(ToTrainingPageWithALimit());
        Model().LearnConfig.seEpoch.SetValue(100000);
    }

    // The learning curve window, opened with its button.
    QWidget* OpenCurve()
    {
        Find<QPushButton>("btnLearningCurve")->click();
        auto* curve = form->findChild<QWidget*>(QStringLiteral("frmLearningCurve"));
        EXPECT_NE(curve, nullptr);
        return curve;
    }
    // Its curves by name: the points each one shows.
    std::map<QString, QList<QPointF>> Curves(QWidget* Curve)
    {
        std::map<QString, QList<QPointF>> curves;
        for (QAbstractSeries* series : Curve->findChild<QChartView*>(QStringLiteral("chvCurve"))->chart()->series())
            curves[series->name()] = static_cast<QXYSeries*>(series)->points();
        return curves;
    }
    qsizetype Points(QWidget* Curve) { return Curves(Curve)["Тест, средняя"].size(); }
    // Runs epochs up to the network's epoch count Last (from 0, a limit of N
    // ends after epoch N + 1).
    void RunTo(std::int32_t Last)
    {
        Model().LearnConfig.seEpoch.SetValue(Last - 1);
        Learn()->click();
        ASSERT_EQ(Model().FNetwork.Epoch, Last);
    }
};

TEST_F(TrainingPage, RunEndsWithTheSuccessMessageAndATrainedNetwork)
{
    Find<QCheckBox>("cbMidTestErr")->click();
    Type("edtMidTestErr", "0.002");
    Find<QCheckBox>("cbEpoch")->click();
    Type("edtTS", "0.5");
    Type("edtMiu", "0.5");
    ToTrainingPage();
    EXPECT_EQ(Cell(1, 0), "Обуч.");
    EXPECT_EQ(Cell(2, 0), "Тест.");
    EXPECT_EQ(Cell(0, 3), "Распознано");

    Learn()->click();
    ASSERT_EQ(modal.Boxes.size(), 1u);
    const TPresetModal::TShownBox& box = modal.Boxes[0];
    EXPECT_EQ(box.Caption, "Korvalis Emulator");
    EXPECT_EQ(box.Text, "Обучение завершено успешно");
    EXPECT_EQ(box.Icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.Buttons, QMessageBox::Ok);

    const std::int32_t epochs = Model().FNetwork.Epoch;
    EXPECT_GT(epochs, 1);
    EXPECT_LT(epochs, 10000);
    EXPECT_EQ(Find<QStatusBar>("sbStatus")->currentMessage(), QString("Эпоха: %1").arg(epochs));
    double testErr = 0;
    ASSERT_TRUE(TryStrToFloat(Cell(2, 1).toStdString(), testErr)) << Cell(2, 1).toStdString();
    // More than one epoch: the first did not meet the criterion, the last did.
    EXPECT_LT(testErr, 0.002);
    EXPECT_EQ(Learn()->text(), "Пуск обучения");
    EXPECT_EQ(Learn()->toolTip(), "Начало обучение системы");
    EXPECT_TRUE(Find<QPushButton>("btnNext")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("btnPrev")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("btnQuit")->isEnabled());
    EXPECT_TRUE(Model().FPageChanged);
    EXPECT_EQ(Page(), tsLearn);
}

TEST_F(TrainingPage, SecondClickStopsTheRunAtTheEndOfAnEpoch)
{
    ASSERT_NO_FATAL_FAILURE(ToLongRun());
    // The window icon's timer, which the run holds still.
    auto* timer = Find<QTimer>("Timer1");
    ASSERT_TRUE(timer->isActive());
    QString running, runningHint, stopping;
    bool nextEnabled = true;
    bool timerActive = true;
    QMetaObject::invokeMethod(
        Learn(),
        [&] {
            running = Learn()->text();
            runningHint = Learn()->toolTip();
            nextEnabled = Find<QPushButton>("btnNext")->isEnabled();
            timerActive = timer->isActive();
            QTest::mouseClick(Learn(), Qt::LeftButton);
            stopping = Learn()->text();
        },
        Qt::QueuedConnection);
    QTest::mouseClick(Learn(), Qt::LeftButton);

    EXPECT_EQ(running, "Остановка обучения");
    EXPECT_EQ(runningHint, "Остановка обучения системы");
    EXPECT_EQ(stopping, "Ждите...");
    EXPECT_FALSE(nextEnabled);
    EXPECT_FALSE(timerActive);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(modal.Boxes.empty()) << modal.Boxes[0].Text.toStdString();
    EXPECT_GE(Model().FNetwork.Epoch, 1);
    EXPECT_LT(Model().FNetwork.Epoch, 100000);
    EXPECT_EQ(Find<QStatusBar>("sbStatus")->currentMessage(), QString("Эпоха: %1").arg(Model().FNetwork.Epoch));
    EXPECT_EQ(Learn()->text(), "Пуск обучения");
    EXPECT_TRUE(Find<QPushButton>("btnNext")->isEnabled());
}

// The panels and the histogram are handed an epoch's records when it has
// ended, so a picture taken in the middle of an epoch is the one of the epoch
// before: the same network trained for exactly that many epochs shows it, and
// so do the grid and the status line.
TEST_F(TrainingPage, PictureInTheMiddleOfAnEpochIsTheLastFinishedOne)
{
    Type("edtTS", "0.5");
    ASSERT_NO_FATAL_FAILURE(ToLongRun());
    const TNeuralNetworkINI untrained = Model().FNetwork;
    std::int32_t finished = 0;
    std::vector<QImage> during;
    QStringList figures;
    QString status;
    std::function<void()> grabInTheMiddle = [&] {
        // Every epoch begins at position 0.
        if (Model().FNetwork.Epoch < 2 || Model().FSample.FIndexPos == 0) {
            QTimer::singleShot(1, Learn(), grabInTheMiddle);
            return;
        }
        finished = Model().FNetwork.Epoch;
        during = Pictures();
        figures = Figures();
        status = Find<QStatusBar>("sbStatus")->currentMessage();
        Learn()->click();
    };
    QTimer::singleShot(1, Learn(), grabInTheMiddle);
    Learn()->click();
    ASSERT_GE(finished, 2);
    ASSERT_TRUE(modal.Boxes.empty());
    EXPECT_EQ(status, QString("Эпоха: %1").arg(finished));

    Model().FNetwork = untrained;
    Model().LearnConfig.seEpoch.SetValue(finished - 1);
    Learn()->click();
    ASSERT_EQ(Model().FNetwork.Epoch, finished);
    EXPECT_EQ(Figures(), figures);
    const std::vector<QImage> after = Pictures();
    ASSERT_EQ(after.size(), during.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_TRUE(after[i] == during[i]) << "picture " << i;
}

// The close box stays usable during a run. Every answer to the close
// question ends the run after its epoch (without it the run would go on to
// its limit, behind a closed window); only Cancel keeps the window open.
TEST_F(TrainingPage, TheCloseQuestionDuringARunEndsTheRunAfterItsEpoch)
{
    ASSERT_NO_FATAL_FAILURE(ToLongRun());
    const QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("closing.krv"));
    const struct {
        QMessageBox::StandardButton Answer;
        bool Closes;
    } cases[] = {{QMessageBox::Cancel, false}, {QMessageBox::No, true}, {QMessageBox::Yes, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        form->show();
        modal.Boxes.clear();
        modal.Answers = {c.Answer};
        modal.FileNames = {project};
        const std::int32_t before = Model().FNetwork.Epoch;
        QMetaObject::invokeMethod(
            form.get(), [&] { form->close(); }, Qt::QueuedConnection);
        Learn()->click();
        ASSERT_EQ(modal.Boxes.size(), 1u);
        EXPECT_EQ(modal.Boxes[0].Text, "Имеются несохраненные изменения. Сохранить их?");
        EXPECT_GE(Model().FNetwork.Epoch, before + 1);
        EXPECT_LT(Model().FNetwork.Epoch, before + 100000);
        EXPECT_EQ(Learn()->property("Tag").toInt(), 0);
        EXPECT_EQ(form->isVisible(), !c.Closes);
        EXPECT_EQ(QFile::exists(project), c.Answer == QMessageBox::Yes);
    }
}

TEST_F(TrainingPage, EpochLimitMessageBreaksIntoTwoLines)
{
    Find<QCheckBox>("cbEpoch")->click();
    auto* limit = Find<QAbstractSpinBox>("seEpoch");
    limit->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(limit, "2");
    ToTrainingPage();
    Learn()->click();
    EXPECT_EQ(Model().FNetwork.Epoch, 3);
    ASSERT_EQ(modal.Boxes.size(), 1u);
    EXPECT_EQ(modal.Boxes[0].Text, "Остановка обучения\nИсчерпан лимит эпох.");
}

// Opened during a run, the curve follows it. A long run is thinned to the
// plot's width, keeping each curve's extremes and its last epoch, which shows
// the figures of the grid.
TEST_F(TrainingPage, LearningCurveOpenedDuringARunFollowsIt)
{
    ASSERT_NO_FATAL_FAILURE(ToLongRun());
    QWidget* curve = nullptr;
    qreal atOpening = -1;
    qreal later = -1;
    auto lastShown = [&] {
        const QList<QPointF> points = Curves(curve)["Тест, средняя"];
        return points.isEmpty() ? 0 : points.back().x();
    };
    std::function<void()> watch = [&] {
        if (!curve && Model().FNetwork.Epoch >= 2) {
            curve = OpenCurve();
            atOpening = lastShown();
        }
        // Until a refresh of the window's own has drawn more.
        if (!curve || lastShown() <= atOpening) {
            QTimer::singleShot(1, Learn(), watch);
            return;
        }
        later = lastShown();
        Learn()->click();
    };
    QTimer::singleShot(1, Learn(), watch);
    Learn()->click();
    ASSERT_TRUE(modal.Boxes.empty()) << "the curve did not follow the run";
    ASSERT_NE(curve, nullptr);
    EXPECT_TRUE(curve->isVisible());
    EXPECT_FALSE(curve->isModal());
    EXPECT_GE(atOpening, 2);
    EXPECT_GT(later, atOpening);

    // The window's next refresh draws the run's last epochs.
    const std::int32_t epochs = Model().FNetwork.Epoch;
    EXPECT_TRUE(QTest::qWaitFor([&] { return lastShown() == epochs; }));
    const std::map<QString, QList<QPointF>> curves = Curves(curve);
    const std::vector<TEpochStats>& history = Model().Learn.History.Epochs();
    ASSERT_EQ(history.size(), static_cast<std::size_t>(epochs));
    const std::pair<const char*, double TEpochStats::*> figures[] = {
        {"Обучение, средняя", &TEpochStats::MeanTeachErr},
        {"Обучение, наибольшая", &TEpochStats::MaxTeachErr},
        {"Тест, средняя", &TEpochStats::MeanTestErr},
        {"Тест, наибольшая", &TEpochStats::MaxTestErr},
    };
    const int width = curve->findChild<QChartView*>("chvCurve")->width();
    for (const auto& [name, figure] : figures) {
        SCOPED_TRACE(name);
        const QList<QPointF>& points = curves.at(QString::fromUtf8(name));
        ASSERT_FALSE(points.isEmpty());
        EXPECT_LE(points.size(), std::min(epochs, width));
        double lowest = history[0].*figure;
        double highest = lowest;
        for (const TEpochStats& stats : history) {
            lowest = std::min(lowest, stats.*figure);
            highest = std::max(highest, stats.*figure);
        }
        for (const QPointF& point : points)
            ASSERT_EQ(point.y(), history[static_cast<std::size_t>(point.x()) - 1].*figure) << point.x();
        EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](QPointF p) { return p.y() == lowest; }));
        EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](QPointF p) { return p.y() == highest; }));
        EXPECT_EQ(points.back().x(), epochs);
    }
    EXPECT_EQ(QString::fromStdString(FloatToStrGeneral(curves.at("Тест, средняя").back().y(), 5)), Cell(2, 1));
    EXPECT_EQ(QString::fromStdString(FloatToStrGeneral(curves.at("Обучение, наибольшая").back().y(), 5)), Cell(1, 2));
    // The best epoch is marked where the mean test error is lowest.
    const std::int64_t best = Model().Learn.History.BestTestEpoch();
    ASSERT_GE(best, 0);
    const TEpochStats& bestStats = history[static_cast<std::size_t>(best)];
    EXPECT_EQ(curves.at("Лучшая эпоха теста"), QList<QPointF>{QPointF(bestStats.Epoch, bestStats.MeanTestErr)});
    EXPECT_TRUE(curve->findChild<QLabel*>("lblBest")->text().endsWith(QString(" в эпохе %1").arg(bestStats.Epoch)));
}

// The window keeps the network's history over its runs and over closing it;
// a network reshaped on its page starts a new curve.
TEST_F(TrainingPage, LearningCurveKeepsTheNetworksHistoryUntilANewNetwork)
{
    ASSERT_NO_FATAL_FAILURE(ToTrainingPageWithALimit());
    RunTo(5);
    QWidget* curve = OpenCurve();
    // A point for every epoch, with the figures of the grid.
    const QList<QPointF> points = Curves(curve)["Обучение, средняя"];
    ASSERT_EQ(points.size(), 5);
    for (int e = 0; e < 5; ++e)
        EXPECT_EQ(points[e], QPointF(e + 1, Model().Learn.History.Epochs()[e].MeanTeachErr));
    EXPECT_EQ(QString::fromStdString(FloatToStrGeneral(points.back().y(), 5)), Cell(1, 1));
    curve->close();
    EXPECT_FALSE(curve->isVisible());
    RunTo(8);
    EXPECT_EQ(OpenCurve(), curve);
    EXPECT_TRUE(curve->isVisible());
    EXPECT_EQ(Points(curve), 8);
    EXPECT_EQ(form->findChildren<QWidget*>(QStringLiteral("frmLearningCurve")).size(), 1);

    while (Page() > tsNetConfig)
        Prev();
    Model().FPageChanged = true;
    Next();
    EXPECT_TRUE(Model().Learn.History.Epochs().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Points(curve) == 0; }));
    for (const auto& [name, points] : Curves(curve))
        EXPECT_TRUE(points.isEmpty()) << name.toStdString();
    EXPECT_EQ(curve->findChild<QLabel*>("lblBest")->text(), "Эпох ещё нет");
}

TEST_F(TrainingPage, LearningCurveExportsItsFiguresAsCsvAndItsPictureAsPng)
{
    ASSERT_NO_FATAL_FAILURE(ToTrainingPageWithALimit());
    RunTo(3);
    QWidget* curve = OpenCurve();
    const QTemporaryDir folder;
    const QString csv = folder.filePath("curve.csv");
    const QString png = folder.filePath("curve.png");
    modal.FileNames = {csv, png};
    Find<QPushButton>("btnSaveCsv")->click();
    Find<QPushButton>("btnSavePng")->click();
    ASSERT_EQ(modal.SaveDialogs.size(), 2u);
    EXPECT_EQ(modal.SaveDialogs[0].first, "csv");
    EXPECT_EQ(modal.SaveDialogs[1].first, "png");

    // The batch tool's columns; the figures read back to those of the run.
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5); // the header, three epochs and the end
    EXPECT_EQ(lines[0] + '\n', EpochCsvHeader);
    const std::vector<TEpochStats>& epochs = Model().Learn.History.Epochs();
    for (int e = 0; e < 3; ++e) {
        const QList<QByteArray> cells = lines[e + 1].split(',');
        ASSERT_EQ(cells.size(), 9);
        EXPECT_EQ(StrToInt(cells[0].toStdString()), e + 1);
        EXPECT_EQ(StrToFloat(cells[1].toStdString()), epochs[e].MeanTeachErr);
        EXPECT_EQ(StrToFloat(cells[2].toStdString()), epochs[e].MaxTeachErr);
        EXPECT_EQ(StrToFloat(cells[5].toStdString()), epochs[e].MeanTestErr);
        EXPECT_EQ(StrToFloat(cells[6].toStdString()), epochs[e].MaxTestErr);
    }
    const QImage picture(png);
    EXPECT_EQ(picture.size(), curve->findChild<QChartView*>("chvCurve")->size());
}

TEST_F(TrainingPage, FailureShowsThePlatformMessageAndRefreshesThePage)
{
    ToTrainingPage();
    // A constant field normalised over its own empty range.
    TFieldInfo& b = Model().FSample.FFields[1];
    b.Min = b.Max = 2;
    Model().FModified = false;
    Learn()->click();
    ASSERT_EQ(modal.Boxes.size(), 1u);
    EXPECT_EQ(modal.Boxes[0].Text, MsgFloatDivByZero);
    EXPECT_EQ(modal.Boxes[0].Icon, QMessageBox::NoIcon);
    EXPECT_EQ(Model().FSample.FIndexPos, 0);
    EXPECT_EQ(Model().FNetwork.Epoch, 0);
    EXPECT_EQ(Learn()->text(), "Пуск обучения");
    EXPECT_TRUE(Find<QPushButton>("btnNext")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("btnQuit")->isEnabled());
    EXPECT_TRUE(Model().FModified);
}

} // namespace
