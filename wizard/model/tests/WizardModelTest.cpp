// SPDX-License-Identifier: GPL-3.0-or-later
#include "WizardModel.h"
#include "Report.h"
#include "SampleFixture.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

std::string ErrorOf(const std::function<void()>& Action)
{
    try {
        Action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// Next up to Page, with the field page edited (so the network gets the
// sample's shape) and every other page taken as shown.
void GoTo(TWizardModel& Model, std::int32_t Page)
{
    while (Model.FState < Page) {
        if (Model.FState == tsEntryConfig)
            Model.FPageChanged = true;
        Model.btnNextClick();
    }
}

TEST(SpinValue, ValueIsTheIntegerOrTheMinimumAndLeavingClamps)
{
    TSpinValue spin(1, 10, 1);
    spin.Text = "abc";
    EXPECT_EQ(spin.Value(), 1);
    EXPECT_FALSE(spin.Exit());
    EXPECT_EQ(spin.Text, "abc");
    spin.Text = "15";
    EXPECT_EQ(spin.Value(), 15);
    EXPECT_TRUE(spin.Exit());
    EXPECT_EQ(spin.Text, "10");
    EXPECT_FALSE(spin.SetValue(12));
    EXPECT_TRUE(spin.SetValue(-3));
    EXPECT_EQ(spin.Text, "1");
}

TEST(PageFlow, StartsOnPageZeroWithNothingChanged)
{
    TWizardModel model;
    model.RefreshPage();
    EXPECT_EQ(model.FState, tsLearnSample);
    EXPECT_FALSE(model.btnPrev.Enabled);
    EXPECT_TRUE(model.btnNext.Enabled);
    EXPECT_FALSE(model.FPageChanged);
    EXPECT_FALSE(model.FModified);
    EXPECT_EQ(model.FNetwork.CountLayers(), 3);
}

TEST(PageFlow, NextWithoutFileNameFailsEvenWhenNothingChanged)
{
    TWizardModel model;
    EXPECT_EQ(ErrorOf([&] { model.btnNextClick(); }), "Не указано имя файла БД");
    EXPECT_EQ(model.FState, tsLearnSample);
}

// Records the status texts the model shows.
class TStatusLog : public TWizardListener {
public:
    std::vector<std::string> Texts;
    void ShowStatus(const std::string& Text) override { Texts.push_back(Text); }
};

TEST(SamplePage, NextOpensTheNamedSampleOnlyAfterAnEdit)
{
    const TTempFolder folder;
    const std::string first = folder.File("first.txt");
    const std::string second = folder.File("second.txt");
    PutFile(first, "a b\n1 2\n3 4\n");
    PutFile(second, "x\n5\n6\n7\n");
    TWizardModel model;
    TStatusLog log;
    model.Listener = &log;
    model.SetLearnSampleFileName(first);
    model.btnNextClick();
    EXPECT_EQ(model.FState, tsEntryConfig);
    EXPECT_EQ(model.FSample.FFieldCount, 2);
    EXPECT_EQ(model.FSample.FLearnSampleFileName, first);
    EXPECT_EQ(
        log.Texts,
        (std::vector<std::string>{"Открывается таблица данных", "Индексация данных", "", "Поле : a  MIN = 1 MAX = 3"}));

    // Back and on again without an edit: the sample stays, with its position.
    model.btnPrevClick();
    model.FSample.FIndexPos = 1;
    model.tsLearnSampleEnter();
    model.btnNextClick();
    EXPECT_EQ(model.FSample.FLearnSampleFileName, first);
    EXPECT_EQ(model.FSample.FIndexPos, 1);

    model.btnPrevClick();
    model.SetLearnSampleFileName(second);
    model.btnNextClick();
    EXPECT_EQ(model.FSample.FFieldCount, 1);
    EXPECT_EQ(model.FSample.FRecordCount, 3);
    EXPECT_EQ(model.FSample.FIndexPos, 0);
}

TEST(SamplePage, AFailedOpeningKeepsTheSampleButFeedsFromTheStart)
{
    const TTempFolder folder;
    const std::string good = folder.File("good.txt");
    const std::string bad = folder.File("bad.txt");
    const std::string project = folder.File("Old.KRV");
    PutFile(good, "g\n1\n2\n");
    PutFile(bad, "x\n1,5\n");
    const struct {
        std::string FileName;
        std::string Message;
    } cases[] = {
        {bad, "Ошибка во входном файле"},
        // Projects are opened here once the wizard loads them.
        {project, "Проект " + project + " здесь не открывается"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FileName);
        TWizardModel model;
        model.SetLearnSampleFileName(good);
        model.btnNextClick();
        model.btnPrevClick();
        model.FSample.FIndexPos = 1;
        model.SetLearnSampleFileName(c.FileName);
        EXPECT_EQ(ErrorOf([&] { model.btnNextClick(); }), c.Message);
        EXPECT_EQ(model.FState, tsLearnSample);
        EXPECT_EQ(model.FSample.FLearnSampleFileName, good);
        EXPECT_EQ(model.FSample.FFieldCount, 1);
        EXPECT_EQ(model.FSample.FIndexPos, 0);
        EXPECT_EQ(model.sbStatus, "Открывается таблица данных");
    }
}

TEST(PageFlow, NextAndPrevWalkThePagesAndTurnEditsIntoModified)
{
    TWizardModel model;
    FillSample(model, {"s1", "s2", "res"});
    model.FSample.FFields[2].FieldType = ftTarget;
    model.btnNextClick();
    EXPECT_EQ(model.FState, tsEntryConfig);
    EXPECT_FALSE(model.FModified);
    GoTo(model, tsLearnConfig);
    // The field page's edit was consumed by the network page, which clears
    // the flag when it is shown, before the refresh.
    EXPECT_FALSE(model.FModified);
    model.SetChecked(model.cbEpoch, true);
    GoTo(model, tsPredict);
    EXPECT_EQ(model.FActivePage, tsPredict);
    EXPECT_FALSE(model.btnNext.Enabled);
    EXPECT_TRUE(model.FModified);
    model.btnNextClick();
    EXPECT_EQ(model.FState, tsPredict);
    for (std::int32_t page = tsLearn; page >= tsLearnSample; --page) {
        model.btnPrevClick();
        EXPECT_EQ(model.FState, page);
    }
    EXPECT_FALSE(model.btnPrev.Enabled);
    model.btnPrevClick();
    EXPECT_EQ(model.FState, tsLearnSample);
}

TEST(PageFlow, AFailingShowHandlerLeavesThePageShownButNotRefreshed)
{
    TWizardModel model;
    FillSample(model, {"s1", "res"});
    model.FSample.FFields[1].FieldType = ftTarget;
    model.btnNextClick();
    model.edtAlpha.Text = "9";
    model.FPageChanged = true;
    EXPECT_EQ(ErrorOf([&] { model.btnNextClick(); }), "Параметр должен быть в диапазоне 0.01..4");
    EXPECT_EQ(model.FState, tsNetConfig);
    EXPECT_EQ(model.FActivePage, tsNetConfig);
    EXPECT_TRUE(model.FPageChanged);
    EXPECT_FALSE(model.FModified);
}

TEST(FieldPage, ApplyFieldRolesNumbersInputsAndTargetsSeparately)
{
    TWizardModel model;
    FillSample(model, {"res", "s1", "s2", "x"});
    model.FSample.FFields[0].FieldType = ftTarget;
    model.FSample.FFields[3].FieldType = ftUnused;
    model.FSample.FFields[3].NeuronIndex = 7;
    model.sbStatus = "Поле : x";
    model.FPageChanged = true;
    model.ApplyFieldRoles();
    EXPECT_EQ(model.FSample.FFields[0].NeuronIndex, 0);
    EXPECT_EQ(model.FSample.FFields[1].NeuronIndex, 0);
    EXPECT_EQ(model.FSample.FFields[2].NeuronIndex, 1);
    EXPECT_EQ(model.FSample.FFields[3].NeuronIndex, 7);
    EXPECT_EQ(model.FInputCount, 2);
    EXPECT_EQ(model.FOutputCount, 1);
    EXPECT_EQ(model.FNetwork.CountLayers(), 3);
    EXPECT_EQ(model.FNetwork.GetLayerSize(0), 2);
    EXPECT_EQ(model.FNetwork.GetLayerSize(1), 10);
    EXPECT_EQ(model.FNetwork.GetLayerSize(2), 1);
    EXPECT_EQ(model.stEntryLayer, "2");
    EXPECT_EQ(model.sbStatus, "");
}

TEST(FieldPage, ApplyFieldRolesChecksAfterNumberingAndReshapesOnlyAfterAnEdit)
{
    TWizardModel model;
    FillSample(model, {"s1", "s2"});
    EXPECT_EQ(ErrorOf([&] { model.ApplyFieldRoles(); }), "Не определены целевые поля");
    model.FSample.FFields[0].FieldType = ftTarget;
    model.FSample.FFields[1].FieldType = ftTarget;
    EXPECT_EQ(ErrorOf([&] { model.ApplyFieldRoles(); }), "Не определены входные поля");
    EXPECT_EQ(model.FSample.FFields[1].NeuronIndex, 1);

    model.FSample.FFields[1].FieldType = ftInput;
    model.ApplyFieldRoles(); // nothing was edited: the default network stays
    EXPECT_EQ(model.FNetwork.GetLayerSize(0), 10);
    EXPECT_EQ(model.FNetwork.GetLayerSize(1), 5);
}

TEST(FieldPage, NoFieldAtAllDisablesThePageAndNextSaysSo)
{
    TWizardModel model;
    FillSample(model, {});
    model.btnNextClick();
    EXPECT_FALSE(model.rgUseFieldAs.Enabled);
    EXPECT_FALSE(model.rgNormalizeFieldAs.Enabled);
    EXPECT_FALSE(model.gbNormalizeParm.Enabled);
    EXPECT_EQ(model.sbStatus, "В выборке нет ни одного поля");
    EXPECT_EQ(ErrorOf([&] { model.btnNextClick(); }), "Не определены входные поля");
}

TEST(FieldPage, ShowingAFieldOfAnotherKindOrRoleCountsAsAChoice)
{
    TWizardModel model;
    FillSample(model, {"a", "b", "c", "d"});
    model.FSample.FFields[2].NormType = ntSigmoid;
    model.FSample.FFields[3].FieldType = ftTarget;
    model.btnNextClick();
    EXPECT_EQ(model.sbStatus, "Поле : a  MIN = 0 MAX = 10");
    EXPECT_EQ(model.edtParmMax.Text, "10");
    model.SelectField(1);
    EXPECT_FALSE(model.FPageChanged);
    model.SelectField(2);
    EXPECT_TRUE(model.FPageChanged);
    EXPECT_EQ(model.FSample.FFields[2].NormType, ntSigmoid);
    EXPECT_FALSE(model.edtParmMin.Enabled);
    EXPECT_TRUE(model.edtParmA.Enabled);

    model.FPageChanged = false;
    model.SelectField(3);
    EXPECT_TRUE(model.FPageChanged);
    EXPECT_EQ(model.rgUseFieldAs.ItemIndex, ftTarget);
    EXPECT_EQ(model.FSample.FFields[3].FieldType, ftTarget);
}

TEST(FieldPage, RoleAndKindChoicesGovernTheGroupsAndBoxes)
{
    TWizardModel model;
    FillSample(model, {"a", "b"});
    model.btnNextClick();
    model.rgUseFieldAs.ItemIndex = ftUnused;
    model.rgUseFieldAsClick();
    EXPECT_EQ(model.FSample.FFields[0].FieldType, ftUnused);
    EXPECT_FALSE(model.rgNormalizeFieldAs.Enabled);
    EXPECT_FALSE(model.gbNormalizeParm.Enabled);
    EXPECT_TRUE(model.FPageChanged);
    // A disabled group's choice does nothing.
    model.rgNormalizeFieldAs.ItemIndex = ntNone;
    model.rgNormalizeFieldAsClick();
    EXPECT_EQ(model.FSample.FFields[0].NormType, ntLinear);

    model.SelectField(1);
    model.rgNormalizeFieldAs.ItemIndex = ntAuto; // leaves the boxes as they were
    model.rgNormalizeFieldAsClick();
    EXPECT_TRUE(model.edtParmMin.Enabled);
    EXPECT_FALSE(model.edtParmA.Enabled);
    model.rgNormalizeFieldAs.ItemIndex = ntNone;
    model.rgNormalizeFieldAsClick();
    EXPECT_FALSE(model.edtParmMin.Enabled);
    EXPECT_FALSE(model.edtParmMax.Enabled);
    EXPECT_EQ(model.FSample.FFields[1].NormType, ntNone);
}

TEST(FieldPage, ParameterBoxesStoreNumbersAndRejectText)
{
    TWizardModel model;
    FillSample(model, {"a", "b"});
    model.btnNextClick();
    model.SelectField(1);
    model.FPageChanged = false;
    model.edtParmMin.Text = "-5";
    model.edtParmMinExit();
    EXPECT_EQ(model.FSample.FFields[1].Min, -5);
    EXPECT_TRUE(model.FPageChanged);
    model.FPageChanged = false;
    model.edtParmMax.Text = "abc";
    EXPECT_EQ(ErrorOf([&] { model.edtParmMaxExit(); }), "'abc' is not a valid floating point value");
    EXPECT_EQ(model.FSample.FFields[1].Max, 20);
    EXPECT_FALSE(model.FPageChanged);
    EXPECT_EQ(model.FSample.FFields[1].DataMin, 0);
}

class NetPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillSample(model, {"s1", "s2", "res"});
        model.FSample.FFields[2].FieldType = ftTarget;
        GoTo(model, tsNetConfig);
    }
    TWizardModel model;
};

