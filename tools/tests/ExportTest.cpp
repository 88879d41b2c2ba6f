// SPDX-License-Identifier: GPL-3.0-or-later
#include "Export.h"

#include "Errors.h"
#include "KorvalisNet.h"
#include "Random.h"
#include "SumProject.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// Checks that the C header exported from a network gives the same answers and the same faults as
// the library. A test builds a network with Def and Shape, or takes a project file, and saves it
// if needed. ExpectSameAsTheLibrary then exports it with the built tool, compiles a driver against
// the header, feeds it binary records and compares each answer with the library's own. Scale sets
// the tolerance and ErrorCode turns the library's exceptions into the codes the driver writes. The
// remaining tests cover where the header is written, projects that cannot be exported and the
// names made from file names.
TNetworkInputDef Def(const char* Name, std::int32_t Kind, double Min, double Max, double Alpha, double Mid, double Disp)
{
    TNetworkInputDef def;
    def.Name = Name;
    def.NormType = Kind;
    def.Min = Min;
    def.Max = Max;
    def.Alpha = Alpha;
    def.Mid = Mid;
    def.Disp = Disp;
    return def;
}

// Inputs, hidden layers and outputs; weights and thresholds drawn from
// -Spread ... Spread.
void Shape(TKorvalisNetwork& Net, const std::vector<TNetworkInputDef>& Inputs, std::vector<std::int32_t> Hidden,
           const std::vector<TNetworkInputDef>& Outputs, std::int32_t InputNeurons, double Spread)
{
    // The two extra layers are the input and the output layer, so an empty Hidden gives a network
    // whose inputs feed the outputs directly.
    Net.SetCountLayers(static_cast<std::int32_t>(Hidden.size()) + 2);
    Net.SetLayerSize(0, 0);
    for (std::size_t k = 0; k < Hidden.size(); ++k)
        Net.SetLayerSize(static_cast<std::int32_t>(k) + 1, Hidden[k]);
    // The output layer starts empty and is given no size later, so its neurons come from the
    // AddOutput calls.
    Net.SetLayerSize(Net.CountLayers() - 1, 0);
    for (const TNetworkInputDef& def : Inputs)
        Net.AddInput(def);
    for (const TNetworkInputDef& def : Outputs)
        Net.AddOutput(def);
    // The input layer may have more neurons than there are input fields. The weights are drawn
    // after this, when the sizes of all the layers are final.
    Net.SetLayerSize(0, InputNeurons);
    for (std::int32_t l = 0; l + 1 < Net.CountLayers(); ++l)
        for (std::int32_t j = 0; j < Net.GetLayerSize(l + 1); ++j) {
            // Index l names the layer on the near side of the connection: the threshold belongs to
            // neuron j of layer l + 1, and the weight leads to it from neuron i of layer l. A
            // Spread of 0 makes them all zero, for a test that sets its own.
            Net.SetWT(l, j, (2 * RandomReal() - 1) * Spread);
            for (std::int32_t i = 0; i < Net.GetLayerSize(l); ++i)
                Net.SetW(l, i, j, (2 * RandomReal() - 1) * Spread);
        }
}

// A value of the field's own scale, now and then well outside it.
double RawValue(const TNetworkInputDef& Def)
{
    // With RandomReal between 0 and 1, u runs from -0.2 to 1.2. A linear field of -5 ... 15 then
    // gets values from -9 to 19, and a sigmoid one with Alpha 0.3 gets -14 to 14.
    const double u = 1.4 * RandomReal() - 0.2;
    switch (Def.NormType) {
    case ntLinear:
        return Def.Min + (Def.Max - Def.Min) * u;
    case ntSigmoid:
        return (6 * u - 3) / Def.Alpha;
    case ntAuto:
        return Def.Mid + (6 * u - 3) * Def.Disp;
    default:
        return u;
    }
}

// The scale on which an output's error is measured near zero.
double Scale(const TNetworkInputDef& Def)
{
    switch (Def.NormType) {
    case ntLinear:
        return std::abs(Def.Max - Def.Min);
    case ntSigmoid:
        return 1 / std::abs(Def.Alpha);
    case ntAuto:
        return std::abs(Def.Disp);
    default:
        return 1;
    }
}

int ErrorCode(const std::string& Message)
{
    // The library tells its faults apart by message text, while the exported function returns a
    // number. An unknown message fails the test at once, and the -1 then matches none of the three
    // codes.
    if (Message == MsgInvalidFloatOp)
        return 1;
    if (Message == MsgFloatDivByZero)
        return 2;
    if (Message == MsgFloatOverflow)
        return 3;
    ADD_FAILURE() << "not a floating-point message: " << Message;
    return -1;
}

