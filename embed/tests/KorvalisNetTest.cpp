// SPDX-License-Identifier: MIT
#include "KorvalisNet.h"

#include "CP1251.h"
#include "Errors.h"
#include "FailedSave.h"
#include "IniFiles.h"
#include "TempFolder.h"
#include "Translation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// The section of the trained network: inputs feed the single output directly
// (two layers), with the weights given, threshold 0 and steepness 1, so that
// the output is Sigmoid(w0 * in0 + w1 * in1 + ...).
std::string Network(int Inputs, const std::string& Weights)
{
    // Weights must consist of whole lines with their line ends, since the threshold line is
    // appended directly. Inputs is the number of input neurons and is independent of the fields a
    // project defines, which lets tests build projects that do not fit their network.
    return "[Network]\r\nTeachSpeed=0.1\r\nMiu=0.9\r\nAlpha=1\r\nEpoch=37\r\nCountLayers=2\r\nLayer_0=" +
        std::to_string(Inputs) + "\r\nLayer_1=1\r\n" + Weights + "WT_0_0=0\r\n";
}

// A project as the wizard writes it: s1 (input, linear 0 ... 10), s2 (input,
// unused by the weights), res (target, none), behind a field of type 2.
const std::string SumProject = "[Main]\r\nState=6\r\n"
                               "[Phase1]\r\nLearnSampleFileName=sum.txt\r\n"
                               "[Phase2]\r\nAvailableFieldsCount=4\r\n"
                               "FieldName_0=res\r\nFieldType_0=1\r\nNormType_0=3\r\n"
                               "FieldName_1=id\r\nFieldType_1=2\r\n"
                               "FieldName_2=s1\r\nFieldType_2=0\r\nNormType_2=0\r\nMAX_2=10\r\nMIN_2=0\r\n"
                               "FieldName_3=s2\r\nFieldType_3=0\r\nNormType_3=2\r\nMID_3=4\r\nDISP_3=2\r\n"
                               "Idexing=1\r\nIND_0=1\r\nIND_1=0\r\n"
                               "[Phase3]\r\nHideLayers=1\r\nLayer_1=7\r\nAlpha=1\r\n"
                               "[Phase4]\r\nUseForTeach=80\r\n" +
    Network(2, "W_0_0_0=1\r\nW_0_1_0=0\r\n");

// The expected outputs are computed here instead of being taken from the engine. Logistic(0) is
// exactly 0.5, which some tests compare without tolerance.
double Logistic(double X)
{
    return 1 / (1 + std::exp(-X));
}

class KorvalisNetwork : public testing::Test {
protected:
    // Project files are in code page 1251, as the wizard writes them.
    std::string Write(const std::string& Name, const std::string& Text)
    {
        std::string path = FFolder.File(Name);
        std::string bytes;
        // The literals are UTF-8 and a character outside the code page would make the conversion
        // fail. EXPECT is used because GoogleTest's ASSERT macros cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(Utf8ToCP1251(Text, bytes));
        PutFile(path, bytes);
        return path;
    }
    TTempFolder FFolder;
};

// The action must raise EKorvalisError with exactly this message. An exception of another type is
// not caught here and fails the test.
void ExpectError(const std::function<void()>& Action, const std::string& Message)
{
    try {
        Action();
        // Reached only if the action returned normally; it records the failure and lets the test
        // go on.
        ADD_FAILURE() << "no error, expected " << Message;
    } catch (const EKorvalisError& e) {
        EXPECT_EQ(e.what(), Message);
    }
}

