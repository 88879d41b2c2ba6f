// SPDX-License-Identifier: MIT
#include "demo.h"
#include "ErrorBox.h"
#include "TempFolder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

// Input neuron 0 (s1, no normalisation) alone reaches the output, which is
// read back linearly over 0 ... 6: s1 = 0.5 gives exactly 3.
std::string Project(const char* Input1, const char* Input2, const char* Output)
{
    // The inputs have no FieldType line, so ReadDef's default makes them inputs; the output has no
    // NormType line and falls back to linear. For s1 = 0.5 the neuron gets 2 * 0.5 - 1 = 0, the
    // network answers 0.5, and 0.5 of the range 0 ... 6 is 3.
    return std::string("[Phase2]\r\nAvailableFieldsCount=3\r\n") + "FieldName_0=" + Input1 + "\r\nNormType_0=3\r\n" +
        "FieldName_1=" + Input2 + "\r\nNormType_1=3\r\n" + "FieldName_2=" + Output +
        "\r\nFieldType_2=1\r\nMIN_2=0\r\nMAX_2=6\r\n"
        "[Network]\r\nAlpha=1\r\nCountLayers=2\r\nLayer_0=2\r\nLayer_1=1\r\nW_0_0_0=1\r\nW_0_1_0=0\r\nWT_0_0=0\r\n";
}

// A test calls Start (or fills FForm itself) before Click, which works on the form in FForm. Boxes
// raised while the form is built or clicked collect in FBoxes.
class Demo : public testing::Test {
protected:
    void SetUp() override
    {
        // Without a handler ShowException would run the real box and the test would wait for
        // someone to close it. The handler holds this fixture's address, so TearDown has to remove
        // it.
        SetErrorBoxHandler([this](const QString& Caption, const QString& Text) {
            EXPECT_EQ(Caption, QCoreApplication::applicationName());
            FBoxes.push_back(Text.toStdString());
        });
    }
    void TearDown() override
    {
        // The form is itself a top-level widget and must be gone before the check below, which
        // then finds a message box or window left behind.
        FForm.reset();
        SetErrorBoxHandler(nullptr);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }

    // The form started beside Project, or beside nothing.
    TForm1& Start(const std::optional<std::string>& Project)
    {
        // One test may start the form several times in the same folder, so a project left by an
        // earlier start is removed; removing a file that is not there is no error.
        if (Project)
            PutFile(FFolder.File("sum.krv"), *Project);
        else
            std::filesystem::remove(FFolder.File("sum.krv"));
        FForm.reset();
        // The constructor already loads the project: the file must be in place by now, and a
        // failed load has put its box into FBoxes when Start returns.
        FForm.emplace(QString::fromStdString(FFolder.Path().string()));
        FForm->show();
        return *FForm;
    }

    std::vector<std::string> Click(const char* Text1, const char* Text2)
    {
        // Boxes of the start and of earlier clicks are dropped, so the result holds just those of
        // this click. The click is handled before mouseClick returns.
        FBoxes.clear();
        FForm->Edit1->setText(QString::fromUtf8(Text1));
        FForm->Edit2->setText(QString::fromUtf8(Text2));
        QTest::mouseClick(FForm->Button1, Qt::LeftButton);
        return FBoxes;
    }

    TTempFolder FFolder;
    std::vector<std::string> FBoxes;
    // Optional because a widget can be neither copied nor moved, while Start has to build a new
    // one within the same test.
    std::optional<TForm1> FForm;
};

TEST_F(Demo, StartsWithItsControlsAsDrawn)
{
    TForm1& form = Start(Project("s1", "s2", "res"));
    EXPECT_TRUE(FBoxes.empty());
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.windowTitle(), "Form1");
    // The text is stored beside the widget because QWidget has no text(); each control's own class
    // supplies it.
    struct TControl {
        QWidget* Widget;
        const char* Name;
        QRect Geometry;
        QString Text;
    };
    const TControl controls[] = {
        {form.Edit1, "Edit1", QRect(40, 12, 121, 21), form.Edit1->text()},
        {form.Edit2, "Edit2", QRect(40, 44, 121, 21), form.Edit2->text()},
        {form.Button1, "Button1", QRect(64, 80, 75, 25), form.Button1->text()},
        {form.Label1, "Label1", QRect(48, 116, 109, 21), form.Label1->text()},
    };
    for (const TControl& c : controls) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Widget->objectName(), c.Name);
        EXPECT_EQ(c.Widget->geometry(), c.Geometry);
        EXPECT_EQ(c.Text, c.Name);
        // The form's inside is 195 x 144. The label, for one, ends at 48 + 109 = 157 and 116 + 21
        // = 137 and so is not cut off.
        EXPECT_TRUE(form.rect().contains(c.Geometry));
    }
}

