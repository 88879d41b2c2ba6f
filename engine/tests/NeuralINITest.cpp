// SPDX-License-Identifier: MIT
#include "NeuralINI.h"
#include "Errors.h"
#include "IniFiles.h"
#include "Random.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The "key=value" lines of one section of a file, in file order.
std::vector<std::string> SectionLines(const std::string& path, const std::string& section)
{
    // The section name must match in exact letter case. Lines before the first header are dropped,
    // and if the same header occurs twice the lines of both parts are joined.
    const std::string text = GetFile(path);
    std::vector<std::string> lines;
    bool inside = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline still counts: end becomes the text's size, and start then
        // passes it, which ends the loop.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        start = end + 1;
        // A header both closes the section before it and decides whether the next one is wanted,
        // so the header itself is not collected.
        if (line.starts_with('['))
            inside = line == "[" + section + "]";
        else if (inside && !line.empty())
            lines.push_back(line);
    }
    return lines;
}

// The store is opened on the path first, so sections already in the file survive the save.
// UpdateFile has to come last, as it writes out what SaveToIni put into the store.
void Save(const TNeuralNetworkINI& net, const std::string& path)
{
    TIniFile ini(path);
    net.SaveToIni(ini, "Network");
    ini.UpdateFile();
}

void Load(TNeuralNetworkINI& net, const std::string& path)
{
    TIniFile ini(path);
    net.LoadFromIni(ini, "Network");
}

// The network as a file of its own gives it back.
TNeuralNetworkINI SavedAndLoaded(const TNeuralNetworkINI& net)
{
    // The folder must outlive both calls, because Load still needs the file that Save wrote into
    // it.
    TTempFolder folder;
    const std::string path = folder.File("trip.krv");
    Save(net, path);
    TNeuralNetworkINI loaded;
    Load(loaded, path);
    return loaded;
}

// Equal but for the rounding of the digits the file keeps.
void ExpectClose(double actual, double expected)
{
    // Rounding to 15 significant digits moves a value by at most 5e-15 of itself, so a relative
    // tolerance of 1e-14 covers it. For an expected 0 the tolerance is 0 too and the match must be
    // exact.
    EXPECT_NEAR(actual, expected, 1e-14 * std::abs(expected));
}

TEST(NeuralNetworkINI, NewNetworkWritesTheDefaults)
{
    TTempFolder folder;
    const std::string path = folder.File("new.krv");
    Save(TNeuralNetworkINI(), path);
    const std::vector<std::string> lines = SectionLines(path, "Network");
    const std::vector<std::string> head{"TeachSpeed=0.1", "Miu=0.9",    "Alpha=0.5", "Epoch=0",
                                        "CountLayers=3",  "Layer_0=10", "Layer_1=5", "Layer_2=1"};
    // The default shape 10-5-1 has 10 * 5 + 5 * 1 = 55 weights and 5 + 1 = 6 thresholds. This has
    // to be an ASSERT, since the code below indexes into the lines.
    ASSERT_EQ(lines.size(), head.size() + 55 + 6);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), head);
    for (std::size_t k = 8; k < lines.size(); ++k)
        EXPECT_TRUE(lines[k].starts_with(k < 8 + 55 ? "W_" : "WT_")) << lines[k];
    // The last index runs fastest: the key after W_0_0_0 is W_0_0_1, the weight from the same
    // source neuron to the next target neuron.
    EXPECT_TRUE(lines[8].starts_with("W_0_0_0="));
    EXPECT_TRUE(lines[9].starts_with("W_0_0_1="));
    EXPECT_TRUE(lines.back().starts_with("WT_1_0="));
}

