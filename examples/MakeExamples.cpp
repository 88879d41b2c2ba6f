// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the bundled examples into a folder: each sample, and a project
// trained on it with the wizard's own pages and saved on the prediction page,
// exactly as a user of the wizard would have made it.
//
//   sum.txt, sum.krv    two numbers from 0 to 10 and their sum res
//   iris.txt, iris.krv  the iris flowers: four measures in centimetres and
//                       the class as three fields, 1 for the flower's own
//
// The iris data come from a copy of the data set in its usual CSV form (a
// first line with the counts and the class names, then four measures and
// the class number per line), such as the one Debian's python3-sklearn
// ships. The generator starts from a fixed state, so every run writes the
// same samples and the same record order; the weights may differ in their
// last digits between processors.
#include "Conversions.h"
#include "ProjectFile.h"
#include "Random.h"
#include "WizardModel.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A value with one decimal, as a user would type it.
std::string OneDecimal(double Value)
{
    return FloatToStr(std::round(Value * 10) / 10);
}

// 200 pairs of two numbers from 0 to 10, the four corners among them, so
// that every small sum a newcomer tries lies inside what the network learns.
void WriteSumSample(const std::filesystem::path& File)
{
    std::ofstream out(File, std::ios::binary);
    out << "s1 s2 res\n";
    const double corners[][2] = {{0, 0}, {0, 10}, {10, 0}, {10, 10}};
    for (const auto& c : corners)
        out << OneDecimal(c[0]) << ' ' << OneDecimal(c[1]) << ' ' << OneDecimal(c[0] + c[1]) << '\n';
    for (int i = 4; i < 200; ++i) {
        const std::string a = OneDecimal(RandomReal() * 10);
        const std::string b = OneDecimal(RandomReal() * 10);
        out << a << ' ' << b << ' ' << OneDecimal(StrToFloat(a) + StrToFloat(b)) << '\n';
    }
    if (!out.flush())
        throw std::runtime_error("cannot write " + File.string());
}

// The iris data set as a text sample: four measures, then one field per
// class holding 1 for the flower's class and 0 for the others.
void WriteIrisSample(const std::filesystem::path& Csv, const std::filesystem::path& File)
{
    std::ifstream in(Csv);
    std::string line;
    if (!std::getline(in, line))
        throw std::runtime_error("cannot read " + Csv.string());
    std::ofstream out(File, std::ios::binary);
    out << "SepalLength SepalWidth PetalLength PetalWidth Setosa Versicolor Virginica\n";
    int records = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> cells;
        std::stringstream cellsOf(line);
        for (std::string cell; std::getline(cellsOf, cell, ',');)
            cells.push_back(cell);
        if (cells.size() != 5)
            throw std::runtime_error("unexpected line in " + Csv.string() + ": " + line);
        const std::int32_t kind = StrToInt(cells[4]);
        for (int i = 0; i < 4; ++i)
            out << FloatToStr(StrToFloat(cells[i])) << ' ';
        for (int k = 0; k < 3; ++k)
            out << (k == kind ? '1' : '0') << (k < 2 ? ' ' : '\n');
        ++records;
    }
    if (records != 150 || !out.flush())
        throw std::runtime_error("the iris data set has 150 flowers; " + Csv.string() + " gave " +
                                 std::to_string(records));
}

// The run's display stays dark; its end message is printed.
class TPrintingView : public TLearnView {
public:
    void ShowMessage(const std::string& Text) override
    {
        std::string line = Text;
        for (char& c : line)
            if (c == '\n' || c == '\r')
                c = ' ';
        std::cout << "  " << line << '\n';
    }
};

struct TExample {
    std::string Name;                 // the sample is Name.txt, the project Name.krv
    std::vector<std::string> Targets; // every other field is an input
    // The scale of a target, typed on page 1 over its data range when not
    // empty: room on both sides keeps the outputs off the flat ends of the
    // logistic, where the network learns slowest.
    std::string TargetMin, TargetMax;
    std::string LearningRate;
    std::int32_t Epochs;
};

// The wizard's walk: the sample named on page 0, the targets chosen on page
// 1, the proposed network of page 2 with its steepness, the rate and the
// epoch limit on page 3, the run on page 5, saved on page 6.
void MakeProject(const std::filesystem::path& Folder, const TExample& Example)
{
    TWizardModel model;
    // The stored sample name is the file's own, which the wizard finds beside
    // the project wherever the folder is.
    std::filesystem::current_path(Folder);
    model.LearnSample.SetLearnSampleFileName(Example.Name + ".txt");
    model.btnNextClick();
    for (std::int32_t i = 0; i < model.FSample.FFieldCount; ++i)
        for (const std::string& target : Example.Targets)
            if (model.FSample.FFields[i].Name == target) {
                model.EntryConfig.SelectField(i);
                model.EntryConfig.SetUseFieldAs(ftTarget);
                if (!Example.TargetMin.empty()) {
                    model.EntryConfig.edtParmMin.Text = Example.TargetMin;
                    model.EntryConfig.edtParmMinExit();
                    model.EntryConfig.edtParmMax.Text = Example.TargetMax;
                    model.EntryConfig.edtParmMaxExit();
                }
            }
    model.btnNextClick();
    // The steepness shown is confirmed (Enter in its box), so that the
    // network takes it with the proposed layers.
    model.NetConfig.edtAlphaExit();
    model.btnNextClick();
    model.LearnConfig.edtTS.Text = Example.LearningRate;
    model.LearnConfig.SetChecked(model.LearnConfig.cbEpoch, true);
    model.LearnConfig.seEpoch.SetValue(Example.Epochs);
    model.btnNextClick();
    model.btnNextClick();
    std::cout << Example.Name << ":\n";
    TPrintingView view;
    if (!model.Learn.StartRun(view))
        throw std::runtime_error("the training of " + Example.Name + " failed");
    model.btnNextClick();
    SaveProject(model, Example.Name + ".krv");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_examples FOLDER IRIS.csv\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
        SetRandSeed(20261222);
        WriteSumSample(folder / "sum.txt");
        WriteIrisSample(std::filesystem::absolute(argv[2]), folder / "iris.txt");
        MakeProject(folder, {"sum", {"res"}, "-20", "40", "0.1", 20000});
        MakeProject(folder, {"iris", {"Setosa", "Versicolor", "Virginica"}, "", "", "0.1", 500});
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
