// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProjectFile.h"
#include "Errors.h"
#include "IniFiles.h"
#include "ModelTestSupport.h"
#include "Random.h"
#include "TempFolder.h"
#include "WizardModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The lines of a file, without their line ends.
std::vector<std::string> Lines(const std::string& Text)
{
    std::vector<std::string> lines;
    // The string stream hands the bytes on as they stand, so a file with "\r\n" line ends leaves a
    // '\r' at the end of every line getline returns. A line end at the very end of the text adds
    // no empty last line.
    std::istringstream in(Text);
    for (std::string line; std::getline(in, line);) {
        // The empty test has to come first: back() on an empty string is undefined. One '\r' is
        // dropped at most, so files written with "\n" alone give the same lines.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The lines of one section of a file, its header left out.
std::vector<std::string> Section(const std::string& Text, const std::string& Name)
{
    // Stays empty both for a section without lines and for one that is not in the file, so two
    // files that both lack a section compare as equal here. Blank lines inside a section are kept
    // and count in a comparison.
    std::vector<std::string> section;
    bool inside = false;
    for (const std::string& line : Lines(Text)) {
        // Any line that starts with "[" ends the current section, and only an exact match of the
        // name, letter case included, starts the wanted one. For "Phase4", the lines after
        // "[Phase4]" are collected until "[Network]" turns the flag off again.
        if (line.starts_with("["))
            inside = line == "[" + Name + "]";
        else if (inside)
            section.push_back(line);
    }
    return section;
}

// A sample of three fields and five records in a fresh folder, opened in the
// wizard as a user would: page 0 names it, page 1 makes "res" the target.
class Project : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opening a sample draws a random record order, so the seed is fixed to make every run of
        // a test meet the same one.
        SetRandSeed(11);
        // In each record "res" is the sum of the other two fields. Five records make the splits
        // easy to check by hand: 60 percent for training is 3 records, with 2 left for testing.
        PutFile(FSample, "s1 s2 res\n1 2 3\n4 1 5\n2 2 4\n0 3 3\n5 5 10\n");
    }

    // Leaves the wizard on page 1 with field 2 ("res") as the target. The column index is fixed,
    // so a sample passed in needs its target in the third column.
    void Open(TWizardModel& Model, const std::string& Sample)
    {
        Model.LearnSample.SetLearnSampleFileName(Sample);
        Model.btnNextClick();
        Model.EntryConfig.SelectField(2);
        Model.EntryConfig.SetUseFieldAs(ftTarget);
    }
    void Open(TWizardModel& Model) { Open(Model, FSample); }

    // Opens the sample and walks on to Page, taking every page as shown.
    void OpenAt(TWizardModel& Model, std::int32_t Page)
    {
        // The walk starts from page 1, where Open stops. A Page of 0 or 1 therefore clicks nothing
        // more, and a test that wants page 0 has to go back with btnPrevClick itself.
        Open(Model);
        while (Model.FState < Page)
            Model.btnNextClick();
    }

    // Must stay the first member: members are initialised in the order of their declaration, and
    // both names below are built by calling FFolder.File.
    TTempFolder FFolder;
    const std::string FSample = FFolder.File("sum.txt");
    // Only a name at this point; no project file exists until a test saves or puts one there.
    const std::string FProject = FFolder.File("sum.krv");
};

TEST_F(Project, ASaveWritesTheSectionsOfItsPageAndEachLoadReplaysThem)
{
    // Listed in the order in which the pages bring them in, so that a page's sections are the
    // first so many of the list.
    const std::vector<std::string> all = {"Main", "Phase1", "Phase2", "Phase3", "Phase4", "Network"};
    // Indexed by page: the count of leading entries of "all" that a save on that page writes. Page
    // 2 has 4, which is Main to Phase3. The report page 4 adds nothing to the 5 of page 3, and
    // Network comes with page 5.
    const std::size_t written[PageCount] = {2, 3, 4, 5, 5, 6, 6};
    for (std::int32_t page = tsLearnSample; page < PageCount; ++page) {
        SCOPED_TRACE(page);
        // A save keeps sections it finds in an existing file, so each pass starts without one. The
        // sections found afterwards then come from this page's save alone.
        std::filesystem::remove(FProject);
        TWizardModel model;
        if (page == tsLearnSample) {
            // The sample is named in its box on page 0 once it has been opened.
            Open(model);
            model.btnPrevClick();
        } else {
            // From page 1 on the walk goes forward only; the branch above is needed because OpenAt
            // cannot end on page 0.
            OpenAt(model, page);
        }
        SaveProject(model, FProject);
        const TIniFile ini(FProject);
        // The sections beyond the page's count are checked to be absent, not merely left
        // unchecked: on page 1, Main, Phase1 and Phase2 must exist and the other three must not.
        for (std::size_t s = 0; s < all.size(); ++s)
            EXPECT_EQ(ini.SectionExists(all[s]), s < written[page]) << all[s];
        // The fallback -1 is no page number, so a missing State key fails the comparison on page 0
        // too, where a fallback of 0 would hide it.
        EXPECT_EQ(ini.ReadInteger("Main", "State", -1), page);

        // Loading goes into a fresh wizard, so whatever it shows afterwards can only have come
        // from the file and the sample it names.
        TWizardModel loaded;
        LoadProject(loaded, FProject);
        EXPECT_EQ(loaded.FState, page);
        EXPECT_EQ(loaded.FActivePage, page);
        EXPECT_EQ(loaded.LearnSample.edtLearnSampleFileName.Text, FSample);
        EXPECT_FALSE(loaded.FPageChanged);
        EXPECT_FALSE(loaded.FModified);
        // A project saved on page 0 names its sample and opens nothing.
        EXPECT_EQ(loaded.FSample.FFieldCount, page == tsLearnSample ? 0 : 3);
    }
}

