// SPDX-License-Identifier: GPL-3.0-or-later
// new, report, train and predict run as a user runs them, against the
// wizard's page models driven through the same pages with the same seed.
#include "Commands.h"
#include "TerminalText.h"
#include "Train.h"

#include "Conversions.h"
#include "EpochCsv.h"
#include "ProjectFile.h"
#include "Random.h"
#include "TempFolder.h"
#include "WizardModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct TRun {
    int Status;
    std::string Out, Err;
};

std::string Quoted(const std::string& Text)
{
    return "'" + Text + "'";
}

// Runs the built tool, with Input on its standard input, under env(1)'s
// Environment: a Russian user's unless told.
TRun RunTool(const TTempFolder& Folder, const std::string& Arguments, const std::string& Input = {},
             const std::string& Environment = "KORVALIS_LANG=ru")
{
    PutFile(Folder.File("stdin"), Input);
    const std::string command = "env " + Environment + " " + Quoted(KORVALIS_EXECUTABLE) + " " + Arguments + " <" +
        Quoted(Folder.File("stdin")) + " >" + Quoted(Folder.File("stdout")) + " 2>" + Quoted(Folder.File("stderr"));
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, GetFile(Folder.File("stdout")),
            GetFile(Folder.File("stderr"))};
}

// A text sample: inputs a, b, c and the target y = (a + b) / 2, Records
// lines; the cells as the wizard's user would type them.
std::vector<std::vector<std::string>> SampleCells(int Records)
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < Records; ++r) {
        const double a = (r * 37 % 101) / 10.0, b = (r * 53 % 89) / 10.0, c = r % 7;
        rows.push_back({FloatToStr(a), FloatToStr(b), FloatToStr(c), FloatToStr((a + b) / 2)});
    }
    return rows;
}

std::string SampleText(const std::vector<std::vector<std::string>>& Rows)
{
    std::string text = "a b c y\r\n";
    for (const auto& row : Rows)
        text += row[0] + " " + row[1] + " " + row[2] + " " + row[3] + "\r\n";
    return text;
}

// What the training page shows of a run.
class TRecordingView : public TLearnView {
public:
    void EpochEnded(const TEpochStats& Stats) override { Lines += FFigures.Line(Stats) + "\n"; }
    void ShowMessage(const std::string& Text) override { Message = Text; }
    std::string Lines;
    std::string Message;

private:
    const TEpochFigures FFigures;
};

class Batch : public testing::Test {
protected:
    Batch() : FRows(SampleCells(40)), FSample(FFolder.File("s.txt")) { PutFile(FSample, SampleText(FRows)); }

    // Every option of new, and the same settings made on the wizard's pages.
    static constexpr const char* RichOptions =
        " --target y --unused c --norm a=sigmoid:0.5 --min b=-1 --max b=20 --hidden 4,3 --alpha 0.7 --share 70"
        " --rate 0.2 --momentum 0.5 --ident-err 0.01 --validate --epochs 3 --max-train-err 0.001 --test-ident 90"
        " --seed 42";
    void MakeRichProject(TWizardModel& Model) const
    {
        SetRandSeed(42);
        Model.LearnSample.SetLearnSampleFileName(FSample);
        Model.btnNextClick();
        TEntryConfigModel& fields = Model.EntryConfig;
        fields.SelectField(0);
        fields.SetNormalizeFieldAs(ntSigmoid);
        fields.edtParmA.Text = "0.5";
        fields.edtParmAExit();
        fields.SelectField(1);
        fields.edtParmMin.Text = "-1";
        fields.edtParmMinExit();
        fields.edtParmMax.Text = "20";
        fields.edtParmMaxExit();
        fields.SelectField(2);
        fields.SetUseFieldAs(ftUnused);
        fields.SelectField(3);
        fields.SetUseFieldAs(ftTarget);
        Model.btnNextClick();
        TNetConfigModel& network = Model.NetConfig;
        network.SetHideLayerCount(2);
        network.sgHideLayerConfig = {"4", "3"};
        network.edtAlpha.Text = "0.7";
        network.edtAlphaExit();
        Model.btnNextClick();
        TLearnConfigModel& training = Model.LearnConfig;
        training.seUseForTeach.SetValue(70);
        training.edtTS.Text = "0.2";
        training.edtMiu.Text = "0.5";
        training.edtIdentErr.Text = "0.01";
        training.SetChecked(training.cbValidate, true);
        training.SetChecked(training.cbEpoch, true);
        training.seEpoch.SetValue(3);
        training.SetChecked(training.cbMaxTeachErr, true);
        training.edtMaxTeachErr.Text = "0.001";
        training.SetChecked(training.cbTestIdent, true);
        training.seTestIdent.SetValue(90);
        Model.btnNextClick();
    }

