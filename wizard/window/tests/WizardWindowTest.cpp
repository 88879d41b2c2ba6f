// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"
#include "Errors.h"
#include "FieldListDelegate.h"
#include "Modal.h"
#include "SampleFixture.h"
#include "WindowFixture.h"
#include "fmWizard.h"
#include "neural.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Drives the window through its own controls, as a user would, and reads the outcome from the
// model, the controls and the boxes that the preset modal recorded. The helpers bring a test to
// page 1 in two ways: with a sample put straight into the model, or with a file typed by name.
class WizardWindow : public TWindowTest {
protected:
    // Leaves a box the way a click elsewhere in the window does.
    static void Leave(QWidget* Control)
    {
        // The event is sent straight to the box, so its leave handling runs even when the window
        // is not active. The keyboard focus itself does not move.
        QFocusEvent event(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(Control, &event);
    }

    // A sample of two inputs and a target on page 1.
    void OpenFieldPage()
    {
        // The fields go into the model behind the window's back, so ShowModel has to bring the
        // controls up to date before Next is clicked.
        FillSample(Model(), {"s1", "s2", "res"});
        form->ShowModel();
        Next();
        ASSERT_EQ(Page(), tsEntryConfig);
    }

    // The texts of the boxes shown so far in the test, oldest first. Nothing clears them between
    // steps, so comparing with a list of one text also proves that no other box came up earlier.
    QStringList Messages() const
    {
        QStringList texts;
        for (const TPresetModal::TShownBox& box : modal.Boxes)
            texts.append(box.Text);
        return texts;
    }

    // A failed ASSERT ends just the function it stands in, so the callers wrap this helper in
    // ASSERT_NO_FATAL_FAILURE to end the test as well. Truncate lets a second call replace the
    // contents of the same file.
    static void WriteSample(const QString& Name, const QByteArray& Text)
    {
        QFile file(Name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(Text), Text.size());
    }

    // Types the sample's name on page 0 and opens it with Next.
    void OpenTypedSample(const QString& Name)
    {
        // Typed key by key rather than set in the model, so that the box's own change handling
        // runs. The keys add to what the box holds, which is nothing in a new window.
        QTest::keyClicks(Find<QLineEdit>("edtLearnSampleFileName"), Name);
        Next();
        ASSERT_EQ(Page(), tsEntryConfig) << Messages().join(u'\n').toStdString();
    }
};

TEST_F(WizardWindow, ControlsCarryTheirNamesHintsAndHelpContexts)
{
    EXPECT_EQ(form->windowTitle(), "Korvalis");
    EXPECT_EQ(form->size(), QSize(567, 385));
    // Equal least and greatest sizes mean that the window cannot be resized.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Find<QPushButton>("btnNext")->toolTip(), "Переход к следующему этапу");
    EXPECT_EQ(Find<QLineEdit>("edtLearnSampleFileName")->toolTip(), "Укажите имя файла с обучающей выборкой");
    EXPECT_EQ(Find<QWidget>("gbNormalizeParm")->property("HelpContext").toInt(), 204);
    EXPECT_EQ(Find<QWidget>("tsLearnConfig")->property("HelpContext").toInt(), 64);
    // These are looked up as plain widgets: the name has to exist, whatever class of control
    // carries it. Other tests find the controls by these same names.
    for (const char* name : {"edtLearnSampleFileName",
                             "btnBrowseLearnSampleFile",
                             "lbAvailableFields",
                             "rgUseFieldAs",
                             "rgNormalizeFieldAs",
                             "edtParmMin",
                             "seHideLayerCount",
                             "sgHideLayerConfig",
                             "edtAlpha",
                             "tbAlpha",
                             "Chart1",
                             "seUseForTeach",
                             "edtTS",
                             "edtMiu",
                             "cbValidate",
                             "cbEpoch",
                             "seEpoch",
                             "mReport",
                             "hErrors",
                             "gpTeach",
                             "gpTest",
                             "sgStat",
                             "btnLearn",
                             "sgInp",
                             "sgOut",
                             "btnPredict",
                             "btnStore",
                             "sbStatus",
                             "imgImage",
                             "btnAbout",
                             "btnQuit"})
        EXPECT_NE(form->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    const std::pair<const char*, const char*> captions[] = {{"tsLearnSample", "обуч.выборка"},
                                                            {"tsEntryConfig", "настройка входов"},
                                                            {"tsNetConfig", "настройка сети"},
                                                            {"tsLearnConfig", "настройка обуч."},
                                                            {"tsInfo", "отчет"},
                                                            {"tsLearn", "обучение"},
                                                            {"tsPredict", "Использ. сети"}};
    for (const auto& [page, caption] : captions)
        EXPECT_EQ(Find<QWidget>(page)->windowTitle(), caption) << page;
}

TEST_F(WizardWindow, StartsOnPageZeroWithItsPicture)
{
    EXPECT_EQ(Page(), tsLearnSample);
    EXPECT_FALSE(Find<QPushButton>("btnPrev")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("btnNext")->isEnabled());
    EXPECT_FALSE(Find<QLabel>("imgImage")->pixmap().isNull());
    EXPECT_EQ(form->property("HelpContext").toInt(), 61);
    EXPECT_FALSE(Model().FPageChanged);
    EXPECT_FALSE(Model().FModified);
}

// No file name has been typed, so the click on Next fails inside its handler. The error has to end
// as one box, with the wizard still on page 0.
TEST_F(WizardWindow, AnEscapedErrorIsShownInTheErrorBoxAndTheClickEnds)
{
    Next();
    ASSERT_EQ(modal.Boxes.size(), 1u);
    EXPECT_EQ(modal.Boxes[0].Caption, "Korvalis Emulator");
    EXPECT_EQ(modal.Boxes[0].Text, "Не указано имя файла БД.");
    EXPECT_EQ(modal.Boxes[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(Page(), tsLearnSample);
}

// An object whose event handler fails, as a handler outside the window's own
// may.
class TFailingObject : public QObject {
public:
    bool event(QEvent*) override { throw EKorvalisError("Сеть не сконфигурирована"); }
};

TEST(ErrorBox, AnErrorEscapingAnyEventHandlerReachesTheBox)
{
    TPresetModal modal;
    TModal::Install(&modal);
    TFailingObject object;
    QEvent event(QEvent::User);
    // sendEvent delivers through the application object, so this is where the exception has to be
    // caught. If it came back out of this call, the test would fail before it reached the checks
    // below.
    QCoreApplication::sendEvent(&object, &event);
    TModal::Install(nullptr);
    ASSERT_EQ(modal.Boxes.size(), 1u);
    // The box adds the full stop: the exception's text has none.
    EXPECT_EQ(modal.Boxes[0].Text, "Сеть не сконфигурирована.");
    EXPECT_EQ(modal.Boxes[0].Caption, "Korvalis Emulator");
}

TEST(QtDialogs, SpeakRussianWhateverTheUsersLanguage)
{
    auto* application = static_cast<TApplication*>(QCoreApplication::instance());
    ASSERT_TRUE(application->LoadTranslations(TLanguage::Russian));
    // QPlatformTheme is the context under which Qt keeps the texts of its standard buttons, so
    // this shows that Qt's translation is loaded beside the program's.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
}

// The chosen language reaches the window's texts, the model's messages and
// the engine's through the hook, and Qt's own buttons.
TEST(Translations, TheWindowTheModelTheEngineAndQtSpeakTheChosenLanguage)
{
    struct TCase {
        TLanguage Language;
        const char* Next;
        const char* Error;
        const char* Engine;
        const char* Cancel;
    };
    auto* application = static_cast<TApplication*>(QCoreApplication::instance());
    // Russian comes last on purpose: the loop leaves its last language loaded, and the other tests
    // of this program expect Russian texts.
    for (const TCase& c :
         {TCase{TLanguage::English, "Next >>", "No database file name is given.", "The network is not configured",
                "Cancel"},
          TCase{TLanguage::Russian, "Далее >>", "Не указано имя файла БД.", "Сеть не сконфигурирована", "Отмена"}}) {
        ASSERT_TRUE(application->LoadTranslations(c.Language));
        TPresetModal modal;
        TModal::Install(&modal);
        {
            // The window lives in a block of its own, so it is gone before the preset modal is
            // taken away and before the next language is loaded. It is made after the language is
            // chosen, so its texts are in that language from the start.
            TfrmWizard form;
            form.show();
            auto* next = form.findChild<QPushButton*>(QStringLiteral("btnNext"));
            EXPECT_EQ(next->text(), QString::fromUtf8(c.Next));
            // With no file name given, this click raises the model's error, which is the text
            // checked in Error.
            next->click();
        }
        TModal::Install(nullptr);
        ASSERT_EQ(modal.Boxes.size(), 1u);
        EXPECT_EQ(modal.Boxes[0].Text, QString::fromUtf8(c.Error));
        try {
            // A network with no layers set up refuses to compute, which is a simple way to get a
            // message from the engine itself.
            TNeuralNetwork().BackPropagate({});
            ADD_FAILURE() << "an empty network computed";
        } catch (const EKorvalisError& e) {
            EXPECT_STREQ(e.what(), c.Engine);
        }
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.Cancel));
    }
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST(QtDialogs, FileDialogsAreQtsOwnInRussianAndNameTheFiltersOnly)
{
    auto* application = static_cast<TApplication*>(QCoreApplication::instance());
    ASSERT_TRUE(application->LoadTranslations(TLanguage::Russian));
    struct TSeen {
        QString Title;
        bool QtsOwn = false;
        bool NamesOnly = false;
    };
    std::vector<TSeen> seen;
    // Answers each dialog as soon as it is up, so that nothing waits.
    QTimer closer;
    // The calls below do not return until their dialog closes, so the dialog has to be answered
    // from a timer that fires in its event loop. A rejected dialog is hidden at once, and the
    // visibility test keeps a later tick from recording it twice.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible()) {
                seen.push_back({dialog->windowTitle(), dialog->testOption(QFileDialog::DontUseNativeDialog),
                                dialog->testOption(QFileDialog::HideNameFilterDetails)});
                dialog->reject();
            }
    });
    closer.start(10);
    // No preset is installed here, so Current gives the modal that opens real dialogs.
    TModal& qt = TModal::Current();
    EXPECT_TRUE(qt.OpenFileName(nullptr, "Текстовые файлы (*.txt)").isEmpty());
    EXPECT_TRUE(qt.SaveFileName(nullptr, "Файлы Korvalis (*.krv)", "krv", "a.krv").isEmpty());
    // Exactly one dialog for each call. The two entries are in the order of the calls: open, then
    // save.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Title, "Открыть");
    EXPECT_EQ(seen[1].Title, "Сохранить как");
    for (const TSeen& dialog : seen) {
        EXPECT_TRUE(dialog.QtsOwn);
        EXPECT_TRUE(dialog.NamesOnly);
    }
}