TEST_F(Project, ASaveOnAnEarlierPageKeepsTheLaterSectionsOfTheFile)
{
    TWizardModel late;
    OpenAt(late, tsPredict);
    // A section the wizard has no page for stands in the file before the first save. It has to
    // survive both saves, with its key unchanged.
    PutFile(FProject, "[Extra]\r\nKept=1\r\n");
    SaveProject(late, FProject);
    const std::string before = GetFile(FProject);

    TWizardModel early;
    OpenAt(early, tsNetConfig);
    // Differs from the default layer size of 10 that the later project stored, so the two Phase3
    // sections can be told apart below.
    early.NetConfig.sgHideLayerConfig[0] = "3";
    SaveProject(early, FProject);
    const std::string after = GetFile(FProject);
    // These belong to no page up to 2, so the save on page 2 must carry them over line by line,
    // with the same order and text.
    for (const char* kept : {"Extra", "Phase4", "Network"})
        EXPECT_EQ(Section(after, kept), Section(before, kept)) << kept;
    // State is replaced, not kept from the later save: it goes from 6 back to 2 although the
    // sections of the later pages are still in the file.
    EXPECT_EQ(Section(after, "Main"), (std::vector<std::string>{"State=2"}));
    // Guards the checks above: a second save that wrote nothing at all would also have kept the
    // later sections.
    EXPECT_NE(Section(after, "Phase3"), Section(before, "Phase3"));
}