// Runs Command in the shell of a Russian user.
int Shell(const std::string& Command)
{
    const int status = std::system(("KORVALIS_LANG=ru " + Command).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const std::string& Text)
{
    // Keeps a path with spaces, such as my net 2.krv, one word for the shell. Text must hold no
    // single quote of its own.
    return "'" + Text + "'";
}

// Holds the comparison shared by the tests and a temporary folder for the project, header,
// programs and data of one test.
class Export : public testing::Test {
protected:
    // Exports the project with the tool, builds the driver on the header
    // with the system's C compiler (and again as C++), runs both on Records
    // and compares every answer with the library's.
    void ExpectSameAsTheLibrary(const std::string& Project, const std::vector<std::vector<double>>& Records)
    {
        // A fixed file name and --name net let the same driver sources compile against any
        // project.
        const std::string header = FFolder.File("network.h");
        ASSERT_EQ(
            Shell(Quoted(KORVALIS_EXECUTABLE) + " export " + Quoted(Project) + " --name net -o " + Quoted(header)), 0);
        const std::string sources = Quoted(std::string(KORVALIS_EXPORT_DRIVER) + "/driver.c") + " " +
            Quoted(std::string(KORVALIS_EXPORT_DRIVER) + "/second.c") + " -I" + Quoted(FFolder.Path().string());
        const std::string c = FFolder.File("driver-c"), cxx = FFolder.File("driver-cxx");
        // With -Werror a mere warning in the generated header fails the test. An ASSERT that fails
        // leaves this helper but not the test that called it.
        ASSERT_EQ(Shell(Quoted(KORVALIS_C_COMPILER) + " -std=c99 -pedantic -Wall -Wextra -Werror -O2 " + sources +
                        " -lm -o " + Quoted(c)),
                  0);
        // The sources end in .c, so -x c++ stands before them to have them read as C++.
        ASSERT_EQ(Shell(Quoted(KORVALIS_CXX_COMPILER) + " -x c++ -std=c++11 -pedantic -Wall -Wextra -Werror -O2 " +
                        sources + " -lm -o " + Quoted(cxx)),
                  0);

        TKorvalisNetwork net;
        // The library loads the saved file, as the tool did, so both sides start from the numbers
        // as written there and not from a network in memory.
        net.LoadFromFile(Project);
        const std::string input = FFolder.File("records");
        std::string bytes;
        // The driver reads a 32-bit count and then the doubles of all records with nothing between
        // them. For 300 records of 5 inputs that is 4 + 300 * 40 = 12004 bytes. A record must hold
        // one value for each input, as its length is not written.
        const std::int32_t count = static_cast<std::int32_t>(Records.size());
        bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
        for (const std::vector<double>& record : Records)
            bytes.append(reinterpret_cast<const char*>(record.data()), record.size() * sizeof(double));
        PutFile(input, bytes);

        for (const std::string& driver : {c, cxx}) {
            SCOPED_TRACE(driver);
            const std::string output = FFolder.File("answers");
            ASSERT_EQ(Shell(Quoted(driver) + " <" + Quoted(input) + " >" + Quoted(output)), 0);
            const std::string answers = GetFile(output);
            const std::size_t outputs = net.OutputDefs().size();
            // Each answer is an int followed by the outputs, so 4 outputs take 4 + 32 = 36 bytes
            // where int has 4. The copies below rely on this exact size to stay inside the string.
            ASSERT_EQ(answers.size(), Records.size() * (sizeof(int) + outputs * sizeof(double)));
            const char* p = answers.data();
            int failures = 0;
            for (std::size_t r = 0; r < Records.size(); ++r) {
                SCOPED_TRACE(r);
                int code;
                // The doubles follow an int without padding and may be misaligned, so they are
                // copied out and not read through a pointer.
                std::memcpy(&code, p, sizeof code);
                std::vector<double> out(outputs);
                std::memcpy(out.data(), p + sizeof code, outputs * sizeof(double));
                p += sizeof code + outputs * sizeof(double);

                int expected = 0;
                // Setting the inputs is inside the try block as well, so a fault raised there
                // counts just like one from Compute. Values are matched to the inputs by position.
                try {
                    for (std::size_t i = 0; i < Records[r].size(); ++i)
                        net.SetInputByName(net.InputDefs()[i].Name, Records[r][i]);
                    net.Compute();
                } catch (const EKorvalisError& e) {
                    expected = ErrorCode(e.what());
                }
                ASSERT_EQ(code, expected);
                failures += code != 0;
                for (std::size_t k = 0; k < outputs; ++k) {
                    if (code != 0) {
                        // On a fault out[] must still hold what it held before the call, which is
                        // expected to be the record's number: all outputs of record 7 read 7.
                        EXPECT_EQ(out[k], static_cast<double>(r)) << "out[] changed";
                        continue;
                    }
                    const double library = net.OutputDefs()[k].Value;
                    // The tolerance is relative, with the field's scale as its lower bound. For an
                    // output of 10 ... 20, an answer of 15 may differ by 1.5e-11. With Disp 0.25,
                    // an answer near 0 may still differ by 2.5e-13.
                    const double scale = std::max(std::abs(library), Scale(net.OutputDefs()[k]));
                    EXPECT_NEAR(out[k], library, 1e-12 * scale) << "out[" << k << "]";
                }
            }
            // Each driver overwrites the count of the one before. The two agree, because every
            // code has been matched with the library's by then.
            FFailures = failures;
        }
    }

    std::vector<std::vector<double>> RandomRecords(const TKorvalisNetwork& Net, int Count)
    {
        std::vector<std::vector<double>> records(Count);
        // Values are added in the order of InputDefs, the order in which the comparison hands them
        // to the library.
        for (std::vector<double>& record : records)
            for (const TNetworkInputDef& def : Net.InputDefs())
                record.push_back(RawValue(def));
        return records;
    }

    TTempFolder FFolder;
    int FFailures = 0;
};

TEST_F(Export, EveryKindAndShapeComputesAsTheLibrary)
{
    // The seed comes before Shape, so that the weights and the records drawn later are the same on
    // each run.
    SetRandSeed(7);
    TKorvalisNetwork net;
    // A name that would end the header's comment, and one in Cyrillic.
    Shape(net,
          {Def("lin", ntLinear, -5, 15, 0, 0, 0), Def("sig", ntSigmoid, 0, 0, 0.3, 0, 0),
           Def("Длина", ntAuto, 0, 0, 0, 2, 4), Def("a*/b", ntNone, 0, 0, 0, 0, 0), Def("odd", 7, 1, 2, 3, 4, 5)},
          {6, 4},
          {Def("y1", ntLinear, 10, 20, 0, 0, 0), Def("y2", ntSigmoid, 0, 0, 0.5, 0, 0),
           Def("y3", ntAuto, 0, 0, 0, -3, 0.25), Def("y4", ntNone, 0, 0, 0, 0, 0)},
          6, 2);
    // Five fields sit on six input neurons here, so the export must also cope with a neuron that
    // has no field. The field named odd has a kind outside the four named ones.
    net.Alpha = 0.8;
    const std::string project = FFolder.File("kinds.krv");
    net.SaveToFile(project);
    ExpectSameAsTheLibrary(project, RandomRecords(net, 300));
    EXPECT_EQ(FFailures, 0);
}

TEST_F(Export, ReturnsTheLibrarysFaultsAndLeavesTheOutputsAlone)
{
    // x alone drives y1, which comes out as exactly 1 (an invalid logarithm)
    // above x = 0.52 and exactly 0 (a division by zero) below x = 0.06; z's
    // steep logistic overflows below -0.71; u alone drives y2, whose tiny
    // steepness makes its result overflow for u beyond 0.2 ... 0.8.
    SetRandSeed(11);
    TKorvalisNetwork net;
    Shape(net,
          {Def("x", ntLinear, 0, 1, 0, 0, 0), Def("z", ntSigmoid, 0, 0, 1000, 0, 0), Def("u", ntLinear, 0, 1, 0, 0, 0)},
          {}, {Def("y1", ntSigmoid, 0, 0, 1, 0, 0), Def("y2", ntSigmoid, 0, 0, 1e-306, 0, 0)}, 3, 0);
    // All other weights are 0, so z cannot change an output, but its own normalisation can still
    // overflow: at -0.71 the exponent is 1000 * 0.71 = 710, and exp exceeds the largest double
    // from about 709.8.
    net.SetW(0, 0, 0, 800);
    // With u scaled to -1 ... 1, u = 0.8 gives a sum of 300 * 0.6 = 180, and 180 / 1e-306 =
    // 1.8e308 just passes the largest double, about 1.797e308.
    net.SetW(0, 2, 1, 300);
    net.Alpha = 1;
    const std::string project = FFolder.File("faults.krv");
    net.SaveToFile(project);
    std::vector<std::vector<double>> records(400);
    for (std::vector<double>& record : records)
        record = {1.4 * RandomReal() - 0.2, 2 * RandomReal() - 1, 1.4 * RandomReal() - 0.2};
    ExpectSameAsTheLibrary(project, records);
    // A record is free of faults if x, z and u all fall in their good ranges, with a chance of
    // about 0.33 * 0.86 * 0.43 = 0.12. Some 350 of the 400 should fail, and the bounds make sure
    // that both faults and plain answers were compared.
    EXPECT_GT(FFailures, 200);
    EXPECT_LT(FFailures, 390);

    // A zero range fails on every call: 0 / 0 on the bound, x / 0 elsewhere.
    TKorvalisNetwork flat;
    Shape(flat, {Def("x", ntLinear, 3, 3, 0, 0, 0)}, {2}, {Def("y", ntNone, 0, 0, 0, 0, 0)}, 1, 1);
    const std::string flatProject = FFolder.File("flat.krv");
    flat.SaveToFile(flatProject);
    ExpectSameAsTheLibrary(flatProject, {{3}, {4}, {-1e300}});
    EXPECT_EQ(FFailures, 3);
}

TEST_F(Export, TheTrainedSumAndTheBundledProjectsComputeAsTheLibrary)
{
    std::vector<std::string> projects = {FFolder.File("sum.krv")};
    WriteSumProject(projects[0]);
    // The macro stands inside the braces because it may expand to several string literals
    // separated by commas.
    for (const std::string& bundled : std::vector<std::string>{KORVALIS_BUNDLED_PROJECTS})
        projects.push_back(bundled);
    for (const std::string& project : projects) {
        SCOPED_TRACE(project);
        // This network serves just to tell RandomRecords the inputs. The comparison loads the
        // project again for itself.
        TKorvalisNetwork net;
        net.LoadFromFile(project);
        ExpectSameAsTheLibrary(project, RandomRecords(net, 200));
    }
}

TEST_F(Export, WritesTheHeaderOnStandardOutputOrIntoAFile)
{
    TKorvalisNetwork net;
    Shape(net, {Def("s1", ntNone, 0, 0, 0, 0, 0)}, {3}, {Def("res", ntNone, 0, 0, 0, 0, 0)}, 1, 1);
    const std::string project = FFolder.File("my net 2.krv");
    net.SaveToFile(project);
    const std::string file = FFolder.File("out.h"), standard = FFolder.File("stdout.h");
    // Without --name the identifier comes from the file name, so the spaces of my net 2.krv turn
    // into underscores in my_net_2_compute.
    ASSERT_EQ(Shell(Quoted(KORVALIS_EXECUTABLE) + " export " + Quoted(project) + " -o " + Quoted(file)), 0);
    ASSERT_EQ(Shell(Quoted(KORVALIS_EXECUTABLE) + " export " + Quoted(project) + " >" + Quoted(standard)), 0);
    const std::string header = GetFile(file);
    // The two headers must be equal byte for byte, so the text may not depend on where it is
    // written.
    EXPECT_EQ(GetFile(standard), header);
    for (const std::string& part : std::vector<std::string>{
             "static inline int my_net_2_compute(const double in[], double out[])", "#define my_net_2_INPUTS 1\n",
             "in[0]  s1: not normalised", "out[0]  res: not normalised", std::string("\"") + project + "\""})
        EXPECT_NE(header.find(part), std::string::npos) << part;
}

TEST_F(Export, ProjectsThatTheLibraryCannotComputeFail)
{
    const std::string more = FFolder.File("more.krv");
    // The project names two fields but gives the input layer one neuron, so the second field has
    // no neuron to go to and the export reports a wrong input number.
    PutFile(more,
            "[Phase2]\r\nAvailableFieldsCount=2\r\nFieldName_0=a\r\nFieldName_1=b\r\n"
            "[Network]\r\nCountLayers=2\r\nLayer_0=1\r\nLayer_1=0\r\n");
    const std::string err = FFolder.File("err");
    EXPECT_EQ(Shell(Quoted(KORVALIS_EXECUTABLE) + " export " + Quoted(more) + " 2>" + Quoted(err)), 1);
    EXPECT_EQ(GetFile(err), "Неверный номер входа\n");
    // The shell empties the error file before each run, so the text read next belongs to the
    // missing project alone.
    EXPECT_EQ(Shell(Quoted(KORVALIS_EXECUTABLE) + " export " + Quoted(FFolder.File("none.krv")) + " 2>" + Quoted(err)),
              1);
    EXPECT_EQ(GetFile(err), std::string(MsgRangeError) + "\n");
}

TEST(ExportNames, ComeFromTheProjectsFileName)
{
    // The folder and the last extension are dropped. A run of other characters becomes one
    // underscore, while underscores already there stay, so a--b__c gives a_b__c. A leading digit
    // gets net_ in front, and a name without usable characters becomes network.
    const std::pair<const char*, const char*> cases[] = {
        {"sum.krv", "sum"},       {"/data/my net 2.krv", "my_net_2"}, {"2024.krv", "net_2024"},
        {"сумма.krv", "network"}, {"a--b__c.krv", "a_b__c"},          {"x.y.krv", "x_y"},
    };
    for (const auto& [file, ident] : cases) {
        EXPECT_EQ(IdentifierFromFileName(file), ident) << file;
        EXPECT_TRUE(IsCIdentifier(ident));
    }
    // An identifier may not be empty, start with a digit or contain a dash or a letter outside
    // ASCII.
    for (const char* wrong : {"", "2x", "a-b", "é"})
        EXPECT_FALSE(IsCIdentifier(wrong)) << wrong;
}

} // namespace