// A translation of a few of the model's texts, as a translation file gives it.
class TEnglish : public QTranslator {
public:
    // Knows two texts, each in its own context. A null string means "not translated here", and Qt
    // then asks the translators installed earlier and in the end falls back to the source text.
    QString translate(const char* Context, const char* Source, const char*, int) const override
    {
        const QString context = QString::fromUtf8(Context);
        const QString source = QString::fromUtf8(Source);
        if (context == "TEntryConfigModel" && source == "Не определены целевые поля")
            return QStringLiteral("No target field");
        if (context == "Report" && source == "Конфигурация нейросистемы")
            return QStringLiteral("Configuration");
        return QString();
    }

    // A QTranslator that has loaded no file reports itself empty, and installTranslator then
    // returns false and sends no LanguageChange event.
    bool isEmpty() const override { return false; }
};

TEST_F(WizardWindow, TheModelsTextsGoThroughTheApplicationsTranslators)
{
    TEnglish english;
    // The translator installed last is asked first, so its two texts win over the others. When it
    // is destroyed at the end of the test, it takes itself out of the application.
    QCoreApplication::installTranslator(&english);
    OpenFieldPage();
    // No field is a target yet, so this Next is refused with a box and page 1 stays. Its text
    // comes from the translator, with the full stop added by the box.
    Next();
    EXPECT_EQ(Messages(), QStringList{"No target field."});
    Find<QListWidget>("lbAvailableFields")->setCurrentRow(2);
    Find<QRadioButton>("rgUseFieldAs_1")->click();
    // Three clicks: from page 1 to 2, to 3 and to 4, the report.
    for (int page = tsEntryConfig; page < tsInfo; ++page)
        Next();
    ASSERT_EQ(Page(), tsInfo);
    EXPECT_EQ(Find<QPlainTextEdit>("mReport")->toPlainText().split(u'\n').first(), "Configuration");
}