TEST_F(KorvalisNetwork, LoadsTheNamedFieldsAndTheTrainedNetwork)
{
    TKorvalisNetwork net;
    net.LoadFromFile(Write("sum.krv", SumProject));

    // Four fields are declared, but "id" has type 2, neither input nor target, and is skipped. The
    // inputs keep their order in the file although res stands before them. ASSERT protects the
    // indexing below.
    ASSERT_EQ(net.InputDefs().size(), 2u);
    ASSERT_EQ(net.OutputDefs().size(), 1u);
    const TNetworkInputDef& s1 = net.InputDefs()[0];
    EXPECT_EQ(s1.Name, "s1");
    EXPECT_EQ(s1.NormType, ntLinear);
    EXPECT_EQ(s1.Min, 0);
    EXPECT_EQ(s1.Max, 10);
    const TNetworkInputDef& s2 = net.InputDefs()[1];
    EXPECT_EQ(s2.Name, "s2");
    EXPECT_EQ(s2.NormType, ntAuto);
    EXPECT_EQ(s2.Mid, 4);
    EXPECT_EQ(s2.Disp, 2);
    EXPECT_EQ(net.OutputDefs()[0].Name, "res");
    EXPECT_EQ(net.OutputDefs()[0].NormType, ntNone);
    // The network section wins over the network page's shape.
    EXPECT_EQ(net.CountLayers(), 2);
    // The epoch comes from the [Network] section too, which shows that more than the layers was
    // read from it.
    EXPECT_EQ(net.Epoch, 37);

    EXPECT_EQ(net.GetOutputByName("res"), 0); // nothing computed yet
    net.SetInputByName("S1", 5);              // letter case does not matter
    // s2 is never set and goes in with its initial 0, normalised with mean 4 and deviation 2 to a
    // finite number; its weight of 0 then removes it from the sum.
    net.Compute();
    EXPECT_EQ(net.GetOutputByName("RES"), 0.5); // 2 * 0.5 - 1 = 0 on input neuron 0
    net.SetInputByName("s1", 10);
    net.Compute();
    // 10 is the upper bound, so it normalises to 1 and reaches the neuron as 2 * 1 - 1 = 1. The
    // comparison allows a few units in the last place for the exponential.
    EXPECT_DOUBLE_EQ(net.GetOutputByName("res"), Logistic(1));
}

// Each case builds a project with one input and one output and changes only the two kinds, the
// output's Alpha and the raw value.
TEST_F(KorvalisNetwork, MapsEveryKindOntoTheInputRangeAndBack)
{
    // Input 0 alone reaches the output; res is read back by each kind.
    struct TCase {
        const char* What;
        std::int32_t InputKind;
        double Raw, Input;
        std::int32_t OutputKind;
        const char* OutputAlpha;
        double Output;
    };
    // The answer for an input neuron of 0.5, about 0.622. A raw value that normalises to 0.75
    // gives it, as 2 * 0.75 - 1 = 0.5.
    const double e = Logistic(0.5);
    // The raw values are chosen to normalise to 0.75. Sigmoid with Alpha 3: 3 * ln 3 / 3 = ln 3,
    // and 1 / (1 + 1/3) = 0.75. Automatic with mean 4 and deviation 2: (4 + 2 ln 3 - 4) / 2 = ln
    // 3, which gives the same. For "sigmoid out" the neuron gets 0 and the network answers 0.5,
    // which the inverse maps to 0. "linear out" stretches e over 10 ... 20, to about 16.22.
    const TCase cases[] = {
        {"none in, none out", ntNone, 0.75, 0.5, ntNone, "0", e},
        {"sigmoid in", ntSigmoid, std::log(3.0) / 3, 0.5, ntNone, "0", e},
        {"auto in", ntAuto, 4 + 2 * std::log(3.0), 0.5, ntNone, "0", e},
        {"sigmoid out", ntNone, 0.5, 0, ntSigmoid, "2", 0},
        {"linear out", ntNone, 0.75, 0.5, ntLinear, "0", 10 + 10 * e},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The parameters for the sigmoid and automatic kinds stand in every project; NormType_0
        // decides which of them count.
        const std::string project = "[Phase2]\r\nAvailableFieldsCount=2\r\n"
                                    "FieldName_0=x\r\nNormType_0=" +
            std::to_string(c.InputKind) +
            "\r\nALPHA_0=3\r\nMID_0=4\r\nDISP_0=2\r\n"
            "FieldName_1=y\r\nFieldType_1=1\r\nNormType_1=" +
            std::to_string(c.OutputKind) + "\r\nALPHA_1=" + c.OutputAlpha + "\r\nMIN_1=10\r\nMAX_1=20\r\n" +
            Network(1, "W_0_0_0=1\r\n");
        TKorvalisNetwork net;
        net.LoadFromFile(Write("kinds.krv", project));
        net.SetInputByName("x", c.Raw);
        net.Compute();
        // Doubles near 16 are about 3.6e-15 apart, so for "linear out" this tolerance demands the
        // very same double.
        EXPECT_NEAR(net.GetOutputByName("y"), c.Output, 1e-15);
    }
}