TEST_F(NetPage, FirstVisitShowsOneHiddenLayerOfTenAndSteepnessOne)
{
    EXPECT_EQ(model.edtAlpha.Text, "1");
    EXPECT_EQ(model.tbAlpha, 100);
    ASSERT_EQ(model.Series1.size(), 41u);
    EXPECT_EQ(model.Series1.front().X, -10);
    EXPECT_EQ(model.Series1[20].Y, 0.5);
    EXPECT_EQ(model.Series1.back().X, 10);
    EXPECT_EQ(model.seHideLayerCount.Text, "1");
    EXPECT_EQ(model.sgHideLayerConfig, std::vector<std::string>{"10"});
    EXPECT_EQ(model.stEntryLayer, "2");
    EXPECT_EQ(model.stOutputLayer, "1");
    EXPECT_FALSE(model.FPageChanged);
    model.btnNextClick(); // nothing edited: the network keeps its own steepness
    EXPECT_EQ(model.FNetwork.Alpha, 0.5);
}

TEST_F(NetPage, SteepnessBoxMovesTheSliderWhichRoundsTheText)
{
    model.edtAlpha.Text = "1.234";
    model.edtAlphaExit();
    EXPECT_EQ(model.tbAlpha, 123);
    EXPECT_EQ(model.edtAlpha.Text, "1.23");
    model.edtAlpha.Text = "1.234"; // the slider stands there already
    model.edtAlphaExit();
    EXPECT_EQ(model.edtAlpha.Text, "1.234");
    model.ApplyNetConfig();
    EXPECT_EQ(model.FNetwork.Alpha, 1.234);

    model.SetAlphaPosition(250);
    EXPECT_EQ(model.edtAlpha.Text, "2.5");
    model.SetAlphaPosition(1);
    EXPECT_EQ(model.edtAlpha.Text, "0.01");
}