    std::string Wizard(const TWizardModel& Model, const std::string& Name) const
    {
        SaveProject(Model, FFolder.File(Name));
        return GetFile(FFolder.File(Name));
    }

    TTempFolder FFolder;
    std::vector<std::vector<std::string>> FRows;
    std::string FSample;
};

TEST_F(Batch, NewSavesWhatTheWizardSavesOnTheReportPage)
{
    const std::string project = FFolder.File("p.krv");
    const TRun run = RunTool(FFolder, "new " + Quoted(FSample) + " -o " + Quoted(project) + RichOptions);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "начальное значение генератора: 42\n");
    TWizardModel model;
    MakeRichProject(model);
    EXPECT_EQ(GetFile(project), Wizard(model, "w.krv"));

    // The defaults are the wizard's: nothing but the target chosen.
    const TRun plain = RunTool(FFolder, "new " + Quoted(FSample) + " -o " + Quoted(project) + " --target Y --seed 7");
    ASSERT_EQ(plain.Status, 0) << plain.Err;
    TWizardModel defaults;
    SetRandSeed(7);
    defaults.LearnSample.SetLearnSampleFileName(FSample);
    defaults.btnNextClick();
    defaults.EntryConfig.SelectField(3);
    defaults.EntryConfig.SetUseFieldAs(ftTarget);
    for (int page = tsEntryConfig; page < tsInfo; ++page)
        defaults.btnNextClick();
    EXPECT_EQ(GetFile(project), Wizard(defaults, "d.krv"));

    // Without a seed the clock gives one, which repeats the run.
    const TRun clock = RunTool(FFolder, "new " + Quoted(FSample) + " -o " + Quoted(project) + " --target y");
    ASSERT_EQ(clock.Status, 0) << clock.Err;
    const std::string drawn = GetFile(project);
    const std::size_t colon = clock.Out.find(": ") + 2;
    const std::string seed = clock.Out.substr(colon, clock.Out.size() - colon - 1);
    ASSERT_EQ(
        RunTool(FFolder, "new " + Quoted(FSample) + " -o " + Quoted(project) + " --target y --seed " + seed).Status, 0);
    EXPECT_EQ(GetFile(project), drawn);
}

TEST_F(Batch, ReportShowsThePageOfTheLoadedProject)
{
    const std::string project = FFolder.File("p.krv");
    ASSERT_EQ(RunTool(FFolder, "new " + Quoted(FSample) + " -o " + Quoted(project) + RichOptions).Status, 0);
    TWizardModel model;
    LoadProject(model, project);
    std::string page;
    for (const std::string& line : model.Info.mReport)
        page += line + "\n";
    EXPECT_NE(page.find("   Слой 2 - число нейронов:3\n"), std::string::npos) << page;
    const TRun report = RunTool(FFolder, "report " + Quoted(project));
    EXPECT_EQ(report.Status, 0) << report.Err;
    EXPECT_EQ(report.Out, page);

    // A trained project goes back to the report page, which then shows the
    // same configuration.
    ASSERT_EQ(RunTool(FFolder, "train --quiet " + Quoted(project)).Status, 0);
    EXPECT_EQ(RunTool(FFolder, "report " + Quoted(project)).Out, page);
}

