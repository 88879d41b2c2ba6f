// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewProject.h"

#include "OptionChecks.h"
#include "TerminalText.h"
#include "WizardSession.h"

#include "AtomicFile.h"
#include "Conversions.h"
#include "Errors.h"
#include "ProjectFile.h"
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

constexpr std::array<const char*, StopCriterionCount> CriterionHelp = {
    "stop once the network has passed N epochs (0-100000)",
    "stop when the largest training error is below E",
    "stop when the mean training error is below E",
    "stop when at least P per cent of the training part is recognised (0-100)",
    "stop when the largest test error is below E",
    "stop when the mean test error is below E",
    "stop when at least P per cent of the test part is recognised (0-100)",
};

// What the command line sets for one field of page 1.
struct TFieldEdit {
    std::optional<std::int32_t> Role;
    std::optional<std::int32_t> Norm;
    std::optional<std::string> Alpha;
    std::optional<std::string> Min;
    std::optional<std::string> Max;
};

class TFieldEdits {
public:
    explicit TFieldEdits(const TWizardModel& Model)
        : FNames(FieldNames(Model)), FSample(Model.FSample.FLearnSampleFileName)
    {}

    TFieldEdit& Of(const std::string& Name)
    {
        const std::int32_t index = FindName(FNames, Name);
        if (index < 0)
            throw std::runtime_error(PrintableText(FSample) + " has no field " + PrintableText(Name));
        return Edits[index];
    }

    void SetRole(const std::string& Name, std::int32_t Role)
    {
        TFieldEdit& edit = Of(Name);
        if (edit.Role && *edit.Role != Role)
            throw EUsageError("--target and --unused both name " + PrintableText(Name));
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
        edit.Alpha = kind.substr(8);
        double alpha = 0;
        if (!TryStrToFloat(*edit.Alpha, alpha))
            throw EUsageError("--norm " + PrintableText(Text) + ": '" + *edit.Alpha +
                              "' is not a valid floating point value");
    } else {
        throw EUsageError("--norm " + PrintableText(Text) + ": linear, sigmoid:A, auto or none expected");
    }
}

// Types Value into a parameter box of the field page and leaves it, which
// stores it in the field; a box the page disables cannot be typed into.
void TypeParameter(TEntryConfigModel& Page, TEditValue& Box, void (TEntryConfigModel::*Exit)(),
                   const std::optional<std::string>& Value, const std::string& Option, const std::string& Name)
{
    if (!Value)
        return;
    if (!Box.Enabled || !Page.gbNormalizeParm.Enabled)
        throw EUsageError(Option + " " + PrintableText(Name) + ": the field's normalisation takes no such parameter");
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
    const fs::path fresh = target.parent_path() / ("." + target.filename().string() + ".new-" + IntToStr(::getpid()));
    std::error_code ignored;
    fs::remove(fresh, ignored);
    try {
        SaveProject(Model, fresh.string());
        fs::rename(fresh, target);
    } catch (const fs::filesystem_error& e) {
        fs::remove(fresh, ignored);
        RaiseError(MsgCannotWriteFile + FileName + ": " + e.code().message());
    } catch (...) {
        fs::remove(fresh, ignored);
        throw;
    }
}

} // namespace

