// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewProject.h"

#include "OptionChecks.h"
#include "Substitute.h"
#include "TerminalText.h"
#include "WizardSession.h"

#include "Conversions.h"
#include "Errors.h"
#include "FileMessages.h"
#include "ProjectFile.h"
#include "Translation.h"
#include "WizardModel.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace {

// The options of the stop criteria, by the rows of their table.
constexpr std::array<const char*, StopCriterionCount> CriterionOptions = {
    "--epochs",       "--max-train-err", "--mid-train-err", "--train-ident",
    "--max-test-err", "--mid-test-err",  "--test-ident",
};

// One row index picks from this table, CriterionOptions and StopCriteria, so all three must keep
// the same order. The texts are constants and go through Tr only in AddTo.
constexpr std::array<const char*, StopCriterionCount> CriterionHelp = {
    TrNoop("TNewCommand", "остановить обучение, когда прошло N эпох (0-100000)"),
    TrNoop("TNewCommand", "остановить обучение, когда максимальная ошибка при обучении меньше E"),
    TrNoop("TNewCommand", "остановить обучение, когда средняя ошибка при обучении меньше E"),
    TrNoop("TNewCommand", "остановить обучение, когда распознано не менее P% обучающей выборки (0-100)"),
    TrNoop("TNewCommand", "остановить обучение, когда максимальная ошибка при тестировании меньше E"),
    TrNoop("TNewCommand", "остановить обучение, когда средняя ошибка при тестировании меньше E"),
    TrNoop("TNewCommand", "остановить обучение, когда распознано не менее P% тестовой выборки (0-100)"),
};

// What the command line sets for one field of page 1.
struct TFieldEdit {
    // An empty optional means that the command line says nothing, and the model keeps its own
    // value. The parameters stay text because they are typed into the page's boxes.
    std::optional<std::int32_t> Role;
    std::optional<std::int32_t> Norm;
    std::optional<std::string> Alpha;
    std::optional<std::string> Min;
    std::optional<std::string> Max;
};

// Gathers the options of each field before any is applied, since several options may name the same
// field in any order. Create it after the sample is open: it copies the field names once.
class TFieldEdits {
public:
    explicit TFieldEdits(const TWizardModel& Model)
        : FNames(FieldNames(Model.FSample)), FSample(Model.FSample.FLearnSampleFileName)
    {}

    // Finds the entry of a named field and creates an empty one on first use. The reference stays
    // valid while other fields are added, because a std::map does not move its elements.
    TFieldEdit& Of(const std::string& Name)
    {
        const std::int32_t index = FindName(FNames, Name);
        if (index < 0)
            throw std::runtime_error(Substitute(Tr("TNewCommand", "В выборке %1 нет поля %2"),
                                                {PrintableText(FSample), PrintableText(Name)}));
        return Edits[index];
    }

    void SetRole(const std::string& Name, std::int32_t Role)
    {
        TFieldEdit& edit = Of(Name);
        // Naming a field twice in the same option is harmless; only two different roles contradict
        // each other.
        if (edit.Role && *edit.Role != Role)
            throw EUsageError(
                Substitute(Tr("TNewCommand", "Поле %1 названо и в --target, и в --unused"), {PrintableText(Name)}));
        edit.Role = Role;
    }

    // By field index, so that they are applied in the list's order.
    std::map<std::int32_t, TFieldEdit> Edits;

private:
    std::vector<std::string> FNames;
    std::string FSample;
};

// --norm NAME=linear|sigmoid:A|auto|none
void SetNorm(TFieldEdits& Edits, const std::string& Text)
{
    const auto [name, kind] = SplitAssignment("--norm", Text);
    TFieldEdit& edit = Edits.Of(name);
    if (kind == "linear")
        edit.Norm = ntLinear;
    else if (kind == "auto")
        edit.Norm = ntAuto;
    else if (kind == "none")
        edit.Norm = ntNone;
    else if (kind.rfind("sigmoid:", 0) == 0) {
        edit.Norm = ntSigmoid;
        // "sigmoid:" has 8 characters, so "sigmoid:0.5" leaves "0.5".
        edit.Alpha = kind.substr(8);
        try {
            // Only the exception matters here, the number is dropped. --min and --max are checked
            // during parsing, but this value sits inside a longer text, so its check comes here.
            StrToFloat(*edit.Alpha);
        } catch (const std::exception& e) {
            throw EUsageError("--norm " + PrintableText(Text) + ": " + e.what());
        }
    } else {
        throw EUsageError(Substitute(Tr("TNewCommand", "--norm %1: ожидается linear, sigmoid:A, auto или none"),
                                     {PrintableText(Text)}));
    }
}