TEST_F(NetPage, SteepnessOutsideItsRangeIsRefusedAtTheLimitsAccepted)
{
    for (const char* text : {"0.005", "4.5"}) {
        model.edtAlpha.Text = text;
        model.FPageChanged = false;
        EXPECT_EQ(ErrorOf([&] { model.edtAlphaExit(); }), "Параметр должен быть в диапазоне 0.01..4") << text;
        EXPECT_TRUE(model.FPageChanged);
        EXPECT_EQ(model.tbAlpha, 100);
    }
    model.edtAlpha.Text = "0.01";
    model.edtAlphaExit();
    EXPECT_EQ(model.tbAlpha, 1);
    model.edtAlpha.Text = "4";
    model.edtAlphaExit();
    EXPECT_EQ(model.tbAlpha, 400);
    model.edtAlpha.Text = "1,5";
    EXPECT_EQ(ErrorOf([&] { model.edtAlphaExit(); }), "'1,5' is not a valid floating point value");
}

TEST_F(NetPage, ApplyNetConfigReadsTheGridRowsThatRemain)
{
    model.EditHideLayerCount("3");
    EXPECT_EQ(model.sgHideLayerConfig, (std::vector<std::string>{"10", "", ""}));
    EXPECT_TRUE(model.FPageChanged);
    EXPECT_EQ(ErrorOf([&] { model.btnNextClick(); }), "'' is not a valid integer value");
    EXPECT_EQ(model.FState, tsNetConfig);
    model.sgHideLayerConfig[1] = "4";
    model.EditHideLayerCount("2");
    model.edtAlpha.Text = "2";
    model.btnNextClick();
    EXPECT_EQ(model.FState, tsLearnConfig);
    ASSERT_EQ(model.FNetwork.CountLayers(), 4);
    EXPECT_EQ(model.FNetwork.GetLayerSize(0), 2);
    EXPECT_EQ(model.FNetwork.GetLayerSize(1), 10);
    EXPECT_EQ(model.FNetwork.GetLayerSize(2), 4);
    EXPECT_EQ(model.FNetwork.GetLayerSize(3), 1);
    EXPECT_EQ(model.FNetwork.Alpha, 2);
}

