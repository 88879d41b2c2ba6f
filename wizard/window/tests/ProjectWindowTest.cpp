// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFiles.h"
#include "Modal.h"
#include "ProjectFile.h"
#include "Random.h"
#include "WindowFixture.h"
#include "fmSplash.h"
#include "fmWizard.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

using namespace std::chrono_literals;

namespace {

// The window with a sample of two inputs and a target in a fresh folder.
class ProjectWindow : public TWindowTest {
protected:
    void SetUp() override
    {
        // The seed is set before the base SetUp, so that random draws made from there on, such as
        // the network's weights, do not depend on which tests ran earlier.
        SetRandSeed(7);
        TWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // In each of the six rows res is s1 + s2, for example 4 + 1 = 5. The stream is a
        // temporary, so the file is flushed and closed at the end of this statement, before a page
        // reads it.
        std::ofstream(sample.toStdString()) << "s1 s2 res\n1 2 3\n4 1 5\n2 2 4\n0 3 3\n5 5 10\n3 1 4\n";
    }

    // Selecting the old text first makes the keys replace it instead of adding to it. The keys go
    // through the box's own key handling, as a user's would. The focus stays in the box, so a
    // value that is taken over on leaving it needs a call of Leave afterwards.
    void Type(QLineEdit* Edit, const QString& Text)
    {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
    }
    void Type(const char* Name, const QString& Text) { Type(Find<QLineEdit>(Name), Text); }
    // Leaves a box the way a click elsewhere in the window does.
    static void Leave(QWidget* Control)
    {
        // sendEvent delivers at once, so the box's handlers have run when Leave returns and the
        // event may live on the stack. The focus itself does not move.
        QFocusEvent event(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(Control, &event);
    }
    void TypeCell(const char* Grid, int Row, const QString& Text)
    {
        QTableWidget* grid = Find<QTableWidget>(Grid);
        // Column 0 holds the names and row 0 the headings, so values begin at row 1 of column 1.
        // The item must already exist. Setting its text makes the table report a changed item, as
        // an edit by hand does.
        grid->item(Row, 1)->setText(Text);
    }
    QString Cell(const char* Grid, int Row, int Column = 1)
    {
        const QTableWidgetItem* item = Find<QTableWidget>(Grid)->item(Row, Column);
        // The placeholder tells a cell without an item from one whose text is empty.
        return item ? item->text() : QStringLiteral("<none>");
    }

    // Page 0 names the sample, page 1 makes res the target.
    void OpenSample()
    {
        Type("edtLearnSampleFileName", sample);
        Next();
        ASSERT_EQ(Page(), tsEntryConfig);
        // Row 2 is the third column of the sample, res. It must be selected before the radio
        // button is clicked, because the role is given to the field selected in the list.
        Find<QListWidget>("lbAvailableFields")->setCurrentRow(2);
        Find<QRadioButton>("rgUseFieldAs_1")->click();
    }
    void OpenAt(std::int32_t Target)
    {
        // The walk begins on the fields page, so a Target at or before that page leaves the window
        // there. The loop ends only when Target is reached, so the pages on the way have to accept
        // the values they hold.
        OpenSample();
        while (Page() < Target)
            Next();
    }

    // Loads a project into a window as the wizard does at start-up.
    static void Load(TfrmWizard& Window, const QString& FileName)
    {
        Window.Run([&] { LoadProject(Window.Model(), FileName.toStdString()); });
    }

    void Close(QMessageBox::StandardButton Answer, const QString& FileName = {})
    {
        // The answers are queued before close(), which asks its question and runs the save dialog
        // before it returns. Without a FileName nothing is queued for the dialog, which then
        // counts as left without a choice.
        modal.Answers = {Answer};
        if (!FileName.isEmpty())
            modal.FileNames = {FileName};
        form->close();
    }

    // The folder is declared before the two paths because members are initialised in the order of
    // declaration and both paths are built from it. It is deleted with its files when the fixture
    // goes.
    QTemporaryDir folder;
    const QString sample = folder.filePath(QStringLiteral("sum.txt"));
    const QString project = folder.filePath(QStringLiteral("sum.krv"));
};

TEST_F(ProjectWindow, ClosingUnchangedAsksNothing)
{
    form->close();
    EXPECT_TRUE(modal.Boxes.empty());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ProjectWindow, TheCloseQuestionSavesClosesOrKeepsTheWindowOpen)
{
    // Yes closes the window only if a file is named for the save; with the dialog left empty it
    // acts like Cancel. No closes without writing anything.
    const struct {
        const char* Name;
        QMessageBox::StandardButton Answer;
        bool GiveFile;
        bool Closes;
        bool Saves;
    } cases[] = {
        {"yes", QMessageBox::Yes, true, true, true},
        {"yes, the dialog left without a file", QMessageBox::Yes, false, false, false},
        {"no", QMessageBox::No, false, true, false},
        {"cancel", QMessageBox::Cancel, false, false, false},
    };
    // One walk through the pages serves all four cases: the changes still count as unsaved after
    // the first case has written the file, so the question comes again.
    OpenAt(tsLearnConfig);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The file and the records of the case before are removed, so that the checks below see
        // only what this case did. The window is shown again because a case may have closed it.
        QFile::remove(project);
        modal.Boxes.clear();
        modal.SaveDialogs.clear();
        form->show();
        Close(c.Answer, c.GiveFile ? project : QString());
        ASSERT_EQ(modal.Boxes.size(), 1u);
        EXPECT_EQ(modal.Boxes[0].Caption, "Korvalis");
        EXPECT_EQ(modal.Boxes[0].Text, "Имеются несохраненные изменения. Сохранить их?");
        EXPECT_EQ(modal.Boxes[0].Icon, QMessageBox::Question);
        EXPECT_EQ(modal.Boxes[0].Buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(form->isVisible(), !c.Closes);
        EXPECT_EQ(QFile::exists(project), c.Saves);
        if (c.Answer == QMessageBox::Yes) {
            ASSERT_EQ(modal.SaveDialogs.size(), 1u);
            EXPECT_EQ(modal.Filters.back(), "Файлы Korvalis (*.krv)");
            EXPECT_EQ(modal.SaveDialogs[0], std::make_pair(QStringLiteral("krv"), QStringLiteral("Default")));
        }
    }
}

// A save that fails while closing shows its message, keeps the window open
// and leaves the file that was there.
TEST_F(ProjectWindow, AFailedSaveWhileClosingKeepsTheWindowAndTheFile)
{
    OpenAt(tsInfo);
    // The old project holds just a State of 3, a mark to recognise it by after the failed save.
    std::ofstream(project.toStdString()) << "[Main]\r\nState=3\r\n";
    // The comma makes the text unreadable as a number, so the save fails while converting it. It
    // is put straight into the model, past the edit box.
    Model().LearnConfig.edtTS.Text = "0,1";
    Close(QMessageBox::Yes, project);
    // The first box is the close question, the second the message of the failed save.
    ASSERT_EQ(modal.Boxes.size(), 2u);
    EXPECT_EQ(modal.Boxes[1].Text, "'0,1' is not a valid floating point value.");
    EXPECT_TRUE(form->isVisible());
    // State is still 3 and no Phase1 section has appeared, so the failed save has neither replaced
    // the file nor written part of a project into it.
    EXPECT_EQ(TIniFile(project.toStdString()).ReadInteger("Main", "State", 0), 3);
    EXPECT_FALSE(TIniFile(project.toStdString()).SectionExists("Phase1"));
}

// Saved on page 6 through "Сохранить", loaded in a new window: every page
// shows what was saved.
TEST_F(ProjectWindow, AProjectSavedAndLoadedShowsEveryPageAsItWas)
{
    OpenSample();
    // Each of the first two fields gets a different change, an automatic normalisation for s1 and
    // a new maximum for s2, so that a mix-up of fields on loading would show.
    Find<QListWidget>("lbAvailableFields")->setCurrentRow(0);
    Find<QRadioButton>("rgNormalizeFieldAs_2")->click();
    Find<QListWidget>("lbAvailableFields")->setCurrentRow(1);
    Type("edtParmMax", QStringLiteral("7.5"));
    Leave(Find<QLineEdit>("edtParmMax"));
    Next();
    ASSERT_EQ(Page(), tsNetConfig);
    auto* layers = Find<QAbstractSpinBox>("seHideLayerCount");
    // The spin box keeps its text in an inner line edit. That text is selected so that the 2
    // replaces the old count. The count has to come before the cells, since rows 1 and 2 of the
    // grid stand for the two layers.
    layers->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(layers, "2");
    TypeCell("sgHideLayerConfig", 1, QStringLiteral("4"));
    TypeCell("sgHideLayerConfig", 2, QStringLiteral("3"));
    Type("edtAlpha", QStringLiteral("0.75"));
    Leave(Find<QLineEdit>("edtAlpha"));
    // The same number is typed again with another spelling. The loaded window must show 0.750,
    // which proves that the text is kept as typed and not rebuilt from the number.
    Type("edtAlpha", QStringLiteral("0.750"));
    Leave(Find<QLineEdit>("edtAlpha"));
    Next();
    ASSERT_EQ(Page(), tsLearnConfig);
    // This box comes back with all nine digits, while 0.0123456 in edtMaxTestErr below comes back
    // as 0.012346, rounded to five significant digits. The two expectations after loading differ
    // for that reason.
    Type("edtTS", QStringLiteral("0.123456789"));
    Find<QCheckBox>("cbMaxTestErr")->click();
    Type("edtMaxTestErr", QStringLiteral("0.0123456"));
    Find<QCheckBox>("cbTestIdent")->click();
    // Three steps lead over the summary and training pages to the prediction page. No training is
    // started, so the output compared later comes from the weights as they were first drawn.
    Next();
    Next();
    Next();
    ASSERT_EQ(Page(), tsPredict);
    TypeCell("sgInp", 1, QStringLiteral("1"));
    TypeCell("sgInp", 2, QStringLiteral("2"));
    Find<QPushButton>("btnPredict")->click();
    const QString output = Cell("sgOut", 1);
    modal.FileNames = {project};
    Find<QPushButton>("btnStore")->click();
    ASSERT_TRUE(modal.Boxes.empty()) << modal.Boxes[0].Text.toStdString();
    EXPECT_FALSE(Model().FPageChanged);
    // The order of the sample's rows is kept here to be compared with the one the loaded project
    // has.
    const std::vector<std::int32_t> index = Model().FSample.FIndex;

    // With another seed, a window that drew its weights or row order afresh instead of reading
    // them from the file would give different results below.
    SetRandSeed(8);
    TfrmWizard loaded;
    loaded.show();
    Load(loaded, project);
    ASSERT_TRUE(modal.Boxes.empty()) << modal.Boxes[0].Text.toStdString();
    // The fixture's Find looks in its own window, so the loaded one needs a lookup of its own. It
    // returns plain widgets, and the static casts below rely on each name belonging to a control
    // of that type.
    const auto find = [&](const char* Name) { return loaded.findChild<QWidget*>(QString::fromLatin1(Name)); };
    EXPECT_EQ(loaded.findChild<QStackedWidget*>("pcHost")->currentIndex(), tsPredict);
    EXPECT_FALSE(loaded.Model().FPageChanged);
    EXPECT_FALSE(loaded.Model().FModified);
    EXPECT_EQ(loaded.Model().FSample.FIndex, index);
    EXPECT_EQ(loaded.Model().FSample.FFields[0].NormType, ntAuto);
    EXPECT_EQ(loaded.Model().FSample.FFields[1].Max, 7.5);
    EXPECT_EQ(loaded.Model().FSample.FFields[2].FieldType, ftTarget);
    EXPECT_EQ(static_cast<QLineEdit*>(find("edtLearnSampleFileName"))->text(), sample);
    EXPECT_EQ(static_cast<QAbstractSpinBox*>(find("seHideLayerCount"))->text(), "2");
    const auto* grid = static_cast<QTableWidget*>(find("sgHideLayerConfig"));
    EXPECT_EQ(grid->item(1, 1)->text(), "4");
    EXPECT_EQ(grid->item(2, 1)->text(), "3");
    EXPECT_EQ(static_cast<QLineEdit*>(find("edtAlpha"))->text(), "0.750");
    EXPECT_EQ(static_cast<QLineEdit*>(find("edtTS"))->text(), "0.123456789");
    EXPECT_EQ(static_cast<QLineEdit*>(find("edtMaxTestErr"))->text(), "0.012346");
    EXPECT_TRUE(static_cast<QCheckBox*>(find("cbMaxTestErr"))->isChecked());
    EXPECT_TRUE(find("edtMaxTestErr")->isEnabled());
    EXPECT_TRUE(static_cast<QCheckBox*>(find("cbTestIdent"))->isChecked());
    EXPECT_TRUE(find("seTestIdent")->isEnabled());
    const auto* inputs = static_cast<QTableWidget*>(find("sgInp"));
    ASSERT_EQ(inputs->rowCount(), 3);
    EXPECT_EQ(inputs->item(1, 0)->text(), "s1");
    EXPECT_EQ(inputs->item(2, 0)->text(), "s2");
    // The loaded network computes what the saved one did.
    inputs->item(1, 1)->setText(QStringLiteral("1"));
    inputs->item(2, 1)->setText(QStringLiteral("2"));
    static_cast<QPushButton*>(find("btnPredict"))->click();
    // To the 15 digits the weights are stored with.
    EXPECT_NEAR(static_cast<QTableWidget*>(find("sgOut"))->item(1, 1)->text().toDouble(), output.toDouble(),
                1e-12 * std::abs(output.toDouble()));
}

TEST_F(ProjectWindow, ThePredictionPageShowsOutputsAndKeepsThemOnAFailure)
{
    OpenAt(tsPredict);
    auto* inputs = Find<QTableWidget>("sgInp");
    // One heading row and two inputs make three rows; the output grid has the heading and res.
    ASSERT_EQ(inputs->rowCount(), 3);
    ASSERT_EQ(Find<QTableWidget>("sgOut")->rowCount(), 2);
    EXPECT_EQ(Cell("sgOut", 1, 0), "res");
    TypeCell("sgInp", 1, QStringLiteral("1"));
    TypeCell("sgInp", 2, QStringLiteral("2"));
    Find<QPushButton>("btnPredict")->click();
    const QString output = Cell("sgOut", 1);
    EXPECT_FALSE(output.isEmpty());
    bool number = false;
    output.toDouble(&number);
    EXPECT_TRUE(number) << output.toStdString();

    // A decimal comma is refused. The message appears and the output of the run before stays in
    // the grid.
    TypeCell("sgInp", 2, QStringLiteral("2,5"));
    Find<QPushButton>("btnPredict")->click();
    ASSERT_EQ(modal.Boxes.size(), 1u);
    EXPECT_EQ(modal.Boxes[0].Text, "'2,5' is not a valid floating point value.");
    EXPECT_EQ(Cell("sgOut", 1), output);

    // Cancelling the save dialog changes nothing.
    Model().FPageChanged = true;
    // No file name is queued, so the dialog returns none. The change flag, which a completed save
    // clears, must stay set.
    Find<QPushButton>("btnStore")->click();
    EXPECT_TRUE(Model().FPageChanged);
    EXPECT_FALSE(QFile::exists(project));
}

TEST_F(ProjectWindow, AProjectChosenOnTheSamplePageLandsOnThePageAfterItsOwn)
{
    OpenAt(tsInfo);
    // The project is saved with the summary page as its current one, so a window that opens it
    // goes one page further, to the training page.
    SaveProject(Model(), project.toStdString());
    TfrmWizard other;
    other.show();
    auto* name = other.findChild<QLineEdit*>("edtLearnSampleFileName");
    name->setFocus();
    QTest::keyClicks(name, project);
    other.findChild<QPushButton*>("btnNext")->click();
    ASSERT_TRUE(modal.Boxes.empty()) << modal.Boxes[0].Text.toStdString();
    EXPECT_EQ(other.findChild<QStackedWidget*>("pcHost")->currentIndex(), tsLearn);
    // The box no longer shows the project's name that was typed but the sample file the project
    // refers to.
    EXPECT_EQ(name->text(), sample);
}

// The bundled examples open, through the real window, on the prediction page
// and answer as the README says they do.
class BundledExample : public TWindowTest {
protected:
    // Loads Name.krv of the examples and types Inputs into sgInp; returns
    // the outputs computed for them.
    std::vector<double> Predict(const std::vector<QString>& Inputs)
    {
        auto* inputs = Find<QTableWidget>("sgInp");
        // Input i goes to row i + 1, below the headings. Inputs must not outnumber the grid's
        // rows; rows beyond them keep their earlier values.
        for (std::size_t i = 0; i < Inputs.size(); ++i)
            inputs->item(static_cast<int>(i) + 1, 1)->setText(Inputs[i]);
        Find<QPushButton>("btnPredict")->click();
        // The outputs are read back from the grid's text, in the order of its rows. A text that is
        // no number would count as 0.
        std::vector<double> outputs;
        auto* grid = Find<QTableWidget>("sgOut");
        for (int row = 1; row < grid->rowCount(); ++row)
            outputs.push_back(grid->item(row, 1)->text().toDouble());
        return outputs;
    }
    void Open(const char* Name)
    {
        form->Run([&] { LoadProject(Model(), std::string(KORVALIS_EXAMPLES "/") + Name); });
        ASSERT_TRUE(modal.Boxes.empty()) << modal.Boxes[0].Text.toStdString();
        ASSERT_EQ(Page(), tsPredict);
        EXPECT_FALSE(HasUnsavedChanges(Model()));
    }
    QStringList Names(const char* Grid)
    {
        QStringList names;
        auto* grid = Find<QTableWidget>(Grid);
        for (int row = 1; row < grid->rowCount(); ++row)
            names << grid->item(row, 0)->text();
        return names;
    }
};

TEST_F(BundledExample, SumAddsOneAndTwo)
{
    Open("sum.krv");
    EXPECT_EQ(Names("sgInp"), (QStringList{"s1", "s2"}));
    EXPECT_EQ(Names("sgOut"), QStringList{"res"});
    // The tolerance below comes from this field's range: 1 % of 20 - 0 is 0.2, so 1 + 2 may give
    // anything from 2.8 to 3.2.
    const TFieldInfo& res = Model().FSample.FFields[2];
    ASSERT_EQ(res.Name, "res");
    EXPECT_EQ(res.DataMin, 0);
    EXPECT_EQ(res.DataMax, 20);
    // To 1 % of the range of the sums learned.
    const struct {
        const char *A, *B;
        double Sum;
    } sums[] = {{"1", "2", 3}, {"2.5", "4", 6.5}, {"5", "5", 10}};
    for (const auto& s : sums)
        EXPECT_NEAR(Predict({s.A, s.B}).at(0), s.Sum, 0.01 * (res.DataMax - res.DataMin)) << s.A << " + " << s.B;
}

TEST_F(BundledExample, IrisNamesTheClassOfAlmostEveryFlower)
{
    Open("iris.krv");
    EXPECT_EQ(Names("sgInp"), (QStringList{"SepalLength", "SepalWidth", "PetalLength", "PetalWidth"}));
    EXPECT_EQ(Names("sgOut"), (QStringList{"Setosa", "Versicolor", "Virginica"}));
    std::ifstream sample(KORVALIS_EXAMPLES "/iris.txt");
    std::string line;
    // The first line holds the column names and is skipped.
    std::getline(sample, line);
    int flowers = 0;
    int right = 0;
    while (std::getline(sample, line)) {
        // A row has seven cells: four measurements, then one column for each of the three classes,
        // with a 1 in the flower's own.
        const QStringList cells = QString::fromStdString(line).split(u' ');
        ASSERT_EQ(cells.size(), 7) << line;
        const std::vector<double> classes = Predict({cells[0], cells[1], cells[2], cells[3]});
        // The class with the largest output is the answer. Outputs of 0.1, 0.8 and 0.2 give best =
        // 1, and the flower counts as right if cells[5] is 1.
        const auto best = std::max_element(classes.begin(), classes.end()) - classes.begin();
        right += cells[4 + best] == "1";
        ++flowers;
    }
    EXPECT_EQ(flowers, 150);
    // 147 with the weights as committed; a flower or two near the border of
    // two classes may fall either way where training rounds differently.
    EXPECT_GE(right, 145) << right;
}

// The newcomer's first session: the wizard started on a copy of the sum
// project computes a sum, trains on, saves under a new name and closes; started
// again on the saved project it shows everything as it was.
TEST_F(BundledExample, ASessionOnTheSumProjectIsThereWhenTheProjectIsOpenedAgain)
{
    const QTemporaryDir folder;
    // The sample is copied beside its project, and the last checks expect its path in this folder.
    // Working on copies also leaves the examples unchanged.
    for (const char* name : {"sum.krv", "sum.txt"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVALIS_EXAMPLES "/") + name, folder.filePath(name)));
    const QString saved = folder.filePath(QStringLiteral("mine.krv"));
    // Starts a window as the program does, with the program's name and the project as arguments.
    // It is hidden first, so that the visibility check at the end proves that FormActivate has
    // shown it.
    const auto start = [&](TfrmWizard& Window, const QString& Project) {
        Window.hide();
        // ShowTime is shared by all splash windows, so it is cut to 10 ms for this start only and
        // then set back to 2000 ms.
        TfrmSplash::ShowTime = 10ms;
        Window.FormActivate({QStringLiteral("wizard"), Project});
        TfrmSplash::ShowTime = 2000ms;
        // The splash's picture is not in the tests' folders.
        std::erase_if(modal.Boxes, [](const TPresetModal::TShownBox& Box) { return Box.Text.contains("Splash.bmp"); });
        ASSERT_TRUE(modal.Boxes.empty()) << modal.Boxes[0].Text.toStdString();
        ASSERT_TRUE(Window.isVisible());
    };