// Types Value into a parameter box of the field page and leaves it, which
// stores it in the field; a box the page disables cannot be typed into.
void TypeParameter(TEntryConfigModel& Page, TEditValue& Box, void (TEntryConfigModel::*Exit)(),
                   const std::optional<std::string>& Value, const std::string& Option, const std::string& Name)
{
    if (!Value)
        return;
    // Which boxes are enabled depends on the role and normalisation of the selected field, so both
    // must be set before this call.
    if (!Box.Enabled || !Page.gbNormalizeParm.Enabled)
        throw EUsageError(Substitute(Tr("TNewCommand", "%1 %2: у нормализации поля нет такого параметра"),
                                     {Option, PrintableText(Name)}));
    // Setting the text alone does not finish the edit; the exit handler passed in has to follow
    // it.
    Box.Text = *Value;
    (Page.*Exit)();
}

// The wizard updates an existing file in place and keeps the sections its
// page does not write; over a trained project that would leave the old
// network beside the new fields, and the embedding library would read it.
// A new project replaces the file whole.
void SaveNewProject(const TWizardModel& Model, const std::string& FileName)
{
    namespace fs = std::filesystem;
    const fs::path target(FileName);
    // In the same folder as the target, so that the rename stays within one file system. For
    // sum.krv and process 42 the name is .sum.krv.new-42.
    const fs::path fresh = target.parent_path() / ("." + target.filename().string() + ".new-" + IntToStr(::getpid()));
    std::error_code ignored;
    // Clears a leftover of an earlier process with the same number, which SaveProject would
    // otherwise update in place. Usually there is none, so the error is ignored.
    fs::remove(fresh, ignored);
    try {
        SaveProject(Model, fresh.string());
        // The target changes only at this step, after the new file has been saved completely.
        fs::rename(fresh, target);
    } catch (const fs::filesystem_error& e) {
        fs::remove(fresh, ignored);
        // Reports the name the user gave, not the temporary one.
        RaiseError(CannotWriteFileMessage(FileName, e.code().message()));
    } catch (...) {
        fs::remove(fresh, ignored);
        throw;
    }
}

} // namespace