TEST_F(NetPage, ShowingThePageAgainRefillsItFromTheNetwork)
{
    model.EditHideLayerCount("2");
    model.sgHideLayerConfig[1] = "3";
    model.btnPrevClick();
    EXPECT_TRUE(model.FModified);
    model.FPageChanged = false;
    model.btnNextClick();
    EXPECT_EQ(model.seHideLayerCount.Text, "1");
    EXPECT_EQ(model.sgHideLayerConfig, std::vector<std::string>{"10"});
}

TEST(LearnPage, FirstVisitFillsTheDefaults)
{
    TWizardModel model;
    FillSample(model, {"s1", "res"});
    model.FSample.FFields[1].FieldType = ftTarget;
    GoTo(model, tsLearnConfig);
    for (const TEditValue* box :
         {&model.edtMaxTeachErr, &model.edtMidTeachErr, &model.edtMaxTestErr, &model.edtMidTestErr, &model.edtIdentErr})
        EXPECT_EQ(box->Text, "0.05");
    EXPECT_EQ(model.edtTS.Text, "0.1");
    EXPECT_EQ(model.edtMiu.Text, "0.9");
    EXPECT_EQ(model.seUseForTeach.Text, "80");
    EXPECT_EQ(model.seEpoch.Text, "10000");
    EXPECT_EQ(model.seTeachIdent.Text, "80");
    EXPECT_EQ(model.seTestIdent.Text, "80");
    for (const TCheckBoxValue* box : {&model.cbEpoch, &model.cbMaxTeachErr, &model.cbMidTeachErr, &model.cbTeachIdent,
                                      &model.cbMaxTestErr, &model.cbMidTestErr, &model.cbTestIdent}) {
        EXPECT_FALSE(box->Checked);
        EXPECT_FALSE(box->Companion->Enabled);
    }
}