TEST(NeuralNetworkINI, SmallerNetworkReplacesTheWholeSection)
{
    TTempFolder folder;
    const std::string path = folder.File("shrink.krv");
    PutFile(path, "[Main]\r\nName=kept\r\n");
    TNeuralNetworkINI net;
    Save(net, path);
    // The 10-5-1 network saved above shrinks to 2-2-1, which has 2 * 2 + 2 * 1 = 6 weights and 2 +
    // 1 = 3 thresholds. A key left over from the larger shape, such as W_0_9_4, would show up in
    // the list of keys.
    net.SetCountLayers(3);
    net.SetLayerSize(0, 2);
    net.SetLayerSize(1, 2);
    net.SetLayerSize(2, 1);
    Save(net, path);

    std::vector<std::string> keys;
    for (const std::string& line : SectionLines(path, "Network"))
        keys.push_back(line.substr(0, line.find('=')));
    EXPECT_EQ(keys,
              (std::vector<std::string>{"TeachSpeed", "Miu", "Alpha", "Epoch", "CountLayers", "Layer_0", "Layer_1",
                                        "Layer_2", "W_0_0_0", "W_0_0_1", "W_0_1_0", "W_0_1_1", "W_1_0_0", "W_1_1_0",
                                        "WT_0_0", "WT_0_1", "WT_1_0"}));
    EXPECT_EQ(SectionLines(path, "Main"), std::vector<std::string>{"Name=kept"});
}

TEST(NeuralNetworkINI, RoundTripKeepsEverythingButTheMomentumMemory)
{
    // A fixed seed makes the weights below the same on each run, so a failure can be repeated.
    SetRandSeed(17);
    TNeuralNetworkINI saved;
    saved.SetCountLayers(4);
    const int sizes[] = {3, 7, 4, 2};
    for (int l = 0; l < 4; ++l)
        saved.SetLayerSize(l, sizes[l]);
    for (int l = 0; l < 3; ++l)
        for (int j = 0; j < sizes[l + 1]; ++j) {
            // Random(9) gives 0 to 8, so the factor runs from 1e-4 to 1e4 and the weights cover
            // many magnitudes of both signs.
            for (int i = 0; i < sizes[l]; ++i)
                saved.SetW(l, i, j, (RandomReal() - 0.5) * std::pow(10.0, Random(9) - 4));
            saved.SetWT(l, j, RandomReal() * 3 - 1);
        }
    saved.SetTeachSpeed(1.0 / 3);
    // The literal has more digits than a double holds, so the comparison is with the stored
    // double, not with these digits.
    saved.Miu = 0.123456789012345678;
    saved.Alpha = 2.0 / 7;
    saved.Epoch = 37;
    // A step leaves non-zero changes behind, which are not stored.
    saved.Propagate();
    const double target[] = {0.2, 0.8};
    saved.BackPropagate(target);

    TNeuralNetworkINI loaded = SavedAndLoaded(saved);
    EXPECT_EQ(loaded.Epoch, 37);
    ExpectClose(loaded.TeachSpeed(), saved.TeachSpeed());
    ExpectClose(loaded.Miu, saved.Miu);
    ExpectClose(loaded.Alpha, saved.Alpha);
    ASSERT_EQ(loaded.CountLayers(), 4);
    for (int l = 0; l < 4; ++l)
        EXPECT_EQ(loaded.GetLayerSize(l), sizes[l]);
    for (int l = 0; l < 3; ++l)
        for (int j = 0; j < sizes[l + 1]; ++j) {
            for (int i = 0; i < sizes[l]; ++i)
                ExpectClose(loaded.GetW(l, i, j), saved.GetW(l, i, j));
            ExpectClose(loaded.GetWT(l, j), saved.GetWT(l, j));
        }

    // Changes are 0 after a load: without a learning rate nothing moves.
    const double w = loaded.GetW(1, 6, 3), t = loaded.GetWT(0, 2);
    loaded.SetTeachSpeed(0);
    loaded.Propagate();
    loaded.BackPropagate(target);
    // Momentum adds Miu times the previous change, so a remembered change would show here even at
    // rate 0. Weight 6, 3 is the last one of block 1, which joins 7 neurons to 4.
    EXPECT_EQ(loaded.GetW(1, 6, 3), w);
    EXPECT_EQ(loaded.GetWT(0, 2), t);
}