TEST_F(Batch, TrainAndPredictGiveTheWizardsNetworkFiguresAndOutputs)
{
    const std::string project = FFolder.File("p.krv"), trained = FFolder.File("t.krv");
    ASSERT_EQ(RunTool(FFolder, "new " + Quoted(FSample) + " -o " + Quoted(project) + RichOptions).Status, 0);
    const std::string saved = GetFile(project);
    const TRun train = RunTool(FFolder, "train " + Quoted(project) + " -o " + Quoted(trained) + " --seed 9");
    ASSERT_EQ(train.Status, 0) << train.Err;
    EXPECT_EQ(GetFile(project), saved); // -o leaves the project as it was

    // The wizard opens the project, goes on to the training page, trains and
    // saves on the prediction page.
    TWizardModel model;
    SetRandSeed(9);
    LoadProject(model, project);
    model.btnNextClick();
    TRecordingView view;
    ASSERT_TRUE(model.Learn.StartRun(view));
    model.btnNextClick();
    std::string message = view.Message; // the box's line break is a terminal's
    std::erase(message, '\r');
    EXPECT_EQ(train.Out,
              "начальное значение генератора: 9\n" + view.Lines + message + "\nсохранено: " + trained + "\n");
    EXPECT_EQ(GetFile(trained), Wizard(model, "w.krv"));

    // Every record of the sample, typed into the prediction page.
    std::string table = "a\tb\ty\n";
    for (const auto& row : FRows) {
        model.Predict.sgInp.Values = {row[0], row[1]};
        model.Predict.btnPredictClick();
        table += row[0] + "\t" + row[1] + "\t" + model.Predict.sgOut.Values[0] + "\n";
    }
    const TRun predict = RunTool(FFolder, "predict " + Quoted(trained) + " --sample " + Quoted(FSample));
    EXPECT_EQ(predict.Status, 0) << predict.Err;
    EXPECT_EQ(predict.Out, table);
    // The same from standard input, as CSV.
    std::string csv = "a,b,c\n", expected = "a,b,y\n";
    for (std::size_t r = 0; r < 3; ++r) {
        csv += FRows[r][0] + "," + FRows[r][1] + ",0\n";
        model.Predict.sgInp.Values = {FRows[r][0], FRows[r][1]};
        model.Predict.btnPredictClick();
        expected += FRows[r][0] + "," + FRows[r][1] + "," + model.Predict.sgOut.Values[0] + "\n";
    }
    EXPECT_EQ(RunTool(FFolder, "predict " + Quoted(trained) + " --sample - --csv", csv).Out, expected);
    // Named inputs, in any letter case and order; shortest numbers.
    model.Predict.sgInp.Values = {"1.50", "2"};
    model.Predict.btnPredictClick();
    EXPECT_EQ(RunTool(FFolder, "predict " + Quoted(trained) + " B=2 A=1.50").Out,
              "a\tb\ty\n1.5\t2\t" + model.Predict.sgOut.Values[0] + "\n");

    // A new project over the trained one keeps nothing of its network, which
    // the embedding library would otherwise read beside the new fields.
    ASSERT_EQ(RunTool(FFolder, "new " + Quoted(FSample) + " -o " + Quoted(trained) + " --target y").Status, 0);
    EXPECT_EQ(GetFile(trained).find("[Network]"), std::string::npos);
}