// The definition works without a network: Denormalize takes Value as the network's output. Half is
// the middle of the curve, so ln(0.5 / 0.5) / 2 gives exactly 0.
TEST(NetworkInputDef, SigmoidOutputOfAHalfIsZero)
{
    TNetworkInputDef def;
    def.NormType = ntSigmoid;
    def.Alpha = 2;
    def.Value = 0.5;
    EXPECT_EQ(def.Denormalize(), 0);
    def.NormType = 17; // unknown kinds leave the value as it is
    EXPECT_EQ(def.Normalize(), 0.5);
    EXPECT_EQ(def.Denormalize(), 0.5);
}

TEST_F(KorvalisNetwork, NamesThatAreNotThereOrThereTwiceFail)
{
    TKorvalisNetwork net;
    net.LoadFromFile(Write("sum.krv", SumProject));
    ExpectError([&] { net.SetInputByName("Ш1", 1); }, "Вход с именем Ш1 не существует");
    // Inputs and outputs are searched separately: res exists, but only as an output, and s1 below
    // only as an input.
    ExpectError([&] { net.SetInputByName("res", 1); }, "Вход с именем res не существует");
    ExpectError([&] { net.GetOutputByName("s1"); }, "Выход с именем s1 не существует");

    TNetworkInputDef def;
    def.Name = "S2";
    // "S2" and the loaded "s2" count as the same name. AddInput checks before it appends, so after
    // the failure the definitions and the input layer still have their old size, as the checks
    // below confirm.
    ExpectError([&] { net.AddInput(def); }, "Вход с именем S2 уже существует");
    def.Name = "Res";
    ExpectError([&] { net.AddOutput(def); }, "Выход с именем Res уже существует");
    EXPECT_EQ(net.InputDefs().size(), 2u);
    EXPECT_EQ(net.OutputDefs().size(), 1u);
    EXPECT_EQ(net.GetLayerSize(0), 2);

    // Cyrillic names compare without regard to case as well.
    const std::string twice = "[Phase2]\r\nAvailableFieldsCount=3\r\nFieldName_0=Длина\r\nFieldName_1=Вес\r\n"
                              "FieldName_2=ДЛИНА\r\n" +
        Network(2, "");
    ExpectError([&] { net.LoadFromFile(Write("twice.krv", twice)); }, "Вход с именем ДЛИНА уже существует");
    // The failed load has already replaced the definitions of the first project by the two fields
    // read before the duplicate. The message quotes the name as the third field spells it.
    ASSERT_EQ(net.InputDefs().size(), 2u);
    EXPECT_EQ(net.InputDefs()[1].Name, "Вес");
}

// A host that speaks another language installs a translator; without one the
// messages stay Russian.
TEST_F(KorvalisNetwork, MessagesGoThroughTheHostsTranslator)
{
    TKorvalisNetwork net;
    net.LoadFromFile(Write("sum.krv", SumProject));
    // Prefixing each piece with its context makes visible that the message is made of two
    // separately translated pieces, with the name between them left alone. Text without a
    // translation of its own is returned as it came.
    InstallTranslator([](const char* Context, const char* Text) {
        const std::string text = Text;
        return std::string(Context) + ':' + (text == " не существует" ? " does not exist" : text);
    });
    ExpectError([&] { net.SetInputByName("x", 1); }, "KorvalisNet:Вход с именем xKorvalisNet: does not exist");
    // The translator applies beyond this network object, so it has to be removed or the messages
    // expected by later tests would carry its prefix.
    InstallTranslator(nullptr);
    ExpectError([&] { net.SetInputByName("x", 1); }, "Вход с именем x не существует");
}

TEST_F(KorvalisNetwork, AddingSizesTheOuterLayers)
{
    TKorvalisNetwork net; // 10, 5 and 1 neurons
    TNetworkInputDef def;
    def.Name = "a";
    // The first definition shrinks the input layer from 10 neurons to 1: the layer is sized to the
    // number of definitions, not extended beyond the default neurons. The two outputs likewise
    // turn 1 neuron into 2, while the hidden layer keeps its 5.
    net.AddInput(def);
    def.Name = "b";
    net.AddOutput(def);
    def.Name = "c";
    net.AddOutput(def);
    EXPECT_EQ(net.GetLayerSize(0), 1);
    EXPECT_EQ(net.GetLayerSize(1), 5);
    EXPECT_EQ(net.GetLayerSize(2), 2);
}