// The largest doubles are written so that they read back: a rate of the
// largest double loads as nearly that, not as the default 0.
TEST(NeuralNetworkINI, ExtremeValuesComeBack)
{
    const double largest = std::numeric_limits<double>::max();
    TNeuralNetworkINI saved;
    saved.SetTeachSpeed(largest);
    saved.Miu = -largest;
    saved.Alpha = std::numeric_limits<double>::denorm_min();
    saved.SetW(0, 0, 0, largest);
    // Source 9 and target 4 are the last weight of block 0 in the default 10-5-1 shape, so both
    // ends of the block carry an extreme value.
    saved.SetW(0, 9, 4, -largest);
    saved.SetWT(1, 0, std::nextafter(largest, 0.0));

    const TNeuralNetworkINI loaded = SavedAndLoaded(saved);
    ExpectClose(loaded.TeachSpeed(), largest);
    ExpectClose(loaded.Miu, -largest);
    // The smallest positive double is compared exactly: a relative tolerance of 1e-14 would itself
    // underflow to 0 here.
    EXPECT_EQ(loaded.Alpha, std::numeric_limits<double>::denorm_min());
    ExpectClose(loaded.GetW(0, 0, 0), largest);
    ExpectClose(loaded.GetW(0, 9, 4), -largest);
    // The stored value is the neighbour just below the largest double. They differ by about 1e-16
    // of their size, far inside the tolerance, so it can be compared with largest.
    ExpectClose(loaded.GetWT(1, 0), largest);
}

// A section of a few bytes may name the largest number of layers; it loads
// as that many empty layers (the load is linear in the number of layers, so
// this takes milliseconds).
TEST(NeuralNetworkINI, ManyEmptyLayersLoad)
{
    TTempFolder folder;
    const std::string path = folder.File("layers.krv");
    // Layers count from 0, so with 100000 layers the key Layer_99999 sizes the last one. The other
    // layers have no key and load with size 0.
    PutFile(path, "[Network]\r\nCountLayers=" + std::to_string(MaxCountLayers) + "\r\nLayer_99999=2\r\n");
    TNeuralNetworkINI net;
    Load(net, path);
    ASSERT_EQ(net.CountLayers(), MaxCountLayers);
    EXPECT_EQ(net.GetLayerSize(0), 0);
    EXPECT_EQ(net.GetLayerSize(MaxCountLayers - 2), 0);
    EXPECT_EQ(net.GetLayerSize(MaxCountLayers - 1), 2);
    // The output neurons see only their thresholds, which the section leaves 0.
    net.Propagate();
    // With no neurons in the layer before and a threshold of 0, the sum is 0, and the sigmoid of 0
    // is 0.5 whatever the steepness.
    EXPECT_EQ(net.GetOutput(1), 0.5);
}

// Initial weights are at least 0.01, so a 0 after the load can come only from the missing key and
// not from the values a new network starts with.
TEST(NeuralNetworkINI, MissingWeightLoadsAsZero)
{
    TTempFolder folder;
    const std::string path = folder.File("missing.krv");
    Save(TNeuralNetworkINI(), path);
    std::string text = GetFile(path);
    const std::size_t at = text.find("W_0_0_0=");
    ASSERT_NE(at, std::string::npos);
    // The count runs up to and including the newline, so the whole line goes and no empty line
    // stays behind.
    text.erase(at, text.find('\n', at) + 1 - at);
    PutFile(path, text);

    TNeuralNetworkINI net;
    Load(net, path);
    EXPECT_EQ(net.GetW(0, 0, 0), 0.0);
    // The following key must still reach its own weight, which shows that values are matched by
    // name and not by position.
    EXPECT_NE(net.GetW(0, 0, 1), 0.0);
}