CLI::App* TNewCommand::AddTo(CLI::App& Tool)
{
    CLI::App* line =
        Tool.add_subcommand("new",
                            Tr("TNewCommand",
                               "Создаёт проект из выборки, как страницы мастера с 0 по 3, и сохраняет его на "
                               "странице отчёта."));
    line->add_option(Tr("TNewCommand", "ВЫБОРКА"), FSample,
                     Tr("TNewCommand", "обучающая выборка (.txt, .csv, .dbf, .db)"))
        ->required();
    line->add_option("-o,--output", FProject, Tr("TNewCommand", "записываемый проект"))
        ->type_name(Tr("TNewCommand", "ПРОЕКТ"))
        ->required();
    const std::string name = Tr("TNewCommand", "ИМЯ");
    // An option with a list takes all the words after it by default. allow_extra_args(false)
    // limits it to one value each time, so in "--target y data.csv" the sample is not taken for a
    // second target.
    line->add_option("--target", FTargets,
                     Tr("TNewCommand", "целевое поле (для нескольких полей параметр повторяется)"))
        ->type_name(name)
        ->required()
        ->allow_extra_args(false);
    line->add_option("--unused", FUnused, Tr("TNewCommand", "поле, которое сеть не использует"))
        ->type_name(name)
        ->allow_extra_args(false);
    line->add_option("--norm", FNorms, Tr("TNewCommand", "нормализация поля (по умолчанию линейная)"))
        ->type_name(name + "=linear|sigmoid:A|auto|none")
        ->allow_extra_args(false);
    line->add_option("--min", FMins,
                     Tr("TNewCommand", "нижняя граница линейной нормализации (по умолчанию наименьшее значение поля)"))
        ->type_name(name + "=V")
        ->check(AssignedRealNumber())
        ->allow_extra_args(false);
    line->add_option("--max", FMaxes,
                     Tr("TNewCommand", "верхняя граница линейной нормализации (по умолчанию наибольшее значение поля)"))
        ->type_name(name + "=V")
        ->check(AssignedRealNumber())
        ->allow_extra_args(false);
    // Kept as text: Run splits it and compares the number of layers with the limits of the model's
    // own control.
    line->add_option("--hidden", FHidden,
                     Tr("TNewCommand", "число нейронов каждого скрытого слоя, от 1 до 10 слоёв (по умолчанию 10)"))
        ->type_name("N[,N...]");
    line->add_option("--alpha", FAlpha,
                     Tr("TNewCommand", "параметр сигмоиды, крутизна передаточной функции, 0.01-4 (по умолчанию 1)"))
        ->type_name("A")
        ->check(RealNumber());
    line->add_option("--share", FShare,
                     Tr("TNewCommand", "процент записей, используемый при обучении, 1-100 (по умолчанию 80)"))
        ->type_name("P");
    line->add_option("--rate", FRate, Tr("TNewCommand", "скорость обучения (по умолчанию 0.1)"))
        ->type_name("R")
        ->check(RealNumber());
    line->add_option("--momentum", FMomentum, Tr("TNewCommand", "момент (по умолчанию 0.9)"))
        ->type_name("M")
        ->check(RealNumber());
    line->add_option("--ident-err", FIdentErr,
                     Tr("TNewCommand", "пример с ошибкой меньше E считается распознанным (по умолчанию 0.05)"))
        ->type_name("E")
        ->check(RealNumber());
    line->add_flag("--validate", FValidate,
                   Tr("TNewCommand", "остановить обучение, когда средняя ошибка при тестировании растёт"));
    for (const TStopCriterionInfo& criterion : StopCriteria) {
        // The row is the distance from the start of the table, which works only because the loop
        // variable is a reference to the element and not a copy.
        const auto row = static_cast<std::size_t>(&criterion - StopCriteria.data());
        CLI::Option* option =
            line->add_option(CriterionOptions[row], FCriteria[row], Tr("TNewCommand", CriterionHelp[row]));
        // Error thresholds are real numbers and can be checked during parsing. Epochs and
        // percentages are checked in Run, by SpinValueOf against their own control.
        if (criterion.Kind == TStopKind::ErrorBelow)
            option->type_name("E")->check(RealNumber());
        else
            option->type_name(criterion.Kind == TStopKind::EpochLimit ? "N" : "P");
    }
    line->add_option("--seed", FSeed,
                     Tr("TNewCommand",
                        "начальное значение генератора для порядка записей и начальных весов (по "
                        "умолчанию берётся от часов)"))
        ->type_name("N")
        ->check(Digits());
    return line;
}