// One save on page 6, key by key: the names, their order, the text forms.
TEST_F(Project, ASaveOnThePredictionPageWritesEveryKeyInItsOrder)
{
    // Two records keep the statistics simple. Field "a" has 1 and 3: middle 2, and a deviation of
    // sqrt((1 + 1) / 1) = 1.4142135623731, with n - 1 as divisor. Field "B" has 10 and 20: sqrt(25
    // + 25) = 7.07106781186548. The text holds 15 significant digits with trailing zeros dropped,
    // which is why the first one looks a digit shorter.
    PutFile(FSample, "a B y\n1 10 0\n3 20 1\n");
    TWizardModel model;
    model.LearnSample.SetLearnSampleFileName(FSample);
    model.btnNextClick();
    TEntryConfigModel& fields = model.EntryConfig;
    fields.SelectField(1);
    fields.SetNormalizeFieldAs(ntSigmoid);
    fields.edtParmA.Text = "0.5";
    // Setting Text only changes the box, as typing would. The exit handler is what a user triggers
    // by leaving it, so the tests call it after such an edit to have the value taken over.
    fields.edtParmAExit();
    fields.SelectField(2);
    fields.SetUseFieldAs(ftTarget);
    model.btnNextClick();
    TNetConfigModel& net = model.NetConfig;
    net.sgHideLayerConfig[0] = "2";
    net.sgHideLayerConfigClick();
    // Written with a trailing zero on purpose: Phase3 stores the text of the box, "1.0", while
    // Network stores the number, "1".
    net.edtAlpha.Text = "1.0";
    net.edtAlphaExit();
    model.btnNextClick();
    TLearnConfigModel& learn = model.LearnConfig;
    learn.seUseForTeach.Text = "50";
    learn.edtTS.Text = "0.25";
    learn.SetChecked(learn.cbEpoch, true);
    learn.seEpoch.Text = "100";
    learn.SetChecked(learn.cbMidTestErr, true);
    // Seven decimals show that the save keeps the typed text in full. It is a load that shortens a
    // threshold to five significant digits.
    learn.edtMidTestErr.Text = "0.0123456";
    GoTo(model, tsPredict);
    // Replaces the drawn order, so that IND_0=1 and IND_1=0 can be expected without relying on the
    // random generator.
    model.FSample.FIndex = {1, 0};
    // The weights are replaced one by one because they start out random. In a 2-2-1 network SetW
    // takes the layer, the neuron in it and the neuron in the next layer: 2*2 + 2*1 = 6 values.
    // SetWT takes one value for each neuron after the first layer, 3 in all.
    TNeuralNetworkINI& n = model.FNetwork;
    n.SetW(0, 0, 0, 0.5);
    n.SetW(0, 0, 1, -0.25);
    n.SetW(0, 1, 0, 1);
    n.SetW(0, 1, 1, 0.125);
    n.SetW(1, 0, 0, 2);
    n.SetW(1, 1, 0, -1);
    n.SetWT(0, 0, 0.1);
    n.SetWT(0, 1, 0.2);
    n.SetWT(1, 0, 0.3);
    // Shows up as Epoch=7 under Network. The Epoch=1 under Phase4 is the state of the check box,
    // and its limit of 100 is stored as EpochC.
    n.Epoch = 7;

    SaveProject(model, FProject);
    // The order of the lines is part of the check. Some keys occur in two sections with separate
    // sources: Layer_1 stands in Phase3 as the box text and in Network as the size of the built
    // layer, so a key has to be looked up together with its section.
    const std::vector<std::string> expected = {"[Main]",
                                               "State=6",
                                               "[Phase1]",
                                               "LearnSampleFileName=" + FSample,
                                               "[Phase2]",
                                               "AvailableFieldsCount=3",
                                               "FieldName_0=a",
                                               "FieldType_0=0",
                                               "NormType_0=0",
                                               "MAX_0=3",
                                               "MIN_0=1",
                                               "MID_0=2",
                                               "DISP_0=1.4142135623731",
                                               "ALPHA_0=1",
                                               "FieldName_1=B",
                                               "FieldType_1=0",
                                               "NormType_1=1",
                                               "MAX_1=20",
                                               "MIN_1=10",
                                               "MID_1=15",
                                               "DISP_1=7.07106781186548",
                                               "ALPHA_1=0.5",
                                               "FieldName_2=y",
                                               "FieldType_2=1",
                                               "NormType_2=0",
                                               "MAX_2=1",
                                               "MIN_2=0",
                                               "MID_2=0.5",
                                               "DISP_2=0.707106781186548",
                                               "ALPHA_2=1",
                                               "Idexing=1",
                                               "IND_0=1",
                                               "IND_1=0",
                                               "[Phase3]",
                                               "HideLayers=1",
                                               "Layer_1=2",
                                               "Alpha=1.0",
                                               "[Phase4]",
                                               "UseForTeach=50",
                                               "TeachSpeed=0.25",
                                               "Miu=0.9",
                                               "IdentErr=0.05",
                                               "TestAsValid=0",
                                               "Epoch=1",
                                               "EpochC=100",
                                               "MaxTeachErr=0",
                                               "MaxTeachErrV=0.05",
                                               "MidTeachErr=0",
                                               "MidTeachErrV=0.05",
                                               "TeachIdent=0",
                                               "TeachIdentC=80",
                                               "MaxTestErr=0",
                                               "MaxTestErrV=0.05",
                                               "MidTestErr=1",
                                               "MidTestErrV=0.0123456",
                                               "TestIdent=0",
                                               "TestIdentC=80",
                                               "[Network]",
                                               "TeachSpeed=0.25",
                                               "Miu=0.9",
                                               "Alpha=1",
                                               "Epoch=7",
                                               "CountLayers=3",
                                               "Layer_0=2",
                                               "Layer_1=2",
                                               "Layer_2=1",
                                               "W_0_0_0=0.5",
                                               "W_0_0_1=-0.25",
                                               "W_0_1_0=1",
                                               "W_0_1_1=0.125",
                                               "W_1_0_0=2",
                                               "W_1_1_0=-1",
                                               "WT_0_0=0.1",
                                               "WT_0_1=0.2",
                                               "WT_1_0=0.3"};
    const std::vector<std::string> lines = Lines(GetFile(FProject));
    for (std::size_t i = 0; i < std::max(lines.size(), expected.size()); ++i)
        EXPECT_EQ(i < lines.size() ? lines[i] : "<none>", i < expected.size() ? expected[i] : "<none>") << "line " << i;
}