// Hand-edited keys read as a lookup of each weight's key would read them:
// names in any letter case and with blanks around them, the first of a name,
// quotes taken off; other spellings of an index and indices beyond the shape
// name no weight, and what is missing or unreadable gives 0.
TEST(NeuralNetworkINI, HandEditedWeightKeys)
{
    TTempFolder folder;
    const std::string path = folder.File("edited.krv");
    PutFile(path,
            "[Network]\r\nCountLayers=3\r\nLayer_0=2\r\nLayer_1=2\r\nLayer_2=1\r\n"
            "w_0_0_0=1.5\r\nW_0_0_0=9\r\n W_0_1_1 = 2 \r\nW_0_01_0=7\r\nW_0_2_0=7\r\nW_0_0_1x=7\r\n"
            "W_2_0_0=7\r\nW_1_1_0=\"-4\"\r\nW_1_0_0=abc\r\nwT_0_1=-3\r\nWT_0_0=\r\nWT_1_1=7\r\nWT_1_0=0.25\r\n"
            "[Network]\r\nW_0_1_0=7\r\n");
    TNeuralNetworkINI net;
    Load(net, path);
    // The lower-case w_0_0_0=1.5 comes first and wins over the later W_0_0_0=9.
    EXPECT_EQ(net.GetW(0, 0, 0), 1.5);
    // W_0_0_1x is not the key W_0_0_1, so its 7 is ignored.
    EXPECT_EQ(net.GetW(0, 0, 1), 0.0);
    // Two candidates must both fail: W_0_01_0 spells the index differently, and the exact key
    // W_0_1_0 stands under a second [Network] header, which is not read.
    EXPECT_EQ(net.GetW(0, 1, 0), 0.0);
    EXPECT_EQ(net.GetW(0, 1, 1), 2.0);
    // The text abc is no number and gives 0, just as the empty value of WT_0_0 does below.
    EXPECT_EQ(net.GetW(1, 0, 0), 0.0);
    EXPECT_EQ(net.GetW(1, 1, 0), -4.0);
    EXPECT_EQ(net.GetWT(0, 0), 0.0);
    EXPECT_EQ(net.GetWT(0, 1), -3.0);
    EXPECT_EQ(net.GetWT(1, 0), 0.25);
}

TEST(NeuralNetworkINI, FailedLoads)
{
    const std::string tooBig = "Сеть слишком велика: больше 50000000 нейронов, весов и порогов";
    struct TCase {
        const char* Name;
        const char* File;
        std::string Message;
        int CountLayers; // afterwards
    };
    // A missing CountLayers reads as 0 and fails like a written 0, leaving no layers. A negative
    // size is met after the count was applied, so two layers remain. The oversized shapes are
    // refused as a whole and keep the default three layers; in "huge blocks" each layer is modest,
    // but 40000 * 40000 makes 1600000000 weights.
    const TCase cases[] = {
        {"no section", "[Main]\r\nTeachSpeed=0.3\r\n", "Range check error", 0},
        {"no CountLayers", "[Network]\r\nTeachSpeed=0.3\r\nMiu=0.2\r\nAlpha=1\r\n", "Range check error", 0},
        {"no layers", "[Network]\r\nTeachSpeed=0.3\r\nMiu=0.2\r\nAlpha=1\r\nCountLayers=0\r\n", "Range check error", 0},
        {"negative size", "[Network]\r\nTeachSpeed=0.3\r\nCountLayers=2\r\nLayer_0=2\r\nLayer_1=-1\r\n",
         "Range check error", 2},
        {"huge size", "[Network]\r\nCountLayers=3\r\nLayer_0=2\r\nLayer_1=2000000000\r\nLayer_2=1\r\n", tooBig, 3},
        {"huge blocks", "[Network]\r\nCountLayers=3\r\nLayer_0=40000\r\nLayer_1=40000\r\nLayer_2=1\r\n", tooBig, 3},
        {"huge count", "[Network]\r\nCountLayers=2000000000\r\n", "Слишком много слоёв сети: больше 100000", 3},
    };
    TTempFolder folder;
    for (const TCase& c : cases) {
        const std::string path = folder.File("failed.krv");
        PutFile(path, c.File);
        // A new network for each case keeps the state left by one failed load out of the next.
        TNeuralNetworkINI net;
        std::string message;
        try {
            Load(net, path);
        } catch (const EKorvalisError& e) {
            message = e.what();
        }
        // If nothing is raised the message stays empty and the comparison fails, so a load that
        // wrongly succeeds is noticed.
        EXPECT_EQ(message, c.Message) << c.Name;
        EXPECT_EQ(net.CountLayers(), c.CountLayers) << c.Name;
        if (c.Message != "Range check error") { // refused before anything was resized
            EXPECT_EQ(net.GetLayerSize(0), 10) << c.Name;
        }
        // The rate is taken from the file before the shape is checked, so it changes even when the
        // load fails: to 0.3 where the [Network] section gives it, and otherwise to 0. In the
        // first case the key stands under [Main] and does not count.
        const bool hasSpeed = std::string(c.File).find("[Network]\r\nTeachSpeed") != std::string::npos;
        EXPECT_EQ(net.TeachSpeed(), hasSpeed ? 0.3 : 0.0) << c.Name;
    }
}

} // namespace