TEST(LearnPage, CheckBoxesEnableTheirCompanionAndMarkThePage)
{
    TWizardModel model;
    model.SetChecked(model.cbEpoch, true);
    EXPECT_TRUE(model.seEpoch.Enabled);
    EXPECT_TRUE(model.FPageChanged);
    model.FPageChanged = false;
    model.SetChecked(model.cbEpoch, true);
    EXPECT_FALSE(model.FPageChanged);
    model.SetChecked(model.cbEpoch, false);
    EXPECT_FALSE(model.seEpoch.Enabled);
    model.FPageChanged = false;
    model.SetChecked(model.cbValidate, true);
    EXPECT_FALSE(model.FPageChanged);
}

struct TSplitCase {
    std::int32_t Records;
    const char* Share;
    std::int32_t TeachCount;
    std::int32_t TestCount;
};

class LearnSplit : public ::testing::TestWithParam<TSplitCase> {};

TEST_P(LearnSplit, ShareOfRecordsDropsTheRemainder)
{
    TWizardModel model;
    FillSample(model, {"s1", "res"}, GetParam().Records);
    model.tsLearnConfigEnter();
    model.seUseForTeach.Text = GetParam().Share;
    model.ApplyLearnConfig();
    EXPECT_EQ(model.FTeachCount, GetParam().TeachCount);
    EXPECT_EQ(model.FTestCount, GetParam().TestCount);
}