CLI::App* TNewCommand::AddTo(CLI::App& Tool)
{
    CLI::App* line = Tool.add_subcommand(
        "new", "Makes a project from a sample as the wizard's pages 0 to 3 do, and saves it on the report page.");
    line->add_option("SAMPLE", FSample, "the sample (.txt, .csv, .dbf, .db)")->required();
    line->add_option("-o,--output", FProject, "the project to write")->type_name("PROJECT")->required();
    line->add_option("--target", FTargets, "a target field (repeat the option for more)")
        ->type_name("NAME")
        ->required()
        ->allow_extra_args(false);
    line->add_option("--unused", FUnused, "a field the network does not use")
        ->type_name("NAME")
        ->allow_extra_args(false);
    line->add_option("--norm", FNorms, "a field's normalisation (linear by default)")
        ->type_name("NAME=linear|sigmoid:A|auto|none")
        ->allow_extra_args(false);
    line->add_option("--min", FMins, "the low end of a linear normalisation (the field's smallest value by default)")
        ->type_name("NAME=V")
        ->check(AssignedRealNumber())
        ->allow_extra_args(false);
    line->add_option("--max", FMaxes, "the high end of a linear normalisation (the field's largest value by default)")
        ->type_name("NAME=V")
        ->check(AssignedRealNumber())
        ->allow_extra_args(false);
    line->add_option("--hidden", FHidden, "the units of each hidden layer, 1 to 10 layers (default 10)")
        ->type_name("N[,N...]");
    line->add_option("--alpha", FAlpha, "the steepness of the logistic function, 0.01-4 (default 1)")
        ->type_name("A")
        ->check(RealNumber());
    line->add_option("--share", FShare, "per cent of the records used for training, 1-100 (default 80)")
        ->type_name("P");
    line->add_option("--rate", FRate, "the learning rate (default 0.1)")->type_name("R")->check(RealNumber());
    line->add_option("--momentum", FMomentum, "the momentum (default 0.9)")->type_name("M")->check(RealNumber());
    line->add_option("--ident-err", FIdentErr, "a record whose error is below E is recognised (default 0.05)")
        ->type_name("E")
        ->check(RealNumber());
    line->add_flag("--validate", FValidate, "stop when the mean test error rises");
    for (const TStopCriterionInfo& criterion : StopCriteria) {
        const auto row = static_cast<std::size_t>(&criterion - StopCriteria.data());
        CLI::Option* option = line->add_option(CriterionOptions[row], FCriteria[row], CriterionHelp[row]);
        if (criterion.Kind == TStopKind::ErrorBelow)
            option->type_name("E")->check(RealNumber());
        else
            option->type_name(criterion.Kind == TStopKind::EpochLimit ? "N" : "P");
    }
    line->add_option("--seed", FSeed, "seeds the record order and the initial weights (the clock by default)")
        ->type_name("N")
        ->check(Digits());
    return line;
}

int TNewCommand::Run(std::ostream& Out) const
{
    RequireProjectName("-o", FProject);
    if (IsProjectFileName(FSample))
        throw EUsageError("SAMPLE: a project is no sample: " + FSample);
    // Seeded once the network exists, as the wizard's splash window seeds it
    // after the main window.
    TWizardModel model;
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
        fields.SelectField(index);
        if (edit.Role)
            fields.SetUseFieldAs(*edit.Role);
        if (edit.Norm) {
            if (!fields.rgNormalizeFieldAs.Enabled)
                throw EUsageError("--norm " + PrintableText(name) + ": an unused field has no normalisation");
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
            sizes.push_back(FHidden.substr(start, comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        const auto count = static_cast<std::int32_t>(sizes.size());
        if (count < network.seHideLayerCount.MinValue || count > network.seHideLayerCount.MaxValue)
            throw EUsageError("--hidden " + FHidden + ": " + IntToStr(network.seHideLayerCount.MinValue) + " to " +
                              IntToStr(network.seHideLayerCount.MaxValue) + " hidden layers");
        for (const std::string& size : sizes) {
            std::int32_t units = 0;
            if (!TryStrToInt(size, units) || units < 1)
                throw EUsageError("--hidden " + FHidden + ": '" + size + "' is no number of units");
        }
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
    if (FShare)
        training.seUseForTeach.SetValue(SpinValueOf(training.seUseForTeach, "--share", *FShare));
    if (FRate)
        training.edtTS.Text = *FRate;
    if (FMomentum)
        training.edtMiu.Text = *FMomentum;
    if (FIdentErr)
        training.edtIdentErr.Text = *FIdentErr;
    training.SetChecked(training.cbValidate, FValidate);
    for (std::size_t row = 0; row < StopCriteria.size(); ++row) {
        const TStopCriterionInfo& criterion = StopCriteria[row];
        if (!FCriteria[row])
            continue;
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
    Out << "seed: " << seed << '\n';
    return 0;
}