TEST_F(Project, ALoadRestoresEverythingTheSaveHeld)
{
    TWizardModel model;
    Open(model);
    // Each page gets values that differ from its defaults, so that a setting the load skips shows
    // up as a difference and does not pass by chance.
    TEntryConfigModel& fields = model.EntryConfig;
    fields.SelectField(0);
    fields.SetNormalizeFieldAs(ntAuto);
    fields.SelectField(1);
    fields.edtParmMax.Text = "7.5";
    fields.edtParmMaxExit();
    fields.edtParmMin.Text = "-2";
    fields.edtParmMinExit();
    fields.SelectField(2);
    fields.SetNormalizeFieldAs(ntSigmoid);
    fields.edtParmA.Text = "0.3";
    fields.edtParmAExit();
    model.btnNextClick();
    TNetConfigModel& net = model.NetConfig;
    // Two hidden layers of 4 and 3 give a 2-4-3-1 network, the four layers counted at the end of
    // the test.
    net.SetHideLayerCount(2);
    net.sgHideLayerConfig = {"4", "3"};
    // Typed where the slider already stands, the text stays as typed.
    net.edtAlpha.Text = "0.75";
    net.edtAlphaExit();
    net.edtAlpha.Text = "0.750";
    net.edtAlphaExit();
    ASSERT_EQ(net.edtAlpha.Text, "0.750");
    model.btnNextClick();
    TLearnConfigModel& learn = model.LearnConfig;
    learn.seUseForTeach.Text = "60";
    learn.edtTS.Text = "0.123456789012345";
    learn.edtMiu.Text = "0.5";
    // The same digits go into the recognition limit here and into a threshold below. After the
    // load the limit still reads 0.0123456 while the threshold reads 0.012346.
    learn.edtIdentErr.Text = "0.0123456";
    learn.SetChecked(learn.cbValidate, true);
    learn.SetChecked(learn.cbMaxTeachErr, true);
    learn.edtMaxTeachErr.Text = "0.0123456";
    learn.SetChecked(learn.cbTestIdent, true);
    learn.seTestIdent.Text = "95";
    GoTo(model, tsPredict);
    // Set by hand, so the epoch count in the file is a known number whatever happened on the way
    // to the prediction page.
    model.FNetwork.Epoch = 37;
    SaveProject(model, FProject);

    SetRandSeed(99); // the reopened sample draws another order, and the stored one replaces it
    TWizardModel loaded;
    LoadProject(loaded, FProject);
    EXPECT_EQ(loaded.FState, tsPredict);
    ASSERT_EQ(loaded.FSample.FFieldCount, 3);
    // Exact comparison works here because the settings have few digits and come back from their
    // text as the same doubles. NeuronIndex is compared as well, as it ties each field to its
    // place in the network.
    for (std::int32_t i = 0; i < 3; ++i) {
        const TFieldInfo& a = model.FSample.FFields[i];
        const TFieldInfo& b = loaded.FSample.FFields[i];
        EXPECT_EQ(b.FieldType, a.FieldType);
        EXPECT_EQ(b.NormType, a.NormType);
        EXPECT_EQ(b.Max, a.Max);
        EXPECT_EQ(b.Min, a.Min);
        EXPECT_EQ(b.Alpha, a.Alpha);
        EXPECT_EQ(b.NeuronIndex, a.NeuronIndex);
    }
    // The seed was changed before the load, so equal orders mean that the stored one was put in
    // place of the newly drawn one.
    EXPECT_EQ(loaded.FSample.FIndex, model.FSample.FIndex);
    EXPECT_EQ(loaded.NetConfig.seHideLayerCount.Value(), 2);
    EXPECT_EQ(loaded.NetConfig.sgHideLayerConfig, (std::vector<std::string>{"4", "3"}));
    EXPECT_EQ(loaded.NetConfig.edtAlpha.Text, "0.750");
    EXPECT_EQ(loaded.LearnConfig.seUseForTeach.Value(), 60);
    // The rates and the recognition limit show every digit, the thresholds five.
    EXPECT_EQ(loaded.LearnConfig.edtTS.Text, "0.123456789012345");
    EXPECT_EQ(loaded.LearnConfig.edtMiu.Text, "0.5");
    EXPECT_EQ(loaded.LearnConfig.edtIdentErr.Text, "0.0123456");
    EXPECT_EQ(loaded.LearnConfig.edtMaxTeachErr.Text, "0.012346");
    EXPECT_TRUE(loaded.LearnConfig.cbValidate.Checked);
    // Setting a box from the file ran its click handler: the companion follows.
    EXPECT_TRUE(loaded.LearnConfig.cbMaxTeachErr.Checked);
    EXPECT_TRUE(loaded.LearnConfig.edtMaxTeachErr.Enabled);
    EXPECT_TRUE(loaded.LearnConfig.seTestIdent.Enabled);
    EXPECT_EQ(loaded.LearnConfig.seTestIdent.Value(), 95);
    EXPECT_FALSE(loaded.LearnConfig.cbEpoch.Checked);
    // 60 percent of the 5 records is 3 for training, which leaves 2 for testing.
    EXPECT_EQ(loaded.FTeachCount, 3);
    EXPECT_EQ(loaded.FTestCount, 2);
    // Applied from the boxes as they show the stored values.
    EXPECT_EQ(loaded.FIdentErr, 0.0123456);
    EXPECT_EQ(loaded.FMaxTeachErr, 0.012346);

    const TNeuralNetworkINI& a = model.FNetwork;
    const TNeuralNetworkINI& b = loaded.FNetwork;
    // Stops the test on a wrong layer count, since the loops below would otherwise ask for layers
    // the loaded network does not have.
    ASSERT_EQ(b.CountLayers(), 4);
    for (std::int32_t l = 0; l < 4; ++l)
        EXPECT_EQ(b.GetLayerSize(l), a.GetLayerSize(l));
    for (std::int32_t l = 0; l < 3; ++l)
        for (std::int32_t j = 0; j < a.GetLayerSize(l + 1); ++j) {
            // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, as the
            // weights have passed through decimal text. There is one WT for each neuron of the
            // next layer and one W for each pair of neurons.
            EXPECT_DOUBLE_EQ(b.GetWT(l, j), a.GetWT(l, j));
            for (std::int32_t i = 0; i < a.GetLayerSize(l); ++i)
                EXPECT_DOUBLE_EQ(b.GetW(l, i, j), a.GetW(l, i, j));
        }
    EXPECT_EQ(b.Epoch, 37);
    // The network holds the number, so the "0.750" kept in the box and 0.75 here are the same
    // setting.
    EXPECT_EQ(b.Alpha, 0.75);
    EXPECT_EQ(b.TeachSpeed(), 0.123456789012345);
    EXPECT_FALSE(loaded.FPageChanged);
    EXPECT_FALSE(loaded.FModified);
}

