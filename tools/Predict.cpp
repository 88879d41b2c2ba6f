// SPDX-License-Identifier: GPL-3.0-or-later
#include "Predict.h"

#include "OptionChecks.h"
#include "Substitute.h"
#include "TerminalText.h"
#include "WizardSession.h"

#include "Conversions.h"
#include "OpenSample.h"
#include "ProjectFile.h"
#include "Translation.h"
#include "WizardModel.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace {

// The text that converts back to exactly Value: the grid's cells are text,
// and a value of a sample must reach the network unchanged.
std::string ExactText(double Value)
{
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // at most 24 characters, so 32 are enough. It adds no terminating zero, hence the end pointer.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, Value).ptr;
    return std::string(text, end);
}

// Standard input as a sample file of its kind: CSV when the header line holds
// a comma, a semicolon or a tab, the text kind otherwise. Removed with the
// object.
class TStandardInputSample {
public:
    TStandardInputSample()
    {
        const std::string bytes(std::istreambuf_iterator<char>(std::cin), {});
        // Input without a line break is all header: find_first_of gives npos and substr then takes
        // everything.
        const std::string header = bytes.substr(0, bytes.find_first_of("\r\n"));
        const bool csv = header.find_first_of(",;\t") != std::string::npos;
        const std::filesystem::path folder = std::filesystem::temp_directory_path();
        std::string pattern = (folder / "korvalis-stdin-XXXXXX").string() + (csv ? ".csv" : ".txt");
        // mkstemps creates the file under a unique name and writes that name into pattern. The 4
        // is the length of the suffix after the X's, so both extensions must keep four characters.
        const int fd = ::mkstemps(pattern.data(), 4);
        if (fd < 0)
            throw std::runtime_error(
                Substitute(Tr("TPredictCommand", "Не удаётся сохранить стандартный ввод в %1"), {folder.string()}));
        ::close(fd);
        // The descriptor is closed but the file stays, and it is filled through its name. Binary
        // mode keeps the line breaks as they came.
        FName = pattern;
        std::ofstream(FName, std::ios::binary) << bytes;
    }
    ~TStandardInputSample() { std::remove(FName.c_str()); }
    // A copy would remove the same file a second time, or while the other object still needs it.
    TStandardInputSample(const TStandardInputSample&) = delete;
    TStandardInputSample& operator=(const TStandardInputSample&) = delete;

    const std::string& Name() const { return FName; }

private:
    std::string FName;
};

std::vector<std::string> Printable(const std::vector<std::string>& Texts)
{
    std::vector<std::string> shown;
    shown.reserve(Texts.size());
    for (const std::string& text : Texts)
        shown.push_back(PrintableText(text));
    return shown;
}

} // namespace

std::string TableRow(const std::vector<std::string>& Cells, bool Csv)
{
    std::string row;
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        if (i > 0)
            row += Csv ? ',' : '\t';
        const std::string& cell = Cells[i];
        // A quote inside a quoted cell is doubled: a"b becomes "a""b". Without Csv a cell goes out
        // unchanged, even one that holds a tab.
        if (Csv && cell.find_first_of(",\"\r\n") != std::string::npos) {
            row += '"';
            for (const char c : cell)
                row += c == '"' ? std::string("\"\"") : std::string(1, c);
            row += '"';
        } else {
            row += cell;
        }
    }
    return row + '\n';
}

CLI::App* TPredictCommand::AddTo(CLI::App& Tool)
{
    CLI::App* line = Tool.add_subcommand("predict",
                                         Tr("TPredictCommand",
                                            "Рассчитывает выходы обученного проекта, как страница использования сети "
                                            "мастера."));
    line->add_option(Tr("TPredictCommand", "ПРОЕКТ"), FProject, Tr("TPredictCommand", "проект (.krv)"))->required();
    line->add_option(Tr("TPredictCommand", "ИМЯ=ЗНАЧЕНИЕ"), FValues, Tr("TPredictCommand", "значение входного поля"))
        ->check(AssignedRealNumber());
    line->add_option(
            "--sample", FSample,
            Tr("TPredictCommand", "каждая запись этой выборки (.txt, .csv, .dbf, .db; «-» - стандартный ввод)"))
        ->type_name(Tr("TPredictCommand", "ФАЙЛ"));
    line->add_flag("--csv", FCsv, Tr("TPredictCommand", "CSV вместо столбцов, разделённых табуляцией"));
    return line;
}