TEST_F(Batch, MaxEpochsStopsTheRunAsTheStopButtonDoes)
{
    const std::string project = FFolder.File("p.krv");
    ASSERT_EQ(RunTool(FFolder, "new " + Quoted(FSample) + " -o " + Quoted(project) + " --target y").Status, 0);
    for (const int first : {1, 4}) { // the network's count goes on from run to run
        const TRun capped =
            RunTool(FFolder, "train " + Quoted(project) + " --max-epochs 3 --log " + Quoted(FFolder.File("l.csv")));
        ASSERT_EQ(capped.Status, 0) << capped.Err;
        EXPECT_NE(capped.Out.find("эпоха " + IntToStr(first + 2) + " "), std::string::npos) << capped.Out;
        EXPECT_NE(capped.Out.find("Остановлено после --max-epochs 3.\n"), std::string::npos) << capped.Out;
        // The log holds this run's epochs, as the learning curve's export writes them.
        const std::string log = GetFile(FFolder.File("l.csv"));
        EXPECT_EQ(log.rfind(EpochCsvHeader, 0), 0u) << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4) << log;
        EXPECT_NE(log.find("\n" + IntToStr(first) + ","), std::string::npos) << log;
        EXPECT_NE(log.find("\n" + IntToStr(first + 2) + ","), std::string::npos) << log;
    }
    TWizardModel model;
    LoadProject(model, project);
    EXPECT_EQ(model.FState, tsPredict);
    EXPECT_EQ(model.FNetwork.Epoch, 6);
}

// The model's and the engine's texts follow the user's language, which
// --lang overrides.
TEST_F(Batch, SpeaksTheChosenLanguage)
{
    const std::string project = FFolder.File("p.krv");
    ASSERT_EQ(RunTool(FFolder, "new " + Quoted(FSample) + " -o " + Quoted(project) + " --target y").Status, 0);
    const std::string none = " report " + Quoted(FFolder.File("none.krv"));
    struct TCase {
        std::string Language, Arguments;
        int Status;
        std::string Message;
    };
    const std::vector<TCase> cases = {
        {"en", none, 1, "Cannot open the file"},
        {"en_US.UTF-8", none, 1, "Cannot open the file"},
        {"C", none, 1, "Не удаётся открыть файл"},
        {"en", "--lang ru" + none, 1, "Не удаётся открыть файл"},
        {"ru", "--lang=en" + none, 1, "Cannot open the file"},
        {"ru", "--lang de" + none, 2, "expected ru or en, not \"de\""},
        {"en", "report " + Quoted(project), 0, "Configuration of the neural system"},
        {"ru", "report " + Quoted(project), 0, "Конфигурация нейросистемы"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Language + ": " + c.Arguments);
        const TRun run = RunTool(FFolder, c.Arguments, {}, "KORVALIS_LANG=" + c.Language);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_NE((c.Status == 0 ? run.Out : run.Err).find(c.Message), std::string::npos) << run.Out << run.Err;
    }
}