// Plays the wizard's pages in order on a model without a window: fill in a page, then press Next,
// which must come after all settings of that page. No project file is written before the last
// step, so an error on the way leaves an existing project as it was.
int TNewCommand::Run(std::ostream& Out) const
{
    RequireProjectName("-o", FProject);
    if (IsProjectFileName(FSample))
        throw EUsageError(Substitute(Tr("TNewCommand", "%1: проект не является выборкой: %2"),
                                     {Tr("TNewCommand", "ВЫБОРКА"), FSample}));
    // Seeded once the network exists, as the wizard's splash window seeds it
    // after the main window.
    TWizardModel model;
    // Returns the seed in use, also when it was taken from the clock; it is printed at the end so
    // that the run can be repeated.
    const std::uint64_t seed = SeedGenerator(FSeed);

    // Page 0: the sample, opened by Next. Named as the open dialog names it,
    // with its whole path: a name relative to the folder the tool ran in
    // would be looked for beside the project when it is loaded.
    model.LearnSample.SetLearnSampleFileName(std::filesystem::absolute(FSample).lexically_normal().string());
    model.btnNextClick();

    // Page 1: the roles and normalisations, field by field in the list.
    TFieldEdits edits(model);
    for (const std::string& name : FTargets)
        edits.SetRole(name, ftTarget);
    for (const std::string& name : FUnused)
        edits.SetRole(name, ftUnused);
    for (const std::string& text : FNorms)
        SetNorm(edits, text);
    for (const std::string& text : FMins) {
        const auto [name, value] = SplitAssignment("--min", text);
        edits.Of(name).Min = value;
    }
    for (const std::string& text : FMaxes) {
        const auto [name, value] = SplitAssignment("--max", text);
        edits.Of(name).Max = value;
    }
    TEntryConfigModel& fields = model.EntryConfig;
    for (const auto& [index, edit] : edits.Edits) {
        const std::string& name = model.FSample.FFields[index].Name;
        // The calls below act on the selected field, so this has to come first in each round.
        fields.SelectField(index);
        // Role, normalisation and parameters must follow in this order: the role decides whether a
        // normalisation can be chosen, and the normalisation which boxes accept a value.
        if (edit.Role)
            fields.SetUseFieldAs(*edit.Role);
        if (edit.Norm) {
            if (!fields.rgNormalizeFieldAs.Enabled)
                throw EUsageError(Substitute(Tr("TNewCommand", "--norm %1: у неиспользуемого поля нет нормализации"),
                                             {PrintableText(name)}));
            fields.SetNormalizeFieldAs(*edit.Norm);
        }
        TypeParameter(fields, fields.edtParmA, &TEntryConfigModel::edtParmAExit, edit.Alpha, "--norm", name);
        TypeParameter(fields, fields.edtParmMin, &TEntryConfigModel::edtParmMinExit, edit.Min, "--min", name);
        TypeParameter(fields, fields.edtParmMax, &TEntryConfigModel::edtParmMaxExit, edit.Max, "--max", name);
    }
    model.btnNextClick();

    // Page 2: the hidden layers and the steepness.
    TNetConfigModel& network = model.NetConfig;
    if (!FHidden.empty()) {
        std::vector<std::string> sizes;
        for (std::size_t start = 0;;) {
            const std::size_t comma = FHidden.find(',', start);
            // For "5,3" the first round takes "5" and moves to position 2; the second finds no
            // comma and takes the rest. npos minus start is still larger than what is left, and
            // substr stops at the end.
            sizes.push_back(FHidden.substr(start, comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        const auto count = static_cast<std::int32_t>(sizes.size());
        if (count < network.seHideLayerCount.MinValue || count > network.seHideLayerCount.MaxValue)
            throw EUsageError(Substitute(
                Tr("TNewCommand", "--hidden %1: скрытых слоёв должно быть от %2 до %3"),
                {FHidden, IntToStr(network.seHideLayerCount.MinValue), IntToStr(network.seHideLayerCount.MaxValue)}));
        for (const std::string& size : sizes) {
            // All sizes are checked before the page is changed, and the message quotes the whole
            // option beside the bad part.
            std::int32_t units = 0;
            if (!TryStrToInt(size, units) || units < 1)
                throw EUsageError(
                    Substitute(Tr("TNewCommand", "--hidden %1: '%2' - не число нейронов"), {FHidden, size}));
        }
        // The number of layers comes first, as the loop then writes one cell for each of them.
        network.SetHideLayerCount(count);
        for (std::int32_t i = 0; i < count; ++i) {
            network.sgHideLayerConfigGetEditMask(); // the cell is edited
            network.sgHideLayerConfig[i] = sizes[i];
        }
    }
    if (FAlpha) {
        network.edtAlpha.Text = *FAlpha;
        network.edtAlphaExit();
    }
    model.btnNextClick();

    // Page 3: the training settings and the stop criteria.
    TLearnConfigModel& training = model.LearnConfig;
    // Without the option the page keeps its default; the same holds for the other optional
    // settings here.
    if (FShare)
        training.seUseForTeach.SetValue(SpinValueOf(training.seUseForTeach, "--share", *FShare));
    if (FRate)
        training.edtTS.Text = *FRate;
    if (FMomentum)
        training.edtMiu.Text = *FMomentum;
    if (FIdentErr)
        training.edtIdentErr.Text = *FIdentErr;
    // Set in both cases, so the flag's absence switches the box off whatever the page's default
    // is.
    training.SetChecked(training.cbValidate, FValidate);
    for (std::size_t row = 0; row < StopCriteria.size(); ++row) {
        const TStopCriterionInfo& criterion = StopCriteria[row];
        if (!FCriteria[row])
            continue;
        // Box, Threshold and Count are pointers to members, so each row of the table names its own
        // controls and one loop serves all criteria. Giving a value also ticks the criterion's
        // box.
        training.SetChecked(training.*criterion.Box, true);
        if (criterion.Kind == TStopKind::ErrorBelow)
            (training.*criterion.Threshold).Text = *FCriteria[row];
        else
            (training.*criterion.Count)
                .SetValue(SpinValueOf(training.*criterion.Count, CriterionOptions[row], *FCriteria[row]));
    }
    model.btnNextClick();

    // Page 4, the report: the project is saved here, into a file of its own.
    SaveNewProject(model, FProject);
    // Printed only after a successful save.
    Out << Substitute(Tr("TNewCommand", "начальное значение генератора: %1"), {std::to_string(seed)}) << '\n';
    return 0;
}