TEST_F(KorvalisNetwork, SavingRenumbersAndKeepsTheRestOfTheFile)
{
    // The additional section is one the library knows nothing of, to show that saving leaves it
    // alone.
    const std::string path = Write("sum.krv", SumProject + "[Extra]\r\nKey=kept\r\n");
    TKorvalisNetwork net;
    net.LoadFromFile(path);
    net.SaveToFile(path);

    TIniFile ini(path);
    // The file had res, id, s1 and s2 as fields 0 to 3. The load skipped id, and saving numbers
    // the inputs first, so s1, s2 and res become fields 0 to 2.
    EXPECT_EQ(ini.ReadInteger("Phase2", "AvailableFieldsCount", -1), 3);
    const char* names[] = {"s1", "s2", "res"};
    const int types[] = {ftInput, ftInput, ftTarget};
    for (int n = 0; n < 3; ++n) {
        const std::string i = std::to_string(n);
        EXPECT_EQ(ini.ReadString("Phase2", "FieldName_" + i, ""), names[n]);
        EXPECT_EQ(ini.ReadInteger("Phase2", "FieldType_" + i, -1), types[n]);
    }
    // These values moved with their fields: the maximum of s1 was MAX_2 and the deviation of s2
    // was DISP_3.
    EXPECT_EQ(ini.ReadString("Phase2", "MAX_0", ""), "10");
    EXPECT_EQ(ini.ReadString("Phase2", "DISP_1", ""), "2");
    // Beyond the new count, and outside what the library writes: as before.
    EXPECT_EQ(ini.ReadString("Phase2", "FieldName_3", ""), "s2");
    EXPECT_EQ(ini.ReadString("Phase2", "IND_0", ""), "1");
    EXPECT_EQ(ini.ReadString("Main", "State", ""), "6");
    EXPECT_EQ(ini.ReadString("Phase1", "LearnSampleFileName", ""), "sum.txt");
    EXPECT_EQ(ini.ReadString("Phase4", "UseForTeach", ""), "80");
    EXPECT_EQ(ini.ReadString("Extra", "Key", ""), "kept");
    // It was 1 before. The loaded network has two layers, so CountLayers() - 2 = 0 hidden layers
    // are written.
    EXPECT_EQ(ini.ReadString("Phase3", "HideLayers", ""), "0");
    EXPECT_EQ(ini.ReadString("Phase3", "Alpha", ""), "1");
}

// A save that fails names the file and the reason, and leaves the previous
// file (or what stands in its place) and its folder as they were. The network
// of 2-2000-1 makes a file of more than the small file system of the
// full-disk case takes.
class KorvalisNetworkFailedSave : public testing::TestWithParam<TFailureCase> {};

TEST_P(KorvalisNetworkFailedSave, KeepsThePreviousFileAndNamesTheReason)
{
    TKorvalisNetwork net;
    // The number of layers is set first because AddOutput sizes whichever layer is last at that
    // moment.
    net.SetCountLayers(3);
    // The values follow the order of the members: name, kind, Min, Max, Alpha, Mid, Disp, Value. A
    // member inserted among them would shift the numbers without any message from the compiler
    // where the types still agree.
    net.AddInput(TNetworkInputDef{"x", ntLinear, 0, 10, 0, 0, 0, 0});
    net.AddInput(TNetworkInputDef{"y", ntLinear, 0, 10, 0, 0, 0, 0});
    net.AddOutput(TNetworkInputDef{"z", ntLinear, 0, 100, 0, 0, 0, 0});
    // This gives 2 * 2000 + 2000 * 1 = 6000 weights, which make the file large enough for the
    // full-disk case.
    net.SetLayerSize(1, 2000);
    // The action to run in the middle of a save is left unused, because SaveToFile offers no point
    // at which to call it.
    ExpectFailedSave(GetParam(), [&](const std::string& Path, const std::function<void()>&) { net.SaveToFile(Path); });
}

// The library opens the file and writes it in one call: nothing can happen in between.
INSTANTIATE_TEST_SUITE_P(Causes, KorvalisNetworkFailedSave, testing::ValuesIn(SaveFailureCases(false)), CaseName);