// The tool's own texts, its help and CLI11's words in it are Russian for the
// C locale and English when --lang, KORVALIS_LANG or the locale asks for it.
TEST_F(Batch, SpeaksTheChosenLanguageInItsOwnTextsAndHelp)
{
    const std::string project = FFolder.File("p.krv"), untrained = FFolder.File("u.krv");
    ASSERT_EQ(RunTool(FFolder, "new " + Quoted(FSample) + " -o " + Quoted(project) + " --target y").Status, 0);
    ASSERT_EQ(RunTool(FFolder, "new " + Quoted(FSample) + " -o " + Quoted(untrained) + " --target y").Status, 0);
    struct TCase {
        std::string Arguments;
        int Status;
        std::string Russian, English; // in the output, or in the errors when the status is not 0
    };
    const std::vector<TCase> cases = {
        {"--help", 0, "Использование: korvalis [ПАРАМЕТРЫ] КОМАНДА\n\nПараметры:\n",
         "Usage: korvalis [OPTIONS] SUBCOMMAND\n\nOptions:\n"},
        {"--help", 0, "\nКоманды:\n  inspect", "\nSubcommands:\n  inspect"},
        {"new --help", 0, "\nАргументы:\n  ВЫБОРКА ТЕКСТ ОБЯЗАТЕЛЬНО", "\nPositionals:\n  SAMPLE TEXT REQUIRED"},
        {"new --help", 0, "  --target ИМЯ ... ОБЯЗАТЕЛЬНО", "  --target NAME ... REQUIRED"},
        {"train --help", 0, "--max-epochs N              остановить этот запуск не позже чем через N эпох\n",
         "--max-epochs N              stops after N epochs of this run at most\n"},
        {"", 2, "Не указана команда\n", "A subcommand is required\n"},
        {"tain " + Quoted(project), 2, "Неизвестная команда: tain\n", "Unknown subcommand: tain\n"},
        {"--bogus", 2, "Неизвестный параметр: --bogus\n", "Unknown option: --bogus\n"},
        {"inspect", 2, "Не указан обязательный параметр ФАЙЛ\n", "FILE is required\n"},
        {"report a.krv b.krv c.krv", 2, "Лишние аргументы: b.krv c.krv\n",
         "The following arguments were not expected: b.krv c.krv\n"},
        {"new a.txt -o", 2, "--output: не указано значение ПРОЕКТ\n", "--output: the value PROJECT is missing\n"},
        {"train a.krv --max-epochs 0", 2, "--max-epochs: не целое положительное число: 0\n",
         "--max-epochs: not a positive whole number: 0\n"},
        {"new " + Quoted(FSample) + " -o " + Quoted(project) + " --target y --share 0", 2,
         "--share: 0 вне диапазона 1..100\n", "--share: 0 is not in 1..100\n"},
        {"predict " + Quoted(untrained) + " a=1", 1, "В проекте " + untrained + " нет обученной сети",
         untrained + " holds no trained network"},
        {"inspect " + Quoted(FSample), 0, "записей: 40\nполе\tмин\tмакс\tсреднее\tско\n",
         "records: 40\nfield\tmin\tmax\tmean\tsd\n"},
        {"train --max-epochs 1 " + Quoted(project), 0, "  обучение: средняя ", "  training: mean "},
        {"train --max-epochs 1 " + Quoted(project), 0,
         "Остановлено после --max-epochs 1.\nсохранено: ", "Stopped after --max-epochs 1.\nsaved: "},
    };
    // The environment of the tool: no language but that of the locale, or
    // that of KORVALIS_LANG, or --lang (which comes first).
    const std::string locale = "-u KORVALIS_LANG -u LC_ALL -u LC_MESSAGES LANG=";
    struct TLanguage {
        std::string Environment, Option;
        bool English;
    };
    const std::vector<TLanguage> languages = {{locale + "C", "", false},
                                              {locale + "ru_RU.UTF-8", "", false},
                                              {locale + "en_US.UTF-8", "", true},
                                              {locale + "C KORVALIS_LANG=en", "", true},
                                              {"KORVALIS_LANG=ru", "--lang en ", true}};
    for (const auto& [environment, option, english] : languages) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(environment + ": " + (option + c.Arguments));
            const TRun run = RunTool(FFolder, option + c.Arguments, {}, environment);
            EXPECT_EQ(run.Status, c.Status) << run.Err;
            const std::string& shown = c.Status == 0 ? run.Out : run.Err;
            EXPECT_NE(shown.find(english ? c.English : c.Russian), std::string::npos) << shown;
        }
    }
}

