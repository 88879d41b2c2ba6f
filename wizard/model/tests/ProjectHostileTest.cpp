// SPDX-License-Identifier: GPL-3.0-or-later
// Project files edited by hand, or not projects at all: each either loads as
// far as it makes sense or fails with a message before anything is sized, and
// the wizard goes on working.
#include "ModelTestSupport.h"
#include "ProjectFile.h"
#include "Random.h"
#include "TempFolder.h"
#include "WizardModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class HostileProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetRandSeed(3);
        TWizardModel model;
        WalkSumProject(model, FSample, {"4", "3"}, tsPredict);
        SaveProject(model, FGood);
        FText = GetFile(FGood);
    }

    // The saved project with one line replaced by Line (an empty From adds Line at the end).
    std::string Edited(const std::string& From, const std::string& Line) const
    {
        if (From.empty())
            return FText + Line + "\r\n";
        const std::size_t at = FText.find("\r\n" + From + "=");
        EXPECT_NE(at, std::string::npos) << From;
        return FText.substr(0, at + 2) + Line + FText.substr(FText.find("\r\n", at + 2));
    }

    TTempFolder FFolder;
    const std::string FSample = FFolder.File("sum.txt");
    const std::string FGood = FFolder.File("good.krv");
    const std::string FHostile = FFolder.File("hostile.krv");
    std::string FText;
};

TEST_F(HostileProject, RefusedBeforeAnythingIsSizedOrLoadedAsFarAsItMakesSense)
{
    const std::string tooLarge = "Сеть слишком велика: больше 50000000 нейронов, весов и порогов";
    const struct {
        const char* Name;
        std::string Text;
        std::string Message; // empty: loads, on the prediction page
    } cases[] = {
        {"a negative hidden layer", Edited("Layer_1", "Layer_1=-5"), "Range check error"},
        {"a huge hidden layer", Edited("Layer_1", "Layer_1=2000000000"), tooLarge},
        {"hidden layers whose weights would not fit", Edited("Layer_1", "Layer_1=30000\r\nLayer_2=30000"), tooLarge},
        {"more hidden layers than the page allows", Edited("HideLayers", "HideLayers=1000"), ""},
        {"no layers", Edited("CountLayers", "CountLayers=0"), "Range check error"},
        {"a negative count of layers", Edited("CountLayers", "CountLayers=-1"), "Range check error"},
        {"a huge count of layers", Edited("CountLayers", "CountLayers=2000000000"),
         "Слишком много слоёв сети: больше 100000"},
        {"a network layer too large", Edited("Layer_3", "Layer_3=2000000000"), tooLarge},
        {"a negative network layer", Edited("Layer_3", "Layer_3=-1"), "Range check error"},
        {"a weight that is no number", Edited("W_0_0_0", "W_0_0_0=nan"), ""},
        {"an infinite maximum", Edited("MAX_0", "MAX_0=inf"), ""},
        {"a rate beyond the largest double", Edited("TeachSpeed", "TeachSpeed=1e999"), ""},
        {"a section twice", Edited("", "[Main]\r\nState=2\r\n[Network]\r\nCountLayers=-1"), ""},
        {"a key twice", Edited("State", "State=6\r\nState=2"), ""},
        {"a megabyte of control bytes", std::string(1 << 20, '\x01'), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        PutFile(FHostile, c.Text);
        TWizardModel model;
        EXPECT_EQ(ErrorOf([&] { LoadProject(model, FHostile); }), c.Message);
        if (c.Message.empty()) {
            const bool project = c.Text.starts_with("[Main]");
            EXPECT_EQ(model.FState, project ? tsPredict : tsLearnSample);
            if (project) {
                // The first section and key of a name count; a float that is no number reads as absent.
                EXPECT_EQ(model.FNetwork.CountLayers(), 4);
                EXPECT_EQ(model.FSample.FFields[0].Max, 5);
            }
        } else {
            EXPECT_EQ(model.FState, tsLearnSample);
        }
        // The wizard goes on: a sound project loads into the same model.
        LoadProject(model, FGood);
        EXPECT_EQ(model.FState, tsPredict);
        EXPECT_EQ(model.FNetwork.GetLayerSize(1), 4);
    }

    TWizardModel model;
    const std::string folder = FFolder.File("folder.krv");
    std::filesystem::create_directory(folder);
    EXPECT_EQ(ErrorOf([&] { LoadProject(model, folder); }),
              "Не удаётся открыть файл " + folder + ": это папка, а не файл");
    LoadProject(model, FGood);
    EXPECT_EQ(model.FState, tsPredict);
}

} // namespace