TEST_F(WizardWindow, FocusEnteringPageZeroClearsTheChangeFlag)
{
    form->activateWindow();
    // Focus events reach a control only in the active window; without this wait the setFocus calls
    // below would not run the page's handling.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* edit = Find<QLineEdit>("edtLearnSampleFileName");
    FillSample(Model(), {"s1", "s2", "sum"}); // sum.txt is open
    form->ShowModel();
    // The focus starts outside the page, so that moving it to the name box counts as entering the
    // page.
    Find<QPushButton>("btnNext")->setFocus();
    QTest::keyClicks(edit, "x"); // typing alone moves no focus
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_TRUE(Model().FPageChanged);
    // The x typed above was deleted again, so the name is once more that of the open sample, and
    // entering the page clears the flag although the text was touched.
    edit->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(Model().FPageChanged);
    QTest::keyClicks(edit, "x");
    Find<QPushButton>("btnBrowseLearnSampleFile")->setFocus(Qt::TabFocusReason); // within the page
    EXPECT_TRUE(Model().FPageChanged);
    // A name that is not the open sample's stays to be opened by Next.
    Find<QPushButton>("btnNext")->setFocus();
    edit->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(Model().FPageChanged);
}

TEST_F(WizardWindow, TypingTheFileNameMarksThePageAndBrowseFillsIt)
{
    auto* edit = Find<QLineEdit>("edtLearnSampleFileName");
    QTest::keyClicks(edit, "a.txt");
    EXPECT_EQ(Model().LearnSample.edtLearnSampleFileName.Text, "a.txt");
    EXPECT_TRUE(Model().FPageChanged);

    // Cleared by hand, so that the flag seen after the browse can come only from the browse.
    Model().FPageChanged = false;
    modal.FileNames.push_back("/data/b.txt");
    Find<QPushButton>("btnBrowseLearnSampleFile")->click();
    EXPECT_EQ(edit->text(), "/data/b.txt");
    EXPECT_TRUE(Model().FPageChanged);
    EXPECT_EQ(modal.Filters.at(0),
              "Все выборки (*.txt *.csv *.dbf *.db *.krv);;Текстовые файлы (*.txt);;Файлы "
              "Korvalis (*.krv);;Файлы БД (*.dbf *.db);;Файлы CSV (*.csv)");

    // The one preset name was used up by the first browse. With none left the dialog counts as
    // cancelled, which must change neither the name nor the flag.
    Model().FPageChanged = false;
    Find<QPushButton>("btnBrowseLearnSampleFile")->click(); // cancelled
    EXPECT_EQ(edit->text(), "/data/b.txt");
    EXPECT_FALSE(Model().FPageChanged);
}