// The stored settings go to the fields by name; a field the file does not
// name, or whose entry lies beyond the sample's field count, keeps the
// defaults of a freshly opened sample.
TEST_F(Project, FieldsAreFoundByNameInASampleThatChanged)
{
    // The stored project has s1 without normalization, s2 unused and res as the target. In the
    // tables below this reads as kind 3 for s1, role 2 for s2 and role 1 for res; 0 is the default
    // in both.
    TWizardModel model;
    Open(model);
    model.EntryConfig.SelectField(0);
    model.EntryConfig.SetNormalizeFieldAs(ntNone);
    model.EntryConfig.SelectField(1);
    model.EntryConfig.SetUseFieldAs(ftUnused);
    GoTo(model, tsNetConfig);
    SaveProject(model, FProject);

    const struct {
        const char* Name;
        const char* Sample;
        std::vector<std::string> Names;
        std::vector<std::int32_t> Roles;
        std::vector<std::int32_t> Kinds;
        std::string Error;
    } cases[] = {
        {"a column more",
         "new s1 s2 res\n9 1 2 3\n8 4 1 5\n",
         {"new", "s1", "s2", "res"},
         {0, 0, 2, 1},
         {0, 3, 0, 0},
         ""},
        {"names in other case", "S1 s2 RES\n1 2 3\n4 1 5\n", {"S1", "s2", "RES"}, {0, 2, 1}, {3, 0, 0}, ""},
        // Two fields are tried, entries 0 and 1 (s1, s2): res, stored as
        // entry 2, keeps its defaults, and no target is left.
        {"a column less", "res s1\n3 1\n5 4\n", {"res", "s1"}, {0, 0}, {0, 3}, "Не определены целевые поля"},
    };
    // With a column more, "new" takes the first place: s1 moves from index 0 to 1 and still gets
    // kind 3. A match by position would have given that kind to "new".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        PutFile(FSample, c.Sample);
        TWizardModel loaded;
        // ErrorOf gives the message, or an empty text if nothing was raised. The last case fails
        // only after the field settings were applied, so the checks below hold for it too.
        EXPECT_EQ(ErrorOf([&] { LoadProject(loaded, FProject); }), c.Error);
        // Has to stop the test on a mismatch, because the loop indexes FFields by the expected
        // names.
        ASSERT_EQ(loaded.FSample.FFieldCount, static_cast<std::int32_t>(c.Names.size()));
        for (std::size_t i = 0; i < c.Names.size(); ++i) {
            EXPECT_EQ(loaded.FSample.FFields[i].Name, c.Names[i]);
            EXPECT_EQ(loaded.FSample.FFields[i].FieldType, c.Roles[i]) << c.Names[i];
            EXPECT_EQ(loaded.FSample.FFields[i].NormType, c.Kinds[i]) << c.Names[i];
        }
    }
}