TEST_F(Demo, ShowsTheResultInTheShortestForm)
{
    Start(Project("S1", "S2", "res")); // names compare without regard to case
    // The 7 arrives over a weight of 0 and does not change the answer.
    EXPECT_TRUE(Click("0.5", "7").empty());
    EXPECT_EQ(FForm->Label1->text(), "3");
    // Blanks around a number are accepted. The result is shown with 15 significant digits.
    EXPECT_TRUE(Click(" 1 ", "7").empty());
    EXPECT_EQ(FForm->Label1->text(), "4.38635147178003"); // 6 / (1 + e^-1)
}

// The build puts the bundled sum project beside the program, which a
// newcomer starts at once.
TEST_F(Demo, TheBundledProjectBesideTheProgramAddsOneAndTwo)
{
    // Start is bypassed since it would write or remove a project in the temporary folder instead
    // of using the bundled one.
    FForm.emplace(QStringLiteral(KORVALIS_DEMO_FOLDER));
    FForm->show();
    EXPECT_TRUE(FBoxes.empty());
    EXPECT_TRUE(Click("1", "2").empty());
    bool number = false;
    const double sum = FForm->Label1->text().toDouble(&number);
    EXPECT_TRUE(number) << FForm->Label1->text().toStdString();
    // To 1 % of the range of the sums the network learned, 0 ... 20.
    EXPECT_NEAR(sum, 3, 0.2);
}

TEST_F(Demo, ReportsEachFailureAndGoesOn)
{
    // AfterAValidClick is the label after a second click with readable numbers: a result if the
    // project has all three names, the untouched "Label1" if the same lookup fails again.
    struct TCase {
        const char* What;
        std::optional<std::string> Project;
        const char *Text1, *Text2;
        std::vector<std::string> BoxesAtStart, Boxes;
        const char* AfterAValidClick;
    };
    // The cases stop Button1Click at successive steps: reading Edit1, reading Edit2 after s1 has
    // been set, finding s1, finding s2, and finding res after a computation that succeeded. The
    // label is written last, so it stays unchanged in all of them. Without a project FNetwork
    // still exists, because FormCreate stores it before loading, and the click reports the missing
    // name.
    const TCase cases[] = {
        {"untouched boxes",
         Project("s1", "s2", "res"),
         "Edit1",
         "Edit2",
         {},
         {"'Edit1' is not a valid floating point value."},
         "3"},
        {"a decimal comma",
         Project("s1", "s2", "res"),
         "1",
         "2,5",
         {},
         {"'2,5' is not a valid floating point value."},
         "3"},
        {"no project", std::nullopt, "1", "2", {"Range check error."}, {"Вход с именем s1 не существует."}, "Label1"},
        {"no input s2", Project("s1", "x", "res"), "1", "2", {}, {"Вход с именем s2 не существует."}, "Label1"},
        {"no output res", Project("s1", "s2", "sum"), "1", "2", {}, {"Выход с именем res не существует."}, "Label1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Boxes of the previous case must go before Start, whose own boxes are compared next.
        FBoxes.clear();
        Start(c.Project);
        EXPECT_EQ(FBoxes, c.BoxesAtStart);
        EXPECT_EQ(Click(c.Text1, c.Text2), c.Boxes);
        EXPECT_EQ(FForm->Label1->text(), "Label1");
        // The window goes on taking clicks.
        Click("0.5", "0");
        EXPECT_EQ(FForm->Label1->text(), c.AfterAValidClick);
    }
}

// The demonstration program's error box: its text as it is (a file name may
// look like markup) and the program's message when memory runs out.
TEST(DemoErrorBox, ShowsPlainTextAndTheProgramsMessagesForLackOfMemoryAndUnknownFailures)
{
    // The box is inspected without being shown, so nothing waits on it.
    const auto box = MakeErrorBox(nullptr, QStringLiteral("<b>sum.krv</b><img src=\"sum.png\">"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), "<b>sum.krv</b><img src=\"sum.png\">");

    std::vector<QString> boxes;
    // This test has no fixture to remove the handler, which refers to a local vector and must not
    // outlive it.
    SetErrorBoxHandler([&](const QString&, const QString& Text) { boxes.push_back(Text); });
    ShowException(nullptr, std::make_exception_ptr(std::bad_alloc()));
    // An int is not derived from std::exception and carries no message, so the text for unknown
    // failures is used.
    ShowException(nullptr, std::make_exception_ptr(42));
    SetErrorBoxHandler(nullptr);
    EXPECT_EQ(boxes, (std::vector<QString>{"Out of memory.", "Неизвестная ошибка."}));
}

} // namespace

int main(int argc, char** argv)
{
    // GoogleTest takes its own options out of argv before Qt reads the rest.
    testing::InitGoogleTest(&argc, argv);
    // QApplication chooses its platform when constructed, so the default must be set earlier; a
    // platform named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // This has to follow QApplication, whose construction may apply the user's locale; the tests
    // expect a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
