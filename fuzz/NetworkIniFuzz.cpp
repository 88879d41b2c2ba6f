// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a project file whose "Network" section is
// loaded into the wizard's network. Loading either fails with the program's
// own error or gives a network with finite values; saving it and loading the
// save gives the same network (shape and epoch exactly, every float in its
// 15 digits), and saving that again writes the same bytes.
#include "FuzzStore.h"

#include "Errors.h"
#include "IniFiles.h"
#include "NeuralINI.h"

#include <cstdint>
#include <string>

namespace {

void Save(const TNeuralNetworkINI& Net, const std::string& Path)
{
    TIniFile ini(Path);
    Net.SaveToIni(ini, "Network");
    ini.UpdateFile();
}

void Load(TNeuralNetworkINI& Net, const std::string& Path)
{
    TIniFile ini(Path);
    Net.LoadFromIni(ini, "Network");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string input = FuzzFile("network.krv");
    PutBytes(input, Data, Size);
    TNeuralNetworkINI loaded;
    {
        TIniFile ini(input);
        if (!NetworkWithinBudget(ini))
            return 0;
        try {
            loaded.LoadFromIni(ini, "Network");
        } catch (const EKorvalisError& e) {
            Require(*e.what() != 0, "an error has a message");
            return 0;
        }
    }

    const std::string first = FuzzFile("first.krv"), second = FuzzFile("second.krv");
    std::remove(first.c_str());
    std::remove(second.c_str());
    Save(loaded, first);
    TNeuralNetworkINI again;
    Load(again, first);
    RequireSameNetwork(loaded, again);
    Save(again, second);
    Require(GetBytes(first) == GetBytes(second), "a loaded save saves the same bytes");
    return 0;
}