TEST_F(KorvalisNetwork, RoundTripKeepsDefinitionsAndNetwork)
{
    TKorvalisNetwork net;
    net.SetCountLayers(4);
    // The outer layers start empty and are sized by AddInput and AddOutput below; with the three
    // definitions the shape becomes 2-3-2-1.
    net.SetLayerSize(0, 0);
    net.SetLayerSize(1, 3);
    net.SetLayerSize(2, 2);
    net.SetLayerSize(3, 0);
    net.Alpha = 0.7;
    const char* names[] = {"Длина", "x", "ёж"};
    for (int k = 0; k < 3; ++k) {
        TNetworkInputDef def;
        def.Name = names[k];
        // The kinds 0, 1 and 2 are linear, sigmoid and automatic, so each definition travels with
        // a different one.
        def.NormType = k;
        // Thirds and the root of 2 have no finite decimal form, so digits lost in the file's text
        // would show; 1e-7 does the same for small numbers.
        def.Min = -1.0 / 3 - k;
        def.Max = 2.0 / 3 + k;
        def.Alpha = 0.1 * (k + 1);
        def.Mid = std::sqrt(2.0) * k;
        def.Disp = 1e-7 + k;
        if (k < 2)
            net.AddInput(def);
        else
            net.AddOutput(def);
    }
    const std::string path = FFolder.File("trip.krv");
    net.SaveToFile(path);

    TKorvalisNetwork back;
    back.LoadFromFile(path);
    ASSERT_EQ(back.InputDefs().size(), 2u);
    ASSERT_EQ(back.OutputDefs().size(), 1u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The first two definitions are the inputs, the third is the only output.
        const TNetworkInputDef& a = k < 2 ? net.InputDefs()[k] : net.OutputDefs()[0];
        const TNetworkInputDef& b = k < 2 ? back.InputDefs()[k] : back.OutputDefs()[0];
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.NormType, a.NormType);
        // The tolerance is relative, so 1e-7 must keep as many digits as the larger values. Where
        // the value is 0, as Mid of the first definition, the tolerance is 0 as well and the value
        // must come back exactly.
        for (auto member : {&TNetworkInputDef::Min, &TNetworkInputDef::Max, &TNetworkInputDef::Alpha,
                            &TNetworkInputDef::Mid, &TNetworkInputDef::Disp})
            EXPECT_NEAR(b.*member, a.*member, std::abs(a.*member) * 1e-14);
    }
    // ASSERT, because the loops below ask both networks for weights by the layer sizes of the
    // saved one.
    ASSERT_EQ(back.CountLayers(), 4);
    EXPECT_EQ(back.GetLayerSize(1), 3);
    EXPECT_EQ(back.GetLayerSize(2), 2);
    EXPECT_NEAR(back.Alpha, 0.7, 1e-15);
    // Four layers have three sets of weights between them: 2 * 3 + 3 * 2 + 2 * 1 = 14 weights are
    // compared.
    for (int l = 0; l < 3; ++l)
        for (int i = 0; i < net.GetLayerSize(l); ++i)
            for (int j = 0; j < net.GetLayerSize(l + 1); ++j)
                EXPECT_NEAR(back.GetW(l, i, j), net.GetW(l, i, j), 1e-14);
}

TEST_F(KorvalisNetwork, AProjectWithoutATrainedNetworkLeavesNoLayers)
{
    // There is no [Network] section. The definitions are read first, and the load fails only when
    // it comes to the trained network.
    const std::string untrained = "[Phase2]\r\nAvailableFieldsCount=2\r\nFieldName_0=s1\r\nNormType_0=3\r\n"
                                  "FieldName_1=res\r\nFieldType_1=1\r\n";
    TKorvalisNetwork net;
    ExpectError([&] { net.LoadFromFile(Write("untrained.krv", untrained)); }, MsgRangeError);
    EXPECT_EQ(net.CountLayers(), 0);
    ASSERT_EQ(net.InputDefs().size(), 1u); // the definitions stay loaded
    EXPECT_EQ(net.GetOutputByName("res"), 0);
    // The input is still normalised, but without layers there is nothing to hand it to, so Compute
    // fails too.
    ExpectError([&] { net.Compute(); }, "Сеть не сконфигурирована");
    // A good project still loads into the network the failed load left behind.
    net.LoadFromFile(Write("sum.krv", SumProject));
    // The same file loaded into a new object serves as the reference: a network that had a failed
    // load behind it must have the same layers and give the same answer.
    TKorvalisNetwork loadedFresh;
    loadedFresh.LoadFromFile(FFolder.File("sum.krv"));
    EXPECT_EQ(net.CountLayers(), loadedFresh.CountLayers());
    for (const char* name : {"s1", "s2"}) {
        net.SetInputByName(name, 3);
        loadedFresh.SetInputByName(name, 3);
    }
    net.Compute();
    loadedFresh.Compute();
    EXPECT_EQ(net.GetOutputByName("res"), loadedFresh.GetOutputByName("res"));

    TKorvalisNetwork fresh;
    // A file that does not exist reads as one without keys: the field count falls back to 0, so
    // there are no definitions, and the missing trained network raises the same error as above.
    ExpectError([&] { fresh.LoadFromFile(FFolder.File("missing.krv")); }, MsgRangeError);
    EXPECT_TRUE(fresh.InputDefs().empty());
    ExpectError([&] { fresh.SetInputByName("s1", 1); }, "Вход с именем s1 не существует");
}

