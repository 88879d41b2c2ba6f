// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "Conversions.h"
#include "Errors.h"
#include "Modal.h"
#include "Random.h"
#include "SampleFixture.h"
#include "WindowFixture.h"
#include "fmWizard.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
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
    // A limit far away, so that a stop request that does not arrive shows
    // the limit's message instead of hanging the test.
    Find<QCheckBox>("cbEpoch")->click();
    ToTrainingPage();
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
    EXPECT_LT(Model().FNetwork.Epoch, 10000);
    EXPECT_EQ(Find<QStatusBar>("sbStatus")->currentMessage(), QString("Эпоха: %1").arg(Model().FNetwork.Epoch));
    EXPECT_EQ(Learn()->text(), "Пуск обучения");
    EXPECT_TRUE(Find<QPushButton>("btnNext")->isEnabled());
}

// The panels and the histogram are handed an epoch's records when it has
// ended, so a picture taken in the middle of an epoch is the one of the epoch
// before: the same network trained for exactly that many epochs shows it.
TEST_F(TrainingPage, PictureInTheMiddleOfAnEpochIsTheLastFinishedOne)
{
    Find<QCheckBox>("cbEpoch")->click();
    Type("edtTS", "0.5");
    ToTrainingPage();
    const TNeuralNetworkINI untrained = Model().FNetwork;
    std::int32_t finished = 0;
    std::vector<QImage> during;
    QStringList figures;
    std::function<void()> grabInTheMiddle = [&] {
        // Every epoch begins at position 0.
        if (Model().FNetwork.Epoch < 2 || Model().FSample.FIndexPos == 0) {
            QTimer::singleShot(1, Learn(), grabInTheMiddle);
            return;
        }
        finished = Model().FNetwork.Epoch;
        during = Pictures();
        figures = Figures();
        Learn()->click();
    };
    QTimer::singleShot(1, Learn(), grabInTheMiddle);
    Learn()->click();
    ASSERT_GE(finished, 2);
    ASSERT_TRUE(modal.Boxes.empty());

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
    Find<QCheckBox>("cbEpoch")->click();
    ToTrainingPage();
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
        EXPECT_LT(Model().FNetwork.Epoch, before + 10000);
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