TEST_F(Batch, WrongValuesAreUsageErrorsAndBadInputFailsWithItsMessage)
{
    const std::string project = FFolder.File("p.krv");
    const std::string start = "new " + Quoted(FSample) + " -o " + Quoted(project) + " --target y ";
    struct TCase {
        std::string Arguments;
        int Status;
        std::string Message;
    };
    const std::vector<TCase> cases = {
        {start + "--share 0", 2, "--share: 0 вне диапазона 1..100"},
        {start + "--test-ident 101", 2, "--test-ident: 101 вне диапазона 0..100"},
        {start + "--hidden 4,,3", 2, "'' - не число нейронов"},
        {start + "--hidden 1,1,1,1,1,1,1,1,1,1,1", 2, "скрытых слоёв должно быть от 1 до 10"},
        {start + "--unused y", 2, "Поле y названо и в --target, и в --unused"},
        {start + "--norm a=sigmoid:0.5 --min a=0", 2, "--min a: у нормализации поля нет такого параметра"},
        {start + "--norm a=cubic", 2, "ожидается linear, sigmoid:A, auto или none"},
        {start + "--rate 0,1", 2, "'0,1' is not a valid floating point value"},
        {start + "--seed 18446744073709551616", 2, "--seed: слишком большое число: 18446744073709551616"},
        {"new " + Quoted(FSample) + " -o " + Quoted(FSample) + " --target y", 2,
         "имя файла проекта должно оканчиваться на .krv"},
        {start + "--unused z", 1, "нет поля z"},
        {start + "--alpha 5", 1, "Параметр должен быть в диапазоне 0.01..4"},
        {"new " + Quoted(FFolder.File("none.txt")) + " -o " + Quoted(project) + " --target y", 1,
         "Ошибка во входном файле"},
        {"report " + Quoted(FFolder.File("none.krv")), 1, "Не удаётся открыть файл"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Arguments);
        const TRun run = RunTool(FFolder, c.Arguments);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
        if (c.Status == 2) {
            EXPECT_NE(run.Err.find("Использование: korvalis"), std::string::npos) << run.Err;
        }
        EXPECT_FALSE(std::filesystem::exists(project));
    }

    // predict needs a trained network and every input.
    ASSERT_EQ(RunTool(FFolder, start).Status, 0);
    const TRun untrained = RunTool(FFolder, "predict " + Quoted(project) + " a=1 b=2 c=3");
    EXPECT_EQ(untrained.Status, 1);
    EXPECT_NE(untrained.Err.find("нет обученной сети"), std::string::npos) << untrained.Err;
    ASSERT_EQ(RunTool(FFolder, "train --quiet --max-epochs 1 " + Quoted(project)).Status, 0);
    const TRun missing = RunTool(FFolder, "predict " + Quoted(project) + " a=1 b=2");
    EXPECT_EQ(missing.Status, 2);
    EXPECT_NE(missing.Err.find("Не указано значение входа c"), std::string::npos) << missing.Err;
    const std::string before = GetFile(FSample);
    for (const std::string& file : {FSample, project}) {
        const TRun log = RunTool(FFolder, "train --quiet --max-epochs 1 " + Quoted(project) + " --log " + Quoted(file));
        EXPECT_EQ(log.Status, 2);
        EXPECT_NE(log.Err.find(" затёр бы "), std::string::npos) << log.Err;
    }
    EXPECT_EQ(GetFile(FSample), before);
    const TRun comma = RunTool(FFolder, "predict " + Quoted(project) + " a=1 b=2 c=3,5");
    EXPECT_EQ(comma.Status, 2);
    EXPECT_NE(comma.Err.find("'3,5' is not a valid floating point value"), std::string::npos) << comma.Err;
}

// On a terminal the figures of the epoch are two lines, each within 80
// columns, redrawn in place: the cursor goes back up to the first.
TEST_F(Batch, TrainingOnATerminalRedrawsTwoLinesThatFitIt)
{
    const std::string project = FFolder.File("p.krv");
    ASSERT_EQ(RunTool(FFolder, "new " + Quoted(FSample) + " -o " + Quoted(project) + " --target y").Status, 0);
    std::ostringstream out, err;
    ASSERT_EQ(RunCommandLine({"train", project, "--max-epochs", "3"}, out, err, true), 0) << err.str();
    std::string shown = out.str();
    const std::string up = "\r\x1B[A", clear = "\x1B[K";
    EXPECT_NE(shown.find(clear + "\n" + std::string(TerminalWidth("эпоха 1") + 2, ' ') + "тест: средняя "),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find(up + "эпоха 3  обучение: средняя "), std::string::npos) << shown;
    for (const std::string& code : {up, clear})
        for (std::size_t at = shown.find(code); at != std::string::npos; at = shown.find(code))
            shown.replace(at, code.size(), "\n");
    for (std::size_t start = 0, end; start < shown.size(); start = end + 1) {
        end = std::min(shown.find_first_of("\r\n", start), shown.size());
        EXPECT_LT(TerminalWidth(shown.substr(start, end - start)), 80u) << shown.substr(start, end - start);
    }
}