TEST_F(KorvalisNetwork, ProjectsThatDoNotFitTheirNetworkFail)
{
    struct TCase {
        const char* What;
        std::string Project;
        // True if LoadFromFile must raise the message; false if the project loads and the mismatch
        // shows only in Compute.
        bool AtLoad;
        const char* Message;
    };
    // Two inputs and one output without a network; the cases append the sections that do not fit.
    const std::string twoInputs = "[Phase2]\r\nAvailableFieldsCount=3\r\nFieldName_0=a\r\nNormType_0=3\r\n"
                                  "FieldName_1=b\r\nNormType_1=3\r\n"
                                  "FieldName_2=r\r\nFieldType_2=1\r\n";
    // The first two cases have more definitions than the trained network has neurons, which shows
    // when the second one is handed over. The shape in [Phase3] is built before the trained
    // network is read, so a bad one fails although a good [Network] follows. HideLayers=-4 asks
    // for -2 layers; 2147483647 plus the two outer layers is summed in 64 bits and clamped, so it
    // is refused as too many instead of wrapping round. In the last case absent fields share one
    // default name, so field 1 collides with field 0 and the loop ends there.
    const TCase cases[] = {
        {"more inputs than input neurons", twoInputs + Network(1, "W_0_0_0=1\r\n"), false, "Неверный номер входа"},
        {"more outputs than output neurons",
         "[Phase2]\r\nAvailableFieldsCount=2\r\nFieldName_0=a\r\nFieldType_0=1\r\nFieldName_1=b\r\nFieldType_1=1\r\n" +
             Network(0, ""),
         false, "Неверный номер выхода"},
        {"a negative hidden layer on the network page", twoInputs + "[Phase3]\r\nLayer_1=-3\r\n" + Network(2, ""), true,
         MsgRangeError},
        {"a negative hidden-layer count", twoInputs + "[Phase3]\r\nHideLayers=-4\r\n" + Network(2, ""), true,
         MsgRangeError},
        {"a hidden-layer count beyond any network",
         twoInputs + "[Phase3]\r\nHideLayers=2147483647\r\n" + Network(2, ""), true,
         "Слишком много слоёв сети: больше 100000"},
        {"a hidden layer too large to hold", twoInputs + "[Phase3]\r\nLayer_1=2147483647\r\n" + Network(2, ""), true,
         "Сеть слишком велика: больше 50000000 нейронов, весов и порогов"},
        {"a trained network of too many layers", twoInputs + "[Network]\r\nCountLayers=1000000000\r\n", true,
         "Слишком много слоёв сети: больше 100000"},
        // 10^10 weights would take 80 GB: refused before any is allocated.
        {"a trained network too large to hold",
         twoInputs + "[Network]\r\nCountLayers=3\r\nLayer_0=2\r\nLayer_1=100000\r\nLayer_2=100000\r\n", true,
         "Сеть слишком велика: больше 50000000 нейронов, весов и порогов"},
        {"a negative layer of the trained network",
         twoInputs + "[Network]\r\nCountLayers=3\r\nLayer_0=2\r\nLayer_1=-1\r\nLayer_2=1\r\n", true, MsgRangeError},
        {"more fields than the file holds", "[Phase2]\r\nAvailableFieldsCount=2147483647\r\n" + Network(2, ""), true,
         "Вход с именем  уже существует"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // A new network for each case, so that no case starts from what a failed load left.
        TKorvalisNetwork net;
        const std::string path = Write("unfit.krv", c.Project);
        if (c.AtLoad) {
            ExpectError([&] { net.LoadFromFile(path); }, c.Message);
        } else {
            net.LoadFromFile(path);
            ExpectError([&] { net.Compute(); }, c.Message);
        }
    }
}

// A float that is no finite double (a NaN, an infinity, a value beyond the
// largest double) is unreadable and loads as 0, wherever it stands.
TEST_F(KorvalisNetwork, FloatsThatAreNotFiniteLoadAsZero)
{
    // 1.8E308 lies just above the largest double, about 1.797E308; the others are spellings of
    // infinity and NaN or have exponents far out of range.
    for (const char* text : {"nan", "NaN", "inf", "-INF", "Infinity", "1e999", "-1E400", "1.8E308"}) {
        SCOPED_TRACE(text);
        const std::string t = text;
        // The same text stands as the maximum of a field and as a weight, because the definitions
        // and the trained network are read by different code.
        const std::string project = "[Phase2]\r\nAvailableFieldsCount=2\r\nFieldName_0=x\r\nNormType_0=0\r\n"
                                    "MIN_0=0\r\nMAX_0=" +
            t + "\r\nFieldName_1=y\r\nFieldType_1=1\r\nNormType_1=3\r\n" + Network(1, "W_0_0_0=" + t + "\r\n");
        TKorvalisNetwork net;
        net.LoadFromFile(Write("float.krv", project));
        EXPECT_EQ(net.InputDefs()[0].Max, 0);
        EXPECT_EQ(net.GetW(0, 0, 0), 0);
        // The value must equal the lower bound for this message: any other would divide a nonzero
        // number by zero, which raises a different one.
        net.SetInputByName("x", 0);
        // The linear normalisation over 0 ... 0 divides zero by zero.
        ExpectError([&] { net.Compute(); }, "Invalid floating point operation");
    }
}

TEST_F(KorvalisNetwork, DegenerateParametersRaiseTheArithmeticMessages)
{
    // x feeds the output with weight W; y is read back by its own kind.
    struct TCase {
        const char* What;
        // X and Y are the complete normalisation lines of the two fields; Weight is the text of
        // the only weight.
        std::string X, Y, Weight;
        double Raw;
        const char* Message;
    };
    // A raw 5 over the range 3 ... 3 is 2 / 0, a raw 3 is 0 / 0, and the two have different
    // messages. A sigmoid input of -1000 needs e^1000, which no double holds. In the output cases
    // a raw 1 stays 1 on the neuron, and a weight of 1000 or -1000 drives the answer to exactly 1
    // or 0, the ends of the curve, where its inverse has no finite value.
    const TCase cases[] = {
        {"linear input of zero range", "NormType_0=0\r\nMIN_0=3\r\nMAX_0=3\r\n", "NormType_1=3\r\n", "1", 5,
         MsgFloatDivByZero},
        {"linear input of zero range, on its bound", "NormType_0=0\r\nMIN_0=3\r\nMAX_0=3\r\n", "NormType_1=3\r\n", "1",
         3, MsgInvalidFloatOp},
        {"automatic input of zero deviation", "NormType_0=2\r\nMID_0=1\r\nDISP_0=0\r\n", "NormType_1=3\r\n", "1", 2,
         MsgFloatDivByZero},
        {"sigmoid input beyond the exponential", "NormType_0=1\r\nALPHA_0=1\r\n", "NormType_1=3\r\n", "1", -1000,
         MsgFloatOverflow},
        {"sigmoid output of exactly 1", "NormType_0=3\r\n", "NormType_1=1\r\nALPHA_1=1\r\n", "1000", 1,
         MsgInvalidFloatOp},
        {"sigmoid output of exactly 0", "NormType_0=3\r\n", "NormType_1=1\r\nALPHA_1=1\r\n", "-1000", 1,
         MsgFloatDivByZero},
        {"automatic output of exactly 1", "NormType_0=3\r\n", "NormType_1=2\r\nDISP_1=1\r\n", "1000", 1,
         MsgInvalidFloatOp},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string project = "[Phase2]\r\nAvailableFieldsCount=2\r\nFieldName_0=x\r\n" + c.X +
            "FieldName_1=y\r\nFieldType_1=1\r\n" + c.Y + Network(1, "W_0_0_0=" + c.Weight + "\r\n");
        TKorvalisNetwork net;
        net.LoadFromFile(Write("degenerate.krv", project));
        net.SetInputByName("x", c.Raw);
        ExpectError([&] { net.Compute(); }, c.Message);
        // Compute stores an output only after its denormalisation has returned, and a failing
        // input stops it before the network runs, so y keeps its initial 0 either way.
        EXPECT_EQ(net.GetOutputByName("y"), 0);
    }
}

} // namespace