TEST_F(Project, ProjectsThatNameNoPageOrAnotherProjectAreRefusedBeforeAnythingChanges)
{
    const std::string sampleName = "LearnSampleFileName=" + FSample + "\r\n";
    // The first two states lie directly outside the range 0..6, one on each side. The third case
    // names a project as its own sample, with the suffix in capitals to show that letter case does
    // not matter.
    const struct {
        const char* Text;
        std::string Message;
    } cases[] = {
        {"[Main]\r\nState=7\r\n", "В проекте " + FProject + " указан несуществующий этап 7 (допустимы 0..6)"},
        {"[Main]\r\nState=-1\r\n", "В проекте " + FProject + " указан несуществующий этап -1 (допустимы 0..6)"},
        {"[Main]\r\nState=1\r\n[Phase1]\r\nLearnSampleFileName=other.KRV\r\n",
         "В проекте " + FProject + " выборкой назван другой проект: other.KRV"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        PutFile(FProject, c.Text);
        TWizardModel model;
        OpenAt(model, tsNetConfig);
        // Set by hand because a load that succeeds ends with this flag off. If a refused load had
        // cleared it before checking the file, the test below would notice.
        model.FPageChanged = true;
        EXPECT_EQ(ErrorOf([&] { LoadProject(model, FProject); }), c.Message);
        EXPECT_EQ(model.FState, tsNetConfig);
        EXPECT_EQ(model.LearnSample.edtLearnSampleFileName.Text, FSample);
        EXPECT_TRUE(model.FPageChanged);
    }
    TWizardModel model;
    const std::string missing = FFolder.File("missing.krv");
    EXPECT_EQ(ErrorOf([&] { LoadProject(model, missing); }), "Не удаётся открыть файл " + missing + ": файл не найден");
    // A load only reads: naming a project that does not exist must not leave a new file behind.
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// A failed step ends the load: what came before it holds, the page does not
// change.
TEST_F(Project, ALoadThatFailsInAReplayedStepKeepsThePageAndTheStepsBefore)
{
    TWizardModel saved;
    OpenAt(saved, tsLearnConfig);
    SaveProject(saved, FProject);
    std::string text = GetFile(FProject);
    // "Layer_1=10" is 10 characters long, the default size of the first hidden layer included. A
    // save on page 3 writes no Network section, so the match found is the one in Phase3.
    text.replace(text.find("Layer_1=10"), 10, "Layer_1=x");
    PutFile(FProject, text);
    TWizardModel model;
    EXPECT_EQ(ErrorOf([&] { LoadProject(model, FProject); }), "'x' is not a valid integer value");
    // The fresh wizard is still on page 0, yet the sample is open with its 3 fields and 1 output
    // is counted. The steps for Phase1 and Phase2 have been replayed, and only the move to the
    // stored page is left out.
    EXPECT_EQ(model.FState, tsLearnSample);
    EXPECT_EQ(model.FActivePage, tsLearnSample);
    EXPECT_EQ(model.FSample.FFieldCount, 3);
    EXPECT_EQ(model.FOutputCount, 1);
    // The text went into the box before it was converted, so the box shows the value that the
    // message complains about.
    EXPECT_EQ(model.NetConfig.sgHideLayerConfig.at(0), "x");
}

// A sample that lost records, or a hand-edited order with a record twice,
// would feed records that do not exist: the order drawn on reopening stays.
TEST_F(Project, AStoredOrderThatIsNoPermutationOfTheRecordsIsNotUsed)
{
    TWizardModel model;
    OpenAt(model, tsNetConfig);
    SaveProject(model, FProject);
    std::string text = GetFile(FProject);
    // Start of the entry both cases rewrite. Each keeps the text before it, puts in a new line and
    // goes on 2 characters after the next "\r\n" found from here, which removes the old entry with
    // its line end.
    const std::size_t at = text.find("IND_1=");
    // Five records have the numbers 0 to 4. An entry of 5 points behind the last one; a copy of
    // IND_0 stays in range but uses one record twice and leaves another out.
    const struct {
        const char* Name;
        std::string Text;
    } cases[] = {
        {"a record lost", text.substr(0, at) + "IND_1=5\r\n" + text.substr(text.find("\r\n", at) + 2)},
        {"a record twice",
         text.substr(0, at) + "IND_1=" + std::to_string(model.FSample.FIndex[0]) + "\r\n" +
             text.substr(text.find("\r\n", at) + 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        PutFile(FProject, c.Text);
        // The same seed is set before each of the two wizards, so both draw the same order when
        // the sample opens. The plain one then shows which order the load must have left in place.
        SetRandSeed(5);
        TWizardModel drawn;
        Open(drawn);
        SetRandSeed(5);
        TWizardModel loaded;
        LoadProject(loaded, FProject);
        EXPECT_EQ(loaded.FSample.FIndex, drawn.FSample.FIndex);
        // Without this the check above would prove little: had the drawn order been equal to the
        // stored one, using either would pass.
        EXPECT_NE(loaded.FSample.FIndex, model.FSample.FIndex);
    }
}

// A project made on another machine, or moved with its sample: the stored
// path does not exist here, and the file of that name beside the project is
// opened and stored on the next save.
TEST_F(Project, ASampleThatIsNotWhereTheProjectSaysIsTakenFromBesideIt)
{
    TWizardModel model;
    OpenAt(model, tsNetConfig);
    SaveProject(model, FProject);
    const std::string original = GetFile(FProject);
    // The file name has to be cut out of a path with backslashes and of one with slashes, on
    // whichever system the test runs. The last case has no file of that name beside the project,
    // so the stored path stays in the box unchanged.
    const struct {
        const char* Stored;
        std::string Opened;
    } cases[] = {
        {"C:\\data\\sum.txt", FSample},
        {"/nowhere/moved/sum.txt", FSample},
        {"sum.txt", FSample},
        {"C:\\data\\absent.txt", "C:\\data\\absent.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        std::string text = original;
        // Only the sample's path is exchanged; everything else in the project stays valid, so a
        // failure can only come from finding the sample.
        text.replace(text.find(FSample), FSample.size(), c.Stored);
        PutFile(FProject, text);
        TWizardModel loaded;
        const std::string error = ErrorOf([&] { LoadProject(loaded, FProject); });
        EXPECT_EQ(loaded.LearnSample.edtLearnSampleFileName.Text, c.Opened);
        if (c.Opened == FSample) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(loaded.FSample.FLearnSampleFileName, FSample);
            // Saving again over the same file shows that the path found replaces the stored one,
            // so the next load no longer depends on the search.
            SaveProject(loaded, FProject);
            EXPECT_EQ(TIniFile(FProject).ReadString("Phase1", "LearnSampleFileName", ""), FSample);
        } else {
            // Only the presence of a message is checked, and that the load stopped on page 0,
            // where the sample can be chosen anew.
            EXPECT_NE(error, "");
            EXPECT_EQ(loaded.FState, tsLearnSample);
        }
    }
}

// A relative sample name is the project's own, not one of the folder the
// wizard was started in.
TEST_F(Project, ARelativeSampleNameIsTakenFromTheProjectsFolder)
{
    TWizardModel model;
    OpenAt(model, tsNetConfig);
    SaveProject(model, FProject);
    TIniFile ini(FProject);
    ini.WriteString("Phase1", "LearnSampleFileName", "sum.txt");
    // The written name has to reach the disk before the load, which reads the file on its own.
    ini.UpdateFile();
    const TTempFolder elsewhere;
    // A decoy with the same name and different fields. Had the name been resolved against the
    // working folder, this sample would open and neither the stored field names nor the path would
    // match.
    PutFile(elsewhere.File("sum.txt"), "other fields\n1 2\n");
    const std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.Path());
    TWizardModel loaded;
    const std::string error = ErrorOf([&] { LoadProject(loaded, FProject); });
    // The working folder belongs to the whole process, so it is put back before any check and
    // before "elsewhere" goes out of scope. ErrorOf returns a failure as text, so this line is
    // reached after a failed load as well.
    std::filesystem::current_path(started);
    EXPECT_EQ(error, "");
    EXPECT_EQ(loaded.FSample.FLearnSampleFileName, FSample);
    EXPECT_EQ(loaded.FState, tsNetConfig);
}

// A project saved on the report page splits the records and sets the
// thresholds as its file says, as the training page would after it.
TEST_F(Project, AProjectSavedOnTheReportPageAppliesItsTrainingSettings)
{
    TWizardModel model;
    OpenAt(model, tsLearnConfig);
    // 40 percent of 5 records is 2 for training and 3 for testing, the counts expected after the
    // load.
    model.LearnConfig.seUseForTeach.Text = "40";
    model.LearnConfig.edtMaxTestErr.Text = "0.25";
    model.btnNextClick();
    ASSERT_EQ(model.FState, tsInfo);
    SaveProject(model, FProject);
    TWizardModel loaded;
    LoadProject(loaded, FProject);
    // No page was left by Next in this wizard, so the split and the threshold can only have been
    // applied by the load itself.
    EXPECT_EQ(loaded.FTeachCount, 2);
    EXPECT_EQ(loaded.FTestCount, 3);
    EXPECT_EQ(loaded.FMaxTestErr, 0.25);
    EXPECT_EQ(loaded.FState, tsInfo);
}

TEST_F(Project, TrainingSettingsMissingFromTheFileTakeTheirDefaults)
{
    TWizardModel model;
    OpenAt(model, tsLearnConfig);
    SaveProject(model, FProject);
    std::string text = GetFile(FProject);
    // Removes the whole line: the length is the distance from the key to its "\r\n", plus 2 for
    // the line end itself.
    text.erase(text.find("UseForTeach="), text.find("\r\n", text.find("UseForTeach=")) + 2 - text.find("UseForTeach="));
    // The 16 characters replaced are the key, the equals sign and the default 0.05. The new value
    // has nine digits, so the load has to shorten it to five, 1.2346E-5, and keep the exponent.
    text.replace(text.find("MidTestErrV=0.05"), 16, "MidTestErrV=1.23456789E-5");
    PutFile(FProject, text);
    TWizardModel loaded;
    LoadProject(loaded, FProject);
    EXPECT_EQ(loaded.LearnConfig.seUseForTeach.Text, "1");
    EXPECT_EQ(loaded.LearnConfig.edtMidTestErr.Text, "1.2346E-5");
}

// A project saved on the sample page names its sample: Next opens it, even
// though the load leaves the page unedited.
TEST_F(Project, NextAfterLoadingAProjectOfTheSamplePageOpensItsSample)
{
    TWizardModel model;
    Open(model);
    model.btnPrevClick();
    SaveProject(model, FProject);
    TWizardModel loaded;
    LoadProject(loaded, FProject);
    // Shows that the Next below does not depend on the change flag: the sample is opened although
    // nothing on the page counts as edited.
    EXPECT_FALSE(loaded.FPageChanged);
    loaded.btnNextClick();
    EXPECT_EQ(loaded.FState, tsEntryConfig);
    EXPECT_EQ(loaded.FSample.FFieldCount, 3);
    EXPECT_EQ(loaded.FSample.FLearnSampleFileName, FSample);
}

// Choosing a project as the sample loads it; Next goes on from its page.
TEST_F(Project, AProjectChosenOnTheSamplePageIsLoadedAndNextGoesOnFromItsPage)
{
    // Next goes one page beyond the saved one: 1 leads to 2 and 4 to 5. The prediction page is the
    // last, so a project saved there stays on it.
    const struct {
        std::int32_t Saved;
        std::int32_t Reached;
        std::int32_t Outputs; // a project of page 0 gives the fields their defaults, all inputs
    } cases[] = {{tsLearnSample, tsEntryConfig, 0},
                 {tsEntryConfig, tsNetConfig, 1},
                 {tsInfo, tsLearn, 1},
                 {tsPredict, tsPredict, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Saved);
        TWizardModel model;
        if (c.Saved == tsLearnSample) {
            Open(model);
            model.btnPrevClick();
        } else {
            OpenAt(model, c.Saved);
        }
        // The suffix in capitals shows that a project is told from a plain sample whatever its
        // letter case.
        const std::string project = FFolder.File("Chosen.KRV");
        SaveProject(model, project);
        TWizardModel loaded;
        loaded.LearnSample.SetLearnSampleFileName(project);
        // A single click both loads the project and moves on. Afterwards the box names the
        // project's sample and no longer the project.
        loaded.btnNextClick();
        EXPECT_EQ(loaded.FState, c.Reached);
        EXPECT_EQ(loaded.FActivePage, c.Reached);
        EXPECT_EQ(loaded.FSample.FFieldCount, 3);
        EXPECT_EQ(loaded.FOutputCount, c.Outputs);
        EXPECT_EQ(loaded.LearnSample.edtLearnSampleFileName.Text, FSample);
        // The network has the shape of the restored roles.
        EXPECT_EQ(loaded.FNetwork.GetLayerSize(0), c.Saved == tsLearnSample ? 10 : 2);
        // The next pass saves under the same name, and a save would keep sections found in an
        // existing file.
        std::filesystem::remove(project);
    }
}

// A save that fails leaves the previous file exactly as it was.
TEST_F(Project, ASaveThatFailsLeavesThePreviousFileAsItWas)
{
    TWizardModel model;
    OpenAt(model, tsInfo);
    SaveProject(model, FProject);
    const std::string before = GetFile(FProject);
    model.btnPrevClick();
    model.LearnConfig.edtMiu.Text = "0,9";
    // Set directly, so that the save covers the training settings and the network without Next
    // having to accept the faulty text first. The comma in "0,9" is no decimal point, and the
    // conversion fails.
    model.FState = tsPredict;
    EXPECT_EQ(ErrorOf([&] { SaveProject(model, FProject); }), "'0,9' is not a valid floating point value");
    EXPECT_EQ(GetFile(FProject), before);

    const std::string nowhere = FFolder.File("no/such/folder.krv");
    // Moved back before the training page, so the faulty text is no longer part of the save and
    // the missing folder is the only reason left to fail. The folder is not created either.
    model.FState = tsNetConfig;
    EXPECT_EQ(ErrorOf([&] { SaveProject(model, nowhere); }),
              "Не удаётся записать файл " + nowhere + ": папка не существует");
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

TEST_F(Project, TheCloseQuestionSavesOnYesAndEveryAnswerStopsARun)
{
    const struct {
        TCloseAnswer Answer;
        bool Closes;
        bool Saves;
    } cases[] = {
        {TCloseAnswer::Yes, true, true}, {TCloseAnswer::No, true, false}, {TCloseAnswer::Cancel, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Answer));
        // Whether the file exists is the sign that a save took place, so the one from the answer
        // Yes must be gone before the next answer.
        std::filesystem::remove(FProject);
        TWizardModel model;
        EXPECT_FALSE(HasUnsavedChanges(model));
        OpenAt(model, tsLearn);
        EXPECT_TRUE(HasUnsavedChanges(model));
        // The result tells whether the window may close. Yes and No both allow it and differ only
        // in the file; Cancel refuses and writes nothing.
        EXPECT_EQ(AnswerCloseQuestion(model, c.Answer, FProject), c.Closes);
        EXPECT_EQ(std::filesystem::exists(FProject), c.Saves);
    }
    // A save that fails keeps the window open.
    TWizardModel model;
    OpenAt(model, tsLearn);
    model.LearnConfig.edtTS.Text = "x";
    // The error passes through AnswerCloseQuestion, so the caller gets no result that would let it
    // close the window.
    EXPECT_EQ(ErrorOf([&] { AnswerCloseQuestion(model, TCloseAnswer::Yes, FProject); }),
              "'x' is not a valid floating point value");
}

// Editing roles on page 1 is a change the close question asks about, even
// though the network page, when shown, clears the page's change flag.
TEST_F(Project, AppliedFieldEditsCountAsUnsavedChanges)
{
    TWizardModel saved;
    OpenAt(saved, tsEntryConfig);
    SaveProject(saved, FProject);
    TWizardModel model;
    LoadProject(model, FProject);
    // The starting point: right after a load nothing is unsaved, so the change reported at the end
    // can only come from the edit below.
    ASSERT_FALSE(HasUnsavedChanges(model));
    model.EntryConfig.SelectField(0);
    model.EntryConfig.SetUseFieldAs(ftUnused);
    model.btnNextClick();
    EXPECT_EQ(model.FState, tsNetConfig);
    // The two flags part here. FPageChanged speaks for the page being shown and is off again after
    // the move; FModified keeps the edit in mind, and the close question still has a reason to
    // ask.
    EXPECT_FALSE(model.FPageChanged);
    EXPECT_TRUE(model.FModified);
    EXPECT_TRUE(HasUnsavedChanges(model));
}

} // namespace
