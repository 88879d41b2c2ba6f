// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"
#include "ModelTestSupport.h"
#include "SampleFixture.h"
#include "WizardModel.h"

#include <gtest/gtest.h>

namespace {

// Compares the configuration report with literal text for samples made by FillSample. One test
// walks the pages to the info page and reads the report kept there; the other calls
// ConfigurationReport on the model directly. In both, the field descriptors are adjusted after
// FillSample, which replaces the whole sample, and before the report is built.
TEST(Report, DefaultNetworkWithTwoInputsAndOneTarget)
{
    TWizardModel model;
    FillSample(model, {"s1", "s2", "res"});
    // FillSample gave this field a maximum of 10, so the range left is 10 - 2 = 8 and the formula
    // reads (X-2.00)/8.00.
    model.FSample.FFields[0].Min = 2;
    model.FSample.FFields[1].Min = -5;
    // The range is 123451.7 + 5 = 123456.7, too wide for two decimals here and printed as
    // 1.2346E5. The negative minimum keeps its sign after the formula's own minus: X--5.00.
    model.FSample.FFields[1].Max = 123451.7;
    model.FSample.FFields[2].FieldType = ftTarget;
    // A target normalised this way is listed without a formula. Its number is 0, although
    // FillSample gave it NeuronIndex 2.
    model.FSample.FFields[2].NormType = ntAuto;
    GoTo(model, tsInfo);
    const std::vector<std::string> expected = {
        "Конфигурация нейросистемы",
        "Для обучения используется файл:",
        "    sum.txt",
        "",
        "В качестве входных полей используются",
        "    s1: x= (X-2.00)/8.00 вход:0",
        "    s2: x= (X--5.00)/1.2346E5 вход:1",
        "",
        "В качестве целевых полей используются",
        "    res: вход:0",
        "",
        "Конфигурация нейросети",
        "   Параметр сигмоиды:0.5",
        "   Число входов:2",
        "   Количество скрытых слоев:1",
        "   Слой 1 - число нейронов:10",
        "   Число выходов:1",
        "",
        "Для обучения используется:80% записей",
        "Скорость обучения:0.1",
        "Момент: 0.9",
        "",
        "Критерии остановки обучения",
    };
    EXPECT_EQ(model.Info.mReport, expected);
    // Going back and forward shows the info page a second time; a report that was appended to
    // would now hold its lines twice.
    model.btnPrevClick();
    model.btnNextClick();
    EXPECT_EQ(model.Info.mReport, expected); // rebuilt, not appended
}

TEST(Report, FieldFormulasAndCheckedCriteria)
{
    TWizardModel model;
    FillSample(model, {"a", "b", "c"});
    model.FSample.FFields[0].NormType = ntSigmoid;
    model.FSample.FFields[0].Alpha = 0.5;
    // The minimum is still 0, so the formula drops the subtraction and reads X/20.00.
    model.FSample.FFields[1].Max = 20;
    // An unused field is in neither list. No target remains, so the blank line follows the target
    // heading at once.
    model.FSample.FFields[2].FieldType = ftUnused;
    model.LearnConfig.seEpoch.Text = "500";
    model.LearnConfig.edtMaxTeachErr.Text = "0.01";
    // The report quotes the criterion as typed, without converting it, so text that is no number
    // appears as "<x".
    model.LearnConfig.edtMidTeachErr.Text = "x";
    model.LearnConfig.seTeachIdent.Text = "90";
    model.LearnConfig.edtMaxTestErr.Text = "0.02";
    model.LearnConfig.edtMidTestErr.Text = "0.03";
    model.LearnConfig.seTestIdent.Text = "70";
    // Only checked criteria are reported: in the test above, with no box touched, the report ends
    // at their heading.
    for (TCheckBoxValue* box :
         {&model.LearnConfig.cbEpoch, &model.LearnConfig.cbMaxTeachErr, &model.LearnConfig.cbMidTeachErr,
          &model.LearnConfig.cbTeachIdent, &model.LearnConfig.cbMaxTestErr, &model.LearnConfig.cbMidTestErr,
          &model.LearnConfig.cbTestIdent})
        model.LearnConfig.SetChecked(*box, true);
    const std::vector<std::string> report = ConfigurationReport(model);
    EXPECT_EQ(report[5], "    a: x= 1/1+exp(-0.50*X вход:0");
    EXPECT_EQ(report[6], "    b: x= X/20.00 вход:1");
    EXPECT_EQ(report[7], "");
    EXPECT_EQ(report[8], "В качестве целевых полей используются");
    EXPECT_EQ(report[9], "");
    // The heading and seven criteria are the last eight lines; counting from the end makes the
    // check independent of the network's lines before them.
    const std::vector<std::string> criteria(report.end() - 8, report.end());
    EXPECT_EQ(criteria,
              (std::vector<std::string>{
                  "Критерии остановки обучения",
                  "   прошло 500 эпох",
                  "   максимальная ошибка при обучении<0.01",
                  "   средняя ошибка при обучении<x",
                  "   Распознано не менее 90% обучающей выборки",
                  "   максимальная ошибка при тестировании<0.02",
                  "   средняя ошибка при тестировании<0.03",
                  "   Распознано не менее 70% тестовой выборки",
              }));
}

} // namespace