INSTANTIATE_TEST_SUITE_P(Cases, LearnSplit,
                         ::testing::Values(TSplitCase{10, "80", 8, 2}, TSplitCase{7, "50", 3, 4},
                                           TSplitCase{50, "1", 0, 50}, TSplitCase{10, "x", 0, 10}));

TEST(LearnPage, ApplyLearnConfigStopsAtTheFirstTextThatIsNoNumber)
{
    TWizardModel model;
    FillSample(model, {"s1", "res"});
    model.tsLearnConfigEnter();
    model.edtIdentErr.Text = "0.2";
    model.edtMaxTestErr.Text = "0.3";
    model.edtMidTestErr.Text = "abc";
    model.edtTS.Text = "0.7";
    EXPECT_EQ(ErrorOf([&] { model.ApplyLearnConfig(); }), "'abc' is not a valid floating point value");
    EXPECT_EQ(model.FIdentErr, 0.2);
    EXPECT_EQ(model.FMaxTestErr, 0.3);
    EXPECT_EQ(model.FMidTeachErr, 0);
    EXPECT_EQ(model.FNetwork.TeachSpeed(), 0.1);

    model.edtMidTestErr.Text = "0.4";
    model.edtTS.Text = "0,5";
    EXPECT_EQ(ErrorOf([&] { model.ApplyLearnConfig(); }), "'0,5' is not a valid floating point value");
    model.edtTS.Text = "-0.5"; // no range is checked
    model.edtMiu.Text = "0.25";
    model.ApplyLearnConfig();
    EXPECT_EQ(model.FNetwork.TeachSpeed(), -0.5);
    EXPECT_EQ(model.FNetwork.Miu, 0.25);
    EXPECT_EQ(model.FMidTestErr, 0.4);
}

TEST(Report, DefaultNetworkWithTwoInputsAndOneTarget)
{
    TWizardModel model;
    FillSample(model, {"s1", "s2", "res"});
    model.FSample.FFields[0].Min = 2;
    model.FSample.FFields[1].Min = -5;
    model.FSample.FFields[1].Max = 123451.7;
    model.FSample.FFields[2].FieldType = ftTarget;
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
    EXPECT_EQ(model.mReport, expected);
    model.btnPrevClick();
    model.btnNextClick();
    EXPECT_EQ(model.mReport, expected); // rebuilt, not appended
}

TEST(Report, FieldFormulasAndCheckedCriteria)
{
    TWizardModel model;
    FillSample(model, {"a", "b", "c"});
    model.FSample.FFields[0].NormType = ntSigmoid;
    model.FSample.FFields[0].Alpha = 0.5;
    model.FSample.FFields[1].Max = 20;
    model.FSample.FFields[2].FieldType = ftUnused;
    model.seEpoch.Text = "500";
    model.edtMaxTeachErr.Text = "0.01";
    model.edtMidTeachErr.Text = "x";
    model.seTeachIdent.Text = "90";
    model.edtMaxTestErr.Text = "0.02";
    model.edtMidTestErr.Text = "0.03";
    model.seTestIdent.Text = "70";
    for (TCheckBoxValue* box : {&model.cbEpoch, &model.cbMaxTeachErr, &model.cbMidTeachErr, &model.cbTeachIdent,
                                &model.cbMaxTestErr, &model.cbMidTestErr, &model.cbTestIdent})
        model.SetChecked(*box, true);
    const std::vector<std::string> report = ConfigurationReport(model);
    EXPECT_EQ(report[5], "    a: x= 1/1+exp(-0.50*X вход:0");
    EXPECT_EQ(report[6], "    b: x= X/20.00 вход:1");
    EXPECT_EQ(report[7], "");
    EXPECT_EQ(report[8], "В качестве целевых полей используются");
    EXPECT_EQ(report[9], "");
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