int TPredictCommand::Run(std::ostream& Out) const
{
    TWizardModel model;
    LoadProject(model, FProject);
    // Checked before the move, because the state loaded from the project tells how far it had
    // come.
    if (model.FState < tsLearn)
        throw std::runtime_error(Substitute(
            Tr("TPredictCommand", "В проекте %1 нет обученной сети: он сохранён до страницы обучения"), {FProject}));
    MoveToPage(model, tsPredict);
    TPredictModel& page = model.Predict;

    // Where each input's value comes from: the command line, or a field of
    // the sample.
    const std::size_t inputs = page.sgInp.Names.size();
    // An empty entry means the command line did not name that input; a sample must then supply it.
    std::vector<std::optional<std::string>> given(inputs);
    for (const std::string& text : FValues) {
        const auto [name, value] = SplitAssignment(Tr("TPredictCommand", "ИМЯ=ЗНАЧЕНИЕ"), text);
        const std::int32_t row = FindName(page.sgInp.Names, name);
        if (row < 0)
            throw EUsageError(Substitute(Tr("TPredictCommand", "У сети нет входа %1"), {PrintableText(name)}));
        // For an input named twice the later value wins: "x=1 x=2" leaves 2.
        given[row] = value;
    }

    // Inputs first, then outputs: write fills its cells in the same order, and the two must stay
    // in step.
    std::vector<std::string> header = page.sgInp.Names;
    header.insert(header.end(), page.sgOut.Names.begin(), page.sgOut.Names.end());
    // Calculates one row from whatever sgInp.Values holds at the moment, so every input must be
    // set before the call.
    const auto write = [&] {
        page.btnPredictClick();
        std::vector<std::string> cells;
        // Inputs pass through the number conversions, so the table shows them in the program's
        // format and not as typed or as ExactText spelled them.
        for (const std::string& value : page.sgInp.Values)
            cells.push_back(FloatToStr(StrToFloat(value)));
        cells.insert(cells.end(), page.sgOut.Values.begin(), page.sgOut.Values.end());
        Out << TableRow(cells, FCsv);
    };

    // Without a sample there is a single row, and the command line must name every input. The
    // header waits until all are found, so a missing one leaves no partial table.
    if (FSample.empty()) {
        for (std::size_t i = 0; i < inputs; ++i) {
            if (!given[i])
                throw EUsageError(Substitute(Tr("TPredictCommand", "Не указано значение входа %1"),
                                             {PrintableText(page.sgInp.Names[i])}));
            page.sgInp.Values[i] = *given[i];
        }
        Out << TableRow(Printable(header), FCsv);
        write();
        return 0;
    }

    // Declared outside the condition so that the temporary file lasts until Run returns or throws,
    // and is removed either way.
    std::optional<TStandardInputSample> standardInput;
    if (FSample == "-")
        standardInput.emplace();
    TSample sample;
    TSampleProgress silent;
    OpenSample(sample, standardInput ? standardInput->Name() : FSample, silent);
    const std::vector<std::string> sampleNames = FieldNames(sample);
    // The sample's field for each input, looked up once before the records. It stays -1 for an
    // input fixed on the command line, which is set here and which the record loop then leaves
    // alone.
    std::vector<std::int32_t> source(inputs, -1);
    for (std::size_t i = 0; i < inputs; ++i) {
        // A given value comes before the sample's field of the same name, and the sample need not
        // have that field at all.
        if (given[i]) {
            page.sgInp.Values[i] = *given[i];
            continue;
        }
        source[i] = FindName(sampleNames, page.sgInp.Names[i]);
        if (source[i] < 0)
            throw std::runtime_error(Substitute(Tr("TPredictCommand", "В выборке %1 нет поля %2"),
                                                {PrintableText(FSample), PrintableText(page.sgInp.Names[i])}));
    }
    Out << TableRow(Printable(header), FCsv);
    // A sample without records yields the header alone.
    for (std::int32_t record = 0; record < sample.FRecordCount; ++record) {
        // With inputs a and b and "b=5" given, source is {field of a, -1}: each record replaces a,
        // while b keeps 5.
        for (std::size_t i = 0; i < inputs; ++i)
            if (source[i] >= 0)
                page.sgInp.Values[i] = ExactText(sample.FFields[source[i]].Values[record]);
        write();
    }
    return 0;
}