TEST_F(WizardWindow, OpensTheTypedSampleOnceAndKeepsItsRolesAfterPrev)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("two.txt");
    ASSERT_NO_FATAL_FAILURE(WriteSample(name, "a b c\n1 5 -2\n3 5 7.5\n"));
    ASSERT_NO_FATAL_FAILURE(OpenTypedSample(name));
    EXPECT_EQ(Find<QListWidget>("lbAvailableFields")->count(), 3);
    // The first field is selected when the page opens: column a holds 1 and 3, hence the range
    // shown.
    EXPECT_EQ(Find<QStatusBar>("sbStatus")->currentMessage(), "Поле : a  MIN = 1 MAX = 3");
    Next();
    EXPECT_EQ(Messages(), QStringList{"Не определены целевые поля."});
    EXPECT_EQ(Page(), tsEntryConfig);

    Find<QListWidget>("lbAvailableFields")->setCurrentRow(2);
    Find<QRadioButton>("rgUseFieldAs_1")->click();
    Prev();
    // The file changes behind the wizard's back: it is not read again.
    ASSERT_NO_FATAL_FAILURE(WriteSample(name, "a b c\n0 0 0\n"));
    // The name is the same as before, so Next keeps the sample in memory. A second reading would
    // have given a single record of zeros and lost the target role; instead column c still holds
    // -2 and 7.5.
    Next();
    EXPECT_EQ(Model().FSample.FFields[2].FieldType, ftTarget);
    EXPECT_EQ(Model().FSample.FFields[2].Values, (std::vector<double>{-2, 7.5}));
}

// The status bar keeps the open sample's records and the lines of numbers
// passed over at its right end, the first of them in its tooltip.
TEST_F(WizardWindow, StatusBarShowsTheRecordsAndTheSkippedLines)
{
    auto* summary = Find<QLabel>("lblSampleSummary");
    EXPECT_FALSE(summary->isVisible());
    QTemporaryDir folder;
    const QString name = folder.filePath("stray.txt");
    ASSERT_NO_FATAL_FAILURE(WriteSample(name, "a b\n1 2\n\n3 x\n4 5 6\n7 8\n"));
    ASSERT_NO_FATAL_FAILURE(OpenTypedSample(name));
    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->text(), "записей: 2, пропущено строк: 2");
    EXPECT_EQ(summary->toolTip(), "Пропущены строки: 4, 5");
    // At the right end, clear of the page's messages.
    auto* bar = Find<QStatusBar>("sbStatus");
    // The 8 pixels leave room for the frame and spacing at the bar's right end.
    EXPECT_GE(summary->geometry().right(), bar->contentsRect().right() - 8);
    // Only the two good records count for the range: 1 and 7. The 3 and the 4 of the skipped lines
    // lie between them and would not show here, which is why the record count is checked as well.
    EXPECT_EQ(bar->currentMessage(), "Поле : a  MIN = 1 MAX = 7");
}