// Starts the tool training Project without end; its standard output and
// error through one pipe.
class TTrainingProcess {
public:
    explicit TTrainingProcess(const std::string& Project)
    {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return;
        FPid = ::fork();
        if (FPid == 0) {
            ::dup2(pipeEnds[1], STDOUT_FILENO);
            ::dup2(pipeEnds[1], STDERR_FILENO);
            ::close(pipeEnds[0]);
            ::execl(KORVALIS_EXECUTABLE, KORVALIS_EXECUTABLE, "--lang", "en", "train", Project.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        FOut = pipeEnds[0];
    }
    // A test that failed half-way leaves no tool training behind.
    ~TTrainingProcess()
    {
        if (FOut >= 0)
            ::close(FOut);
        if (FPid > 0 && !FReaped) {
            ::kill(FPid, SIGKILL);
            ::waitpid(FPid, nullptr, 0);
        }
    }
    TTrainingProcess(const TTrainingProcess&) = delete;
    TTrainingProcess& operator=(const TTrainingProcess&) = delete;

    bool Started() const { return FPid > 0 && FOut >= 0; }
    // Reads standard output until it holds Text or ends; whether it holds
    // Text. A tool that trains on without writing it fails the test after
    // five minutes rather than keeping it waiting.
    bool WaitFor(const std::string& Text)
    {
        char buffer[4096];
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (Out.find(Text) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd out{FOut, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&out, 1, static_cast<int>(left.count())) <= 0)
                return false;
            const ssize_t n = ::read(FOut, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            Out.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }
    void Interrupt() const { ::kill(FPid, SIGINT); }
    // The exit status once standard output has ended.
    int Wait()
    {
        WaitFor(std::string(1, '\0')); // never written: reads to the end
        int status = 0;
        ::waitpid(FPid, &status, 0);
        FReaped = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Out;

private:
    pid_t FPid = -1;
    int FOut = -1;
    bool FReaped = false;
};

TEST_F(Batch, CtrlCStopsAfterTheEpochAndSavesTwiceStopsAtOnce)
{
    // Epochs long enough for two presses inside one, and no stop criterion.
    PutFile(FSample, SampleText(SampleCells(8000)));
    const std::string project = FFolder.File("p.krv");
    ASSERT_EQ(
        RunTool(FFolder, "new " + Quoted(FSample) + " -o " + Quoted(project) + " --target y --hidden 300,300").Status,
        0);

    TTrainingProcess once(project);
    ASSERT_TRUE(once.Started());
    ASSERT_TRUE(once.WaitFor("epoch 1 ")) << once.Out;
    once.Interrupt();
    EXPECT_EQ(once.Wait(), 0);
    EXPECT_NE(once.Out.find("Stopped by Ctrl-C.\nsaved: " + project + "\n"), std::string::npos) << once.Out;
    TWizardModel model;
    LoadProject(model, project);
    EXPECT_EQ(model.FState, tsPredict);
    const std::string saved = GetFile(project);

    TTrainingProcess twice(project);
    ASSERT_TRUE(twice.Started());
    ASSERT_TRUE(twice.WaitFor("epoch " + IntToStr(model.FNetwork.Epoch + 1) + " ")) << twice.Out;
    twice.Interrupt();
    // The second press once the first has been taken, not merged with it.
    ASSERT_TRUE(twice.WaitFor("press Ctrl-C again")) << twice.Out;
    twice.Interrupt();
    EXPECT_EQ(twice.Wait(), 130);
    EXPECT_EQ(twice.Out.find("saved: "), std::string::npos) << twice.Out;
    // Compared whole, not as lines: a diff of two networks of 90,000 weights
    // would take more memory than the machine has.
    EXPECT_TRUE(GetFile(project) == saved);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(FFolder.Path()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files.size(), 5u) << testing::PrintToString(files); // s.txt, p.krv and the three of RunTool
}

} // namespace