    start(*form, folder.filePath(QStringLiteral("sum.krv")));
    ASSERT_EQ(Page(), tsPredict);
    EXPECT_NEAR(Predict({"1", "2"}).at(0), 3, 0.2);
    // A few more epochs.
    while (Page() > tsLearnConfig)
        Prev();
    auto* epochs = Find<QAbstractSpinBox>("seEpoch");
    epochs->findChild<QLineEdit*>()->selectAll();
    // The run continues from the epoch count stored in the project. A limit of N ends a run after
    // epoch N + 1, hence the 20006 expected below.
    QTest::keyClicks(epochs, "20005");
    Next();
    Next();
    ASSERT_EQ(Page(), tsLearn);
    Find<QPushButton>("btnLearn")->click();
    // The only box is the message that ends the run. It is cleared afterwards so that the close
    // question can be counted alone.
    ASSERT_EQ(modal.Boxes.size(), 1u);
    EXPECT_EQ(Model().FNetwork.Epoch, 20006);
    modal.Boxes.clear();
    Next();
    // This is the output after the further training, the value the reopened project has to
    // reproduce.
    const double sum = Predict({"1", "2"}).at(0);
    modal.FileNames = {saved};
    Find<QPushButton>("btnStore")->click();
    ASSERT_TRUE(QFile::exists(saved));
    // The training counts as a change until the window is closed.
    modal.Answers = {QMessageBox::No};
    form->close();
    ASSERT_EQ(modal.Boxes.size(), 1u);
    EXPECT_FALSE(form->isVisible());
    modal.Boxes.clear();

    // The fixture's window is replaced by a new one, so that Page, Find and Model now report on it
    // and nothing remains of the first session except its files.
    form = std::make_unique<TfrmWizard>();
    start(*form, saved);
    EXPECT_EQ(Page(), tsPredict);
    EXPECT_FALSE(HasUnsavedChanges(Model()));
    // The epoch count and the limit typed into the box are both stored with the project, so
    // training could go on from here.
    EXPECT_EQ(Model().FNetwork.Epoch, 20006);
    EXPECT_EQ(Find<QAbstractSpinBox>("seEpoch")->text(), "20005");
    EXPECT_EQ(Find<QTableWidget>("sgInp")->item(1, 0)->text(), "s1");
    EXPECT_EQ(QString::fromStdString(Model().FSample.FLearnSampleFileName), folder.filePath(QStringLiteral("sum.txt")));
    // To the 15 digits the weights are stored with.
    EXPECT_NEAR(Predict({"1", "2"}).at(0), sum, 1e-12 * sum);
}

} // namespace