// The walk README describes, on the bundled example.
TEST_F(WizardWindow, WalksTheBundledExampleToTheReport)
{
    ASSERT_NO_FATAL_FAILURE(OpenTypedSample(KORVALIS_EXAMPLES "/sum.txt"));
    EXPECT_EQ(Model().FSample.FRecordCount, 200);
    Find<QListWidget>("lbAvailableFields")->setCurrentRow(2);
    Find<QRadioButton>("rgUseFieldAs_1")->click();
    for (int page = tsEntryConfig; page < tsInfo; ++page)
        Next();
    // If a page refused to be left, the texts of the boxes shown say why.
    ASSERT_EQ(Page(), tsInfo) << Messages().join(u'\n').toStdString();
    const QStringList report = Find<QPlainTextEdit>("mReport")->toPlainText().split(u'\n');
    // The number at the end of a line counts inputs and targets separately: s1 and s2 are 0 and 1,
    // and the target res starts again at 0.
    const QStringList fields{"    s1: x= X/10.00 вход:0", "    s2: x= X/10.00 вход:1", "    res: x= X/20.00 вход:0"};
    for (const QString& line : fields)
        EXPECT_TRUE(report.contains(line)) << line.toStdString();
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(WizardWindow, WalksThroughThePagesWithPicturesAndButtons)
{
    OpenFieldPage();
    auto* list = Find<QListWidget>("lbAvailableFields");
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(Find<QStatusBar>("sbStatus")->currentMessage(), "Поле : s1  MIN = 0 MAX = 10");
    EXPECT_TRUE(Find<QPushButton>("btnPrev")->isEnabled());
    EXPECT_EQ(form->property("HelpContext").toInt(), 62);

    list->setCurrentRow(2);
    Find<QRadioButton>("rgUseFieldAs_1")->click();
    EXPECT_EQ(Model().FSample.FFields[2].FieldType, ftTarget);
    Next();
    ASSERT_EQ(Page(), tsNetConfig);
    // The range of the selected field belongs to page 1 and must not stay in the status bar on the
    // next page.
    EXPECT_EQ(Find<QStatusBar>("sbStatus")->currentMessage(), "");
    // The sizes of the outer layers follow from the roles: s1 and s2 are inputs, and res is the
    // one target.
    EXPECT_EQ(Find<QLabel>("stEntryLayer")->text(), "2");
    EXPECT_EQ(Find<QLabel>("stOutputLayer")->text(), "1");
    // Row 0 and column 0 of the grid hold the headings, so this is the size of the first hidden
    // layer.
    EXPECT_EQ(Find<QTableWidget>("sgHideLayerConfig")->item(1, 1)->text(), "10");
    // The slider counts in hundredths: 100 stands for a steepness of 1.
    EXPECT_EQ(Find<QSlider>("tbAlpha")->value(), 100);

    for (int page = tsLearnConfig; page <= tsLearn; ++page) {
        Next();
        EXPECT_EQ(Page(), page);
        // The help contexts run on with the pages from 61 for page 0, so pages 3 to 5 have 64 to
        // 66.
        EXPECT_EQ(form->property("HelpContext").toInt(), 61 + page);
    }
    const QImage sixth = Find<QLabel>("imgImage")->pixmap().toImage();
    Next();
    EXPECT_EQ(Page(), tsPredict);
    EXPECT_FALSE(Find<QPushButton>("btnNext")->isEnabled());
    // The test folder holds no 7.bmp: the picture of page 5 stays.
    EXPECT_EQ(Find<QLabel>("imgImage")->pixmap().toImage(), sixth);
    EXPECT_TRUE(modal.Boxes.empty()) << Messages().join(u'\n').toStdString();
}

// The role is given to field 0, which is selected when the page opens. Going back and forth with
// an unchanged name must not open the sample again, since that would reset the role. An unused
// field also has its normalization group disabled.
TEST_F(WizardWindow, SecondNextWithTheSameNameKeepsTheFieldRoles)
{
    OpenFieldPage();
    Find<QRadioButton>("rgUseFieldAs_2")->click();
    Prev();
    Next();
    EXPECT_EQ(Model().FSample.FFields[0].FieldType, ftUnused);
    EXPECT_FALSE(Find<QGroupBox>("rgNormalizeFieldAs")->isEnabled());
}

TEST_F(WizardWindow, FieldListDrawsRolesAndSelection)
{
    OpenFieldPage();
    // The roles are set in the model alone. The delegate is handed that model and paints from it,
    // so the window need not be refreshed first.
    Model().FSample.FFields[1].FieldType = ftTarget;
    Model().FSample.FFields[2].FieldType = ftUnused;
    auto* list = Find<QListWidget>("lbAvailableFields");
    TFieldListDelegate delegate(Model(), nullptr);
    // Paints one row of the list into a small image of its own. The magenta ground matches none of
    // the colours looked for, so a pixel the delegate leaves unpainted cannot pass for background
    // or text.
    const auto draw = [&](int Row, bool Selected) {
        QImage image(60, 16, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = image.rect();
        // Replaces the state that initFrom took from the list, so that focus or mouse hover cannot
        // change the picture from run to run.
        option.state = Selected ? QStyle::State_Selected : QStyle::State_None;
        delegate.paint(&painter, option, list->model()->index(Row, 0));
        return image;
    };
    // The text is antialiased: count the pixels near a colour.
    const auto count = [](const QImage& Image, QColor Colour) {
        int n = 0;
        for (int y = 0; y < Image.height(); ++y)
            for (int x = 0; x < Image.width(); ++x) {
                const QColor c = Image.pixelColor(x, y);
                // A pixel counts when its three channel differences add up to less than 60.
                // Against black, (10, 20, 10) gives 40 and counts; the grey (128, 128, 128) gives
                // 384 and does not. The comparison adds 1 or 0 to n.
                n += std::abs(c.red() - Colour.red()) + std::abs(c.green() - Colour.green()) +
                        std::abs(c.blue() - Colour.blue()) <
                    60;
            }
        return n;
    };
    const QImage input = draw(0, false), target = draw(1, false), unused = draw(2, false), selected = draw(0, true),
                 selectedUnused = draw(2, true);
    // The bottom right corner lies clear of the short names, so it shows the row's background:
    // white, or dark blue when selected.
    EXPECT_EQ(input.pixelColor(59, 15), QColor(Qt::white));
    EXPECT_EQ(selected.pixelColor(59, 15), QColor(0, 0, 128));
    EXPECT_GT(count(input, Qt::black), 0);
    EXPECT_GT(count(selected, Qt::white), 0);
    EXPECT_GT(count(unused, QColor(128, 128, 128)), 0);
    EXPECT_EQ(count(unused, Qt::black), 0);
    EXPECT_GT(count(selectedUnused, QColor(128, 128, 128)), 0);
    // An unused field stays grey even when selected, where the other fields turn white.
    EXPECT_EQ(count(selectedUnused, Qt::white), 0);
    // Bold: the target's name "s2" has more dark pixels than the input's "s1".
    const auto ink = [&](const QImage& Image) { return count(Image, Qt::black); };
    EXPECT_GT(ink(target), ink(input) + 5);
}

TEST_F(WizardWindow, ParameterBoxErrorKeepsTheValue)
{
    OpenFieldPage();
    auto* min = Find<QLineEdit>("edtParmMin");
    // With the old text selected, the first key replaces it; otherwise the letters would be added
    // to the number.
    min->selectAll();
    QTest::keyClicks(min, "abc");
    Leave(min);
    EXPECT_EQ(Messages(), QStringList{"'abc' is not a valid floating point value."});
    // The text is converted when the box is left. The conversion fails before anything is stored,
    // so the field keeps its least value of 0.
    EXPECT_EQ(Model().FSample.FFields[0].Min, 0);
}

TEST_F(WizardWindow, ClosingWithFocusInABadBoxShowsNothing)
{
    OpenFieldPage();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* min = Find<QLineEdit>("edtParmMin");
    min->setFocus(Qt::MouseFocusReason);
    min->selectAll();
    QTest::keyClicks(min, "abc");
    // Destroying the window takes the focus away from a box whose text is no number. That must not
    // run the conversion and raise its error. TearDown resets form again, which does nothing on an
    // empty pointer.
    form.reset();
    EXPECT_TRUE(modal.Boxes.empty()) << Messages().join(u'\n').toStdString();
}

class NetworkPage : public WizardWindow {
protected:
    void SetUp() override
    {
        // GoogleTest calls just the most derived SetUp, so the base one, which makes the window,
        // has to be called here and has to come first.
        WizardWindow::SetUp();
        OpenFieldPage();
        Model().FSample.FFields[2].FieldType = ftTarget;
        // The role was written straight into the model, past the page's controls, so the page is
        // marked as changed by hand before Next.
        Model().FPageChanged = true;
        Next();
        ASSERT_EQ(Page(), tsNetConfig);
    }
};

TEST_F(NetworkPage, EnterInTheSteepnessBoxMovesTheSlider)
{
    auto* alpha = Find<QLineEdit>("edtAlpha");
    alpha->selectAll();
    QTest::keyClicks(alpha, "1.234");
    QTest::keyClick(alpha, Qt::Key_Return);
    // 1.234 is 123.4 hundredths, and the slider takes the whole 123. The box is then rewritten
    // from the value kept, 1.23, and selected, ready for the next entry.
    EXPECT_EQ(Find<QSlider>("tbAlpha")->value(), 123);
    EXPECT_EQ(alpha->text(), "1.23");
    EXPECT_EQ(alpha->selectedText(), "1.23");

    Find<QSlider>("tbAlpha")->setValue(250);
    // The other direction: 250 hundredths are written without a trailing zero.
    EXPECT_EQ(alpha->text(), "2.5");
    EXPECT_TRUE(Model().FPageChanged);
}

TEST_F(NetworkPage, SteepnessOutOfRangeShowsTheRangeMessage)
{
    auto* alpha = Find<QLineEdit>("edtAlpha");
    alpha->selectAll();
    QTest::keyClicks(alpha, "4.5");
    Leave(alpha);
    EXPECT_EQ(Messages(), QStringList{"Параметр должен быть в диапазоне 0.01..4."});
    // 4.5 is above the limit of 4, so it is refused and the slider stays at the steepness it had,
    // not at the nearest limit.
    EXPECT_EQ(Find<QSlider>("tbAlpha")->value(), 100);
}

TEST_F(NetworkPage, LayerCountGrowsTheGridAndNextNeedsEveryCount)
{
    auto* count = Find<QAbstractSpinBox>("seHideLayerCount");
    auto* grid = Find<QTableWidget>("sgHideLayerConfig");
    // selectAll of the inner edit lets the typed keys replace the old count.
    count->findChild<QLineEdit*>()->selectAll();
    // The x is not a number character and is dropped, which leaves 3.
    QTest::keyClicks(count, "x3");
    EXPECT_EQ(Model().NetConfig.seHideLayerCount.Text, "3");
    // One heading row and three layers. A new row gets its number in column 0 and an empty size,
    // which the user has to fill in.
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->item(3, 0)->text(), "3");
    EXPECT_EQ(grid->item(3, 1)->text(), "");
    // The empty size cannot be converted to an integer, so Next is refused and the page stays.
    Next();
    EXPECT_EQ(Messages(), QStringList{"'' is not a valid integer value."});
    EXPECT_EQ(Page(), tsNetConfig);

    grid->item(2, 1)->setText("4");
    grid->item(3, 1)->setText("3");
    Next();
    EXPECT_EQ(Page(), tsLearnConfig);
    // The layers are now 2, 10, 4, 3 and 1: the inputs, three hidden ones and the output. They are
    // numbered from 0, so layer 3 is the last hidden one.
    EXPECT_EQ(Model().FNetwork.CountLayers(), 5);
    EXPECT_EQ(Model().FNetwork.GetLayerSize(3), 3);
}

TEST_F(NetworkPage, AShowHandlerThatFailsLeavesTheRefreshUndone)
{
    Prev();
    // Put into the model while page 1 is shown, so that the bad value is first met when page 2 is
    // being shown.
    Model().NetConfig.edtAlpha.Text = "9";
    Next();
    EXPECT_EQ(Messages(), QStringList{"Параметр должен быть в диапазоне 0.01..4."});
    EXPECT_EQ(Page(), tsNetConfig);
    // The page has already turned when the error comes, but the rest of the refresh is cut off:
    // the help context is still 62, that of page 1, and not 63.
    EXPECT_EQ(form->property("HelpContext").toInt(), 62);
}

class SettingsPage : public NetworkPage {
protected:
    void SetUp() override
    {
        NetworkPage::SetUp();
        Next();
        ASSERT_EQ(Page(), tsLearnConfig);
    }
};

TEST_F(SettingsPage, DefaultsAndTheCompanionsOfTheCheckBoxes)
{
    EXPECT_EQ(Find<QLineEdit>("edtTS")->text(), "0.1");
    EXPECT_EQ(Find<QLineEdit>("edtMiu")->text(), "0.9");
    EXPECT_EQ(Find<QLineEdit>("edtMaxTestErr")->text(), "0.05");
    EXPECT_FALSE(Find<QWidget>("seEpoch")->isEnabled());
    EXPECT_FALSE(Find<QWidget>("edtMidTeachErr")->isEnabled());
    // Cleared by hand, so that the flag checked below can come only from the click on the box.
    Model().FPageChanged = false;
    Find<QCheckBox>("cbEpoch")->click();
    EXPECT_TRUE(Find<QWidget>("seEpoch")->isEnabled());
    EXPECT_TRUE(Model().FPageChanged);
    Find<QCheckBox>("cbEpoch")->click();
    EXPECT_FALSE(Find<QWidget>("seEpoch")->isEnabled());
}

// Prev leaves the page without storing the typed rate, so on return the box is filled again with
// the old 0.1.
TEST_F(SettingsPage, RatesEditedAndLeftWithPrevAreLost)
{
    auto* rate = Find<QLineEdit>("edtTS");
    rate->selectAll();
    QTest::keyClicks(rate, "0.5");
    Prev();
    Next();
    EXPECT_EQ(rate->text(), "0.1");
}

TEST_F(SettingsPage, NextSplitsTheSampleAndTheReportShowsTheSettings)
{
    auto* share = Find<QAbstractSpinBox>("seUseForTeach");
    share->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(share, "50");
    Find<QCheckBox>("cbEpoch")->click();
    Next();
    ASSERT_EQ(Page(), tsInfo);
    // Half of the sample's two records goes to teaching and the other to testing.
    EXPECT_EQ(Model().FTeachCount, 1);
    EXPECT_EQ(Model().FTestCount, 1);
    const QStringList report = Find<QPlainTextEdit>("mReport")->toPlainText().split(u'\n');
    EXPECT_TRUE(report.contains("Для обучения используется:50% записей"));
    // The limit on epochs appears in the report because its box was ticked above; 10000 is the
    // count the field held untouched.
    EXPECT_EQ(report.last(), "   прошло 10000 эпох");
    EXPECT_EQ(report.first(), "Конфигурация нейросистемы");
}

TEST_F(SettingsPage, TheReportOpensAtItsTopEveryTimeItIsShown)
{
    Next();
    auto* report = Find<QPlainTextEdit>("mReport");
    QScrollBar* bar = report->verticalScrollBar();
    // The report has to be longer than its box; with nothing to scroll, the check at the end would
    // prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    Prev();
    Next();
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(SettingsPage, SpinFieldAcceptsOnlyNumberCharactersAndClampsWhenLeft)
{
    auto* share = Find<QAbstractSpinBox>("seUseForTeach");
    share->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(share, "1a5b0");
    // The letters are dropped as they are typed. 150 is above the greatest value, yet it stays
    // while the field is being edited; leaving the field brings it down to 100.
    EXPECT_EQ(Model().LearnConfig.seUseForTeach.Text, "150");
    Leave(share);
    EXPECT_EQ(Model().LearnConfig.seUseForTeach.Text, "100");
    EXPECT_EQ(share->text(), "100");
}

TEST_F(SettingsPage, ArrowsStepFromTheValueWithinTheRange)
{
    auto* share = Find<QAbstractSpinBox>("seUseForTeach");
    share->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(share, "99");
    QTest::keyClick(share, Qt::Key_Up);
    QTest::keyClick(share, Qt::Key_Up);
    // The first arrow goes from 99 to 100 and the second stops at the upper limit.
    EXPECT_EQ(Model().LearnConfig.seUseForTeach.Text, "100");
    share->findChild<QLineEdit*>()->selectAll();
    // A minus is accepted as a number character, although on its own it makes no integer.
    QTest::keyClicks(share, "-");
    QTest::keyClick(share, Qt::Key_Down); // no integer: the minimum, and below it nothing
    EXPECT_EQ(Model().LearnConfig.seUseForTeach.Text, "1");
}

} // namespace
