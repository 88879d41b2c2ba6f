// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a project file given to the embedding
// library's TKorvalisNetwork::LoadFromFile. Loading either fails with the
// program's own error, after which a good project still loads and computes
// as it should, or gives a network with finite values and names that are
// unique in their role; computing either fails with the program's error or
// gives network outputs within 0 ... 1 (a network of one layer gives its
// inputs back, within -1 ... 1); saving the network into a new file (which
// fails only for a name that holds a line break) and loading that gives the
// same definitions and network, and saving it again writes the same bytes.
#include "FuzzStore.h"

#include "CaseFold.h"
#include "Conversions.h"
#include "Errors.h"
#include "IniFiles.h"
#include "KorvalisNet.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

void RequireUniqueNames(const std::vector<TNetworkInputDef>& Defs)
{
    std::set<std::string> names;
    for (const TNetworkInputDef& def : Defs)
        Require(names.insert(FoldCase(def.Name)).second, "names unique in their role");
}

void RequireSameDefs(const std::vector<TNetworkInputDef>& A, const std::vector<TNetworkInputDef>& B)
{
    Require(A.size() == B.size(), "definitions come back");
    for (std::size_t i = 0; i < A.size(); ++i) {
        Require(A[i].Name == B[i].Name, "a name comes back");
        Require(A[i].NormType == B[i].NormType, "a normalisation kind comes back");
        RequireSameText(A[i].Min, B[i].Min, "MIN");
        RequireSameText(A[i].Max, B[i].Max, "MAX");
        RequireSameText(A[i].Mid, B[i].Mid, "MID");
        RequireSameText(A[i].Disp, B[i].Disp, "DISP");
        RequireSameText(A[i].Alpha, B[i].Alpha, "ALPHA");
    }
}

void RequireSame(const TKorvalisNetwork& A, const TKorvalisNetwork& B)
{
    RequireSameDefs(A.InputDefs(), B.InputDefs());
    RequireSameDefs(A.OutputDefs(), B.OutputDefs());
    RequireSameNetwork(A, B);
}

// A project of one input x (linear over 0 ... 10) and one output y (linear
// over 0 ... 100) whose 1-1 network gives the logistic of 0 at any input:
// y = 50.
const std::string& GoodProject()
{
    static const std::string path = [] {
        const std::string file = FuzzFile("good.krv");
        TKorvalisNetwork net;
        net.SetCountLayers(2);
        net.AddInput(TNetworkInputDef{"x", ntLinear, 0, 10, 0, 0, 0, 0});
        net.AddOutput(TNetworkInputDef{"y", ntLinear, 0, 100, 0, 0, 0, 0});
        net.SetW(0, 0, 0, 0);
        net.SetWT(0, 0, 0);
        net.SaveToFile(file);
        return file;
    }();
    return path;
}

void RequireGoodProjectLoads(TKorvalisNetwork& Net)
{
    Net.LoadFromFile(GoodProject());
    Net.SetInputByName("X", 7);
    Net.Compute();
    Require(FloatToStr(Net.GetOutputByName("y")) == "50", "a good project loads after a failed load");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string input = FuzzFile("project.krv");
    PutBytes(input, Data, Size);
    {
        const TIniFile ini(input);
        if (!ProjectWithinBudget(ini))
            return 0;
    }
    TKorvalisNetwork loaded;
    try {
        loaded.LoadFromFile(input);
    } catch (const EKorvalisError& e) {
        Require(*e.what() != 0, "an error has a message");
        RequireGoodProjectLoads(loaded);
        return 0;
    }
    RequireUniqueNames(loaded.InputDefs());
    RequireUniqueNames(loaded.OutputDefs());

    const std::string first = FuzzFile("first.krv"), second = FuzzFile("second.krv");
    std::remove(first.c_str());
    std::remove(second.c_str());
    try {
        loaded.SaveToFile(first);
    } catch (const EKorvalisError& e) {
        // A name that holds a lone CR reads, but cannot be written as a line.
        Require(std::string(e.what()).ends_with(": перевод строки в имени или значении"),
                "only a line break stops a save");
        Require(!std::filesystem::exists(first), "a failed save writes nothing");
        return 0;
    }
    TKorvalisNetwork again;
    again.LoadFromFile(first);
    RequireSame(loaded, again);
    again.SaveToFile(second);
    Require(GetBytes(first) == GetBytes(second), "a loaded save saves the same bytes");

    try {
        loaded.Compute();
        // A network of one layer gives its inputs back, in -1 ... 1.
        const double lowest = loaded.CountLayers() == 1 ? -1 : 0;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(loaded.OutputDefs().size()); ++i) {
            const double output = loaded.GetOutput(i);
            Require(output >= lowest && output <= 1, "a network output within its range");
        }
    } catch (const EKorvalisError& e) {
        Require(*e.what() != 0, "an error has a message");
    }
    return 0;
}
