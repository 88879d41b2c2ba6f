// SPDX-License-Identifier: GPL-3.0-or-later
// The frame around the wizard: start-up, splash, About box, context help, the
// turning icon, the fixed size and the width of the message boxes.
#include "Application.h"
#include "Errors.h"
#include "Modal.h"
#include "ProgramFiles.h"
#include "ProjectFile.h"
#include "Random.h"
#include "ShellProbe.h"
#include "WindowFixture.h"
#include "fmAbout.h"
#include "fmHelp.h"
#include "fmSplash.h"
#include "fmWizard.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Writes a small file for a test. The file is flushed and closed when QFile goes out of scope. A
// failed ASSERT returns from this helper only, so the calling test goes on after it with its
// failure recorded.
void PutText(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
}

// Takes the place of the browser and the mail program: the addresses that the
// About box asks the desktop to open.
class TOpenedUrls : public QObject {
    Q_OBJECT

public:
    // Kept in the order of the calls, so a test that clicks the web address first finds it at
    // index 0 and the mail address at index 1.
    QList<QUrl> Urls;
    // QDesktopServices finds the handler by its name through the meta-object, so the method has to
    // stay invokable and take one QUrl. The Q_OBJECT of a class in a .cpp file is also why
    // ShellTest.moc is included at the end.
    Q_INVOKABLE void Open(const QUrl& Url) { Urls.append(Url); }
};

// Runs Handle on the modal window that Open brings up, once that window's
// own message loop runs, then closes the window, so that no test waits on it.
void WithModal(const std::function<void()>& Open, const std::function<void(QWidget*)>& Handle)
{
    // The loop level before the window opens is the mark to compare with: if it is 0 here, the
    // message loop of a modal window started by Open runs at 1.
    const int level = QThread::currentThread()->loopLevel();
    bool handled = false;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A tick without a modal window, or with one whose own loop has not started yet, does
        // nothing, and the next tick tries again. Closing a window before its loop runs could
        // leave Open waiting.
        if (handled || !modal || QThread::currentThread()->loopLevel() <= level)
            return;
        // Set before Handle is called, because Handle may send events or open windows that let the
        // timer tick again, and the second tick must not run Handle once more.
        handled = true;
        Handle(modal);
        // The modal window is asked for afresh instead of using the old pointer, since Handle may
        // already have closed or destroyed it.
        if (QWidget* still = QApplication::activeModalWidget())
            still->close();
    });
    // The timer has to run before Open, which returns only when its modal window is closed. If
    // Open brings up no window, Handle is not called, so callers start their result variables with
    // a value that fails the later checks.
    poll.start();
    Open();
}

// A splash shown for a moment, in a working folder of the test's own.
class Splash : public ::testing::Test {
protected:
    // The preset modal goes in before any splash is made, so that an error box from its
    // constructor is recorded in modal.Boxes and does not wait for a user. ShowTime and the
    // current folder belong to the whole process, so TearDown has to put both back.
    void SetUp() override
    {
        TModal::Install(&modal);
        ASSERT_TRUE(working.isValid());
        QDir::setCurrent(working.path());
        TfrmSplash::ShowTime = 20ms;
    }

    // Runs after the test body, so a splash local to the test is already destroyed when the
    // top-level windows are counted. The old folder is restored before the temporary one is
    // deleted, as some systems do not delete a current folder.
    void TearDown() override
    {
        TfrmSplash::ShowTime = 2000ms;
        QDir::setCurrent(previous);
        TModal::Install(nullptr);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left behind";
    }

    TPresetModal modal;
    QTemporaryDir working;
    // Initialised when the fixture is constructed, which is before SetUp changes the current
    // folder.
    const QString previous = QDir::currentPath();
};

} // namespace

TEST_F(Splash, SeedsTheGeneratorAndStaysTwoSecondsWithoutBorder)
{
    // Puts back the full time that SetUp shortened. The splash is only constructed here and never
    // shown modally, so the test does not wait the two seconds.
    TfrmSplash::ShowTime = 2000ms;
    // The seed is compared around the constructor alone: making the splash is enough to change it,
    // without showing it.
    const std::uint64_t before = RandSeed();
    TfrmSplash frmSplash;
    EXPECT_NE(RandSeed(), before);
    EXPECT_EQ(frmSplash.size(), QSize(399, 299));
    EXPECT_TRUE(frmSplash.windowFlags().testFlag(Qt::FramelessWindowHint));
    const auto* timer = frmSplash.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 2000);
}

TEST_F(Splash, ShowsThePictureOfTheWorkingFolderAndClosesByItself)
{
    // The picture has the size of the splash and one colour, and BMP keeps colours exactly, so the
    // pixel at 200, 150 near the middle must match darkCyan without any tolerance.
    QImage picture(399, 299, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(QDir(working.path()).filePath(QStringLiteral("Splash.bmp")), "BMP"));
    TfrmSplash frmSplash;
    // Returns once the splash's timer has closed it; nothing in the test does. Accepted as the
    // result tells this apart from a window closed by the user, which a QDialog reports as
    // Rejected.
    frmSplash.ShowModal();
    EXPECT_EQ(frmSplash.result(), QDialog::Accepted);
    EXPECT_FALSE(frmSplash.isVisible());
    EXPECT_TRUE(modal.Boxes.empty());
    const auto* image = frmSplash.findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixmap().toImage().pixelColor(200, 150), QColor(Qt::darkCyan));
    EXPECT_EQ(image->geometry(), QRect(0, 0, 399, 299));
}

TEST_F(Splash, WithoutAPictureShowsTheErrorAndStillClosesByItself)
{
    // Neither the working folder nor the test's folders hold a Splash.bmp.
    ASSERT_FALSE(QFileInfo::exists(ProgramFile(QStringLiteral("Splash.bmp"))));
    TfrmSplash frmSplash;
    // The box is already there before ShowModal, so the picture is loaded in the constructor and a
    // failure there does not stop the splash from being used.
    ASSERT_EQ(modal.Boxes.size(), 1u);
    EXPECT_EQ(modal.Boxes[0].Caption, "Korvalis Emulator");
    EXPECT_EQ(modal.Boxes[0].Text, "Не удаётся открыть файл Splash.bmp.");
    EXPECT_EQ(modal.Boxes[0].Icon, QMessageBox::Critical);
    frmSplash.ShowModal();
    EXPECT_EQ(frmSplash.result(), QDialog::Accepted);
}

TEST_F(Splash, ATickDueWhileTheWindowIsShownStillClosesIt)
{
    // Showing a window may let a due timer through before the window's own
    // message loop runs; a splash that then waited on itself would never end.
    TfrmSplash::ShowTime = 0ms;
    // A splash that never closes would keep ShowModal from returning, and no expectation after it
    // could fail. The guard therefore ends the whole process after ten seconds. It is destroyed
    // with the test, so it cannot fire in a later one.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        std::fputs("the splash did not close\n", stderr);
        std::exit(1);
    });
    guard.start(10s);
    TfrmSplash frmSplash;
    frmSplash.ShowModal();
    EXPECT_FALSE(frmSplash.isVisible());
}

TEST_F(Splash, AnUnreadablePictureIsNamedInTheError)
{
    // The file exists but holds no image, which gives another message than a missing file: the
    // full path is named here, the bare file name there.
    PutText(QDir(working.path()).filePath(QStringLiteral("Splash.bmp")), "no picture");
    TfrmSplash frmSplash;
    ASSERT_EQ(modal.Boxes.size(), 1u);
    EXPECT_EQ(modal.Boxes[0].Text,
              "Не удаётся прочитать файл " + QDir(working.path()).filePath(QStringLiteral("Splash.bmp")) + ".");
}

namespace {

class Shell : public TWindowTest {
protected:
    // The frame of the icon strip beside the tests, as the window must show it.
    static QImage Frame(int Index)
    {
        // The frames lie side by side in the strip, each 16 pixels wide, so frame 3 is cut out
        // from x = 48. Frame and Shown both convert to ARGB32 because QImage compares the pixel
        // format as well as the pixels.
        const QImage strip(ProgramFile(QStringLiteral("Icons.png")));
        return strip.copy(Index * 16, 0, 16, 16).convertToFormat(QImage::Format_ARGB32);
    }

    static QImage Shown(const QIcon& Icon)
    {
        return Icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // Null as long as no help window has been made. Tests use this to tell that F1 opened nothing.
    TfrmHelp* Help() { return form->findChild<TfrmHelp*>(QStringLiteral("frmHelp")); }

    // Gives the bare file name, such as 61.html, and a null string without a help window. It
    // cannot tell help/61.html from help/en/61.html, so the language test compares whole paths
    // instead.
    QString TopicShown()
    {
        TfrmHelp* help = Help();
        if (!help)
            return QString();
        return QFileInfo(help->findChild<QTextBrowser*>(QStringLiteral("mTopic"))->source().toLocalFile()).fileName();
    }
};

} // namespace

TEST_F(Shell, FirstActivationShowsIconZeroTheSplashAndThenTheWindow)
{
    // Hidden first, so that the window being visible at the end is the work of FormActivate, and
    // being hidden during the splash can be checked.
    form->hide();
    // The icon keeps turning while the splash is up; held still here, the frame
    // the activation set is the one shown (the turning has its own test).
    auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    timer->stop();
    // The splash stays until the test has looked at it and closed it.
    bool splashShown = false;
    // FormActivate returns only after the splash is closed, so the state during the splash has to
    // be looked at from the handler. The list holds just the program's name, so no project is
    // loaded.
    WithModal([&] { form->FormActivate({QStringLiteral("wizard")}); },
              [&](QWidget* Window) { splashShown = Window->objectName() == "frmSplash" && !form->isVisible(); });
    timer->start();
    EXPECT_TRUE(splashShown);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->IconFrame(), 0);
    EXPECT_EQ(Shown(form->windowIcon()), Frame(0));
    EXPECT_EQ(Shown(QApplication::windowIcon()), Frame(0));
    EXPECT_EQ(form->findChild<QDialog*>(QStringLiteral("frmSplash")), nullptr) << "the splash is destroyed";
}

TEST_F(Shell, FirstActivationLoadsTheProjectOfTheCommandLineBetweenSplashAndWindow)
{
    // A box of the load tells whether the window was already up.
    struct TWatchedModal : TPresetModal {
        // Set after the wizard is constructed, since this modal has to be installed before it. It
        // must point to the window before the first box comes up, because MessageBox reads it.
        const QWidget* Window = nullptr;
        // One entry for each box, in step with Boxes, taken before the preset answer is given.
        std::vector<bool> WindowUp;
        QMessageBox::StandardButton MessageBox(QWidget* Parent, const QString& Caption, const QString& Text,
                                               QMessageBox::Icon Icon, QMessageBox::StandardButtons Buttons) override
        {
            WindowUp.push_back(Window->isVisible());
            return TPresetModal::MessageBox(Parent, Caption, Text, Icon, Buttons);
        }
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString project = folder.filePath(QStringLiteral("sum.krv"));
    // The project is saved on the tsNetConfig page on purpose: a new window starts on
    // tsLearnSample, so the page number alone shows whether the project has been loaded yet.
    Model().LearnSample.SetLearnSampleFileName(KORVALIS_EXAMPLES "/sum.txt");
    Next();
    Find<QListWidget>("lbAvailableFields")->setCurrentRow(2);
    Find<QRadioButton>("rgUseFieldAs_1")->click();
    Next();
    ASSERT_EQ(Model().FState, tsNetConfig);
    SaveProject(Model(), project.toStdString());
    // The fixture's own window goes away, leaving the window of each case as the only wizard. From
    // here on the test works with that window and no longer with form.
    form.reset();

    struct TCase {
        const char* What;
        QString Argument;
        std::int32_t Page;
        // Boxes expected from loading alone. The splash must find its picture, or its own error
        // box would turn the expected 0 and 1 into 1 and 2.
        std::size_t Boxes;
    };
    const TCase cases[] = {
        {"a project", project, tsNetConfig, 0},
        {"no such project", folder.filePath(QStringLiteral("gone.krv")), tsLearnSample, 1},
    };
    // A splash picture of the working folder's, as the tests' folder has none.
    ASSERT_TRUE(QFile::copy(ProgramFile(QStringLiteral("1.bmp")), folder.filePath(QStringLiteral("Splash.bmp"))));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Declared before the window, so it is destroyed after it and is still there for any box
        // during the window's destruction. Each case gets a new one and so counts its boxes from
        // zero.
        TWatchedModal watched;
        TModal::Install(&watched);
        TfrmWizard window;
        watched.Window = &window;
        // No page has this number, so the check below also fails if the splash never came up and
        // the handler never ran.
        std::int32_t pageDuringSplash = -1;
        WithModal(
            [&] {
                window.FormActivate({QStringLiteral("wizard"), c.Argument});
            },
            [&](QWidget*) { pageDuringSplash = window.Model().FState; });
        EXPECT_EQ(pageDuringSplash, tsLearnSample) << "the project is loaded after the splash";
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.Model().FState, c.Page);
        // The number of the state is also the index of the page in the stack, so model and window
        // must agree after a load and after a failed one.
        EXPECT_EQ(window.findChild<QStackedWidget*>(QStringLiteral("pcHost"))->currentIndex(), c.Page);
        EXPECT_FALSE(window.Model().FModified);
        ASSERT_EQ(watched.Boxes.size(), c.Boxes) << (watched.Boxes.empty() ? "" : watched.Boxes[0].Text.toStdString());
        if (c.Boxes != 0) {
            EXPECT_EQ(watched.Boxes[0].Icon, QMessageBox::Critical);
            EXPECT_EQ(watched.WindowUp, std::vector<bool>{false}) << "the window comes up after the box";
        }
    }
    QDir::setCurrent(previous);
    TModal::Install(&modal);
}

TEST_F(Shell, TheIconTurnsOneFrameATick)
{
    const auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 100);
    // Nine ticks from frame 0 cover the whole strip of eight and the step from 7 back to 0.
    // Timer1Timer is called directly and no events are processed in between, so the running timer
    // adds no tick of its own.
    for (const int expected : {1, 2, 3, 4, 5, 6, 7, 0, 1}) {
        form->Timer1Timer();
        EXPECT_EQ(form->IconFrame(), expected);
        EXPECT_EQ(Shown(form->windowIcon()), Frame(expected)) << expected;
        EXPECT_EQ(Shown(QApplication::windowIcon()), Frame(expected)) << expected;
    }
}

TEST_F(Shell, TheAboutBoxIsOneWindowShownAgainEachTime)
{
    QWidget* shown[2] = {};
    // The reference lets each of the two rounds store its window in the array. The pointers are
    // used after the box is closed, which works because closing only hides it.
    for (QWidget*& window : shown)
        WithModal([&] { Find<QPushButton>("btnAbout")->click(); }, [&](QWidget* Window) { window = Window; });
    ASSERT_NE(shown[0], nullptr);
    EXPECT_EQ(shown[0], shown[1]);
    auto* about = qobject_cast<TfrmAbout*>(shown[0]);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "О программе...");
    EXPECT_EQ(about->size(), QSize(257, 142));
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_FALSE(about->isVisible());
}

TEST_F(Shell, TheAboutBoxNamesTheProgramAndOpensItsAddresses)
{
    // Found without a click on the button: the box is made along with the wizard and is its child.
    auto* about = form->findChild<TfrmAbout*>(QStringLiteral("frmAbout"));
    ASSERT_NE(about, nullptr);
    const auto text = [&](const char* Name) { return about->findChild<QLabel*>(QString::fromLatin1(Name))->text(); };
    EXPECT_EQ(text("Label1"), "Korvalis");
    EXPECT_EQ(text("Label2"), "Версия 1.5");
    EXPECT_TRUE(text("Label5").startsWith("Internet:  "));
    EXPECT_TRUE(text("Label6").startsWith("E-mail:    "));
    EXPECT_EQ(about->findChild<QPushButton*>(QStringLiteral("btnOk"))->text(), "Ok");
    EXPECT_FALSE(about->findChild<QLabel*>(QStringLiteral("imgAbout"))->pixmap().isNull());
    for (const char* name : {"Label5", "Label6"}) {
        const auto* link = about->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 128)) << name;
        EXPECT_TRUE(link->font().underline()) << name;
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << name;
    }

    // Every label fits the box: none is cut at its right edge.
    for (const QLabel* label : about->findChildren<QLabel*>())
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();

    // The shell is asked to open the addresses; here a handler of the test's
    // own answers instead of a browser and a mail program.
    TOpenedUrls opened;
    // Handlers are registered by scheme for the whole process and refer to the local object
    // opened, so both have to be unset before it is destroyed.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &opened, "Open");
    QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("Label5")), Qt::LeftButton);
    QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("Label6")), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    ASSERT_EQ(opened.Urls.size(), 2);
    // The web label shows only the host of the address it opens, while for a mailto address the
    // path is the mail address itself.
    EXPECT_EQ(text("Label5"), "Internet:  " + opened.Urls[0].host());
    EXPECT_EQ(opened.Urls[1].scheme(), "mailto");
    EXPECT_EQ(text("Label6"), "E-mail:    " + opened.Urls[1].path());
    for (const QUrl& url : opened.Urls)
        EXPECT_TRUE(url.toString().contains(".example.")) << url.toString().toStdString();
}

TEST_F(Shell, HelpContextsPassFromTheWindowDownToControlsWithoutOne)
{
    const auto number = [&](const char* Name) { return HelpContextOf(Find<QWidget>(Name)); };
    // A control of every page, some with a number of their own, some without.
    const std::pair<const char*, int> controls[] = {{"edtLearnSampleFileName", 61},
                                                    {"lbAvailableFields", 62},
                                                    {"edtParmMin", 62},
                                                    {"seHideLayerCount", 63},
                                                    {"edtAlpha", 63},
                                                    {"edtTS", 64},
                                                    {"cbEpoch", 64},
                                                    {"mReport", 65},
                                                    {"btnLearn", 66},
                                                    {"hErrors", 66},
                                                    {"sgInp", 67},
                                                    {"btnStore", 67}};
    // Pages that are not shown are asked too, so their controls must exist from the start. The
    // nearest number on the way up to the window counts: Label3 gets 204 from its frame, not the
    // number of the page around it.
    for (const auto& [name, expected] : controls)
        EXPECT_EQ(number(name), expected) << name;
    EXPECT_EQ(number("btnNext"), 61) << "the bottom bar has no number: the window's, of the page shown";
    EXPECT_EQ(number("Label3"), 204) << "a label of the parameter frame: the frame's";
    Model().LearnSample.SetLearnSampleFileName(KORVALIS_EXAMPLES "/sum.txt");
    Next();
    ASSERT_EQ(Page(), tsEntryConfig);
    EXPECT_EQ(number("btnNext"), 62) << "the window's number follows the page";
    // The About box is a child of the wizard, yet the search stops at its own window: the result
    // is 0, not the 62 that the wizard has at this moment.
    EXPECT_EQ(HelpContextOf(form->findChild<TfrmAbout*>()->findChild<QPushButton*>(QStringLiteral("btnOk"))), 0);
}

TEST_F(Shell, F1OpensTheTopicOfTheFocusedControl)
{
    QTest::keyClick(Find<QLineEdit>("edtLearnSampleFileName"), Qt::Key_F1);
    ASSERT_NE(Help(), nullptr);
    EXPECT_TRUE(Help()->isVisible());
    EXPECT_EQ(TopicShown(), "61.html");
    EXPECT_TRUE(Help()->windowTitle().contains("Обучающая выборка"));

    // A click on the link to the next page's topic, then back and forward.
    auto* topic = Help()->findChild<QTextBrowser*>(QStringLiteral("mTopic"));
    const QTextCursor link = topic->document()->find(QStringLiteral("Далее: настройка входов"));
    ASSERT_FALSE(link.isNull());
    // The found text is selected from its start to its end, and a click at the middle is sure to
    // hit the link. With 23 characters starting at position 100, the cursor is set to (100 + 123)
    // / 2 = 111.
    QTextCursor middle = link;
    middle.setPosition((link.selectionStart() + link.selectionEnd()) / 2);
    // cursorRect is measured from the viewport, so the click below goes to the viewport and not to
    // the browser widget around it.
    const QPoint where = topic->cursorRect(middle).center();
    QTest::mouseClick(topic->viewport(), Qt::LeftButton, {}, where);
    EXPECT_EQ(TopicShown(), "62.html");
    auto* back = Help()->findChild<QAbstractButton*>(QStringLiteral("btnBack"));
    auto* forward = Help()->findChild<QAbstractButton*>(QStringLiteral("btnForward"));
    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(TopicShown(), "61.html");
    ASSERT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(TopicShown(), "62.html");

    // F1 on a button of the bottom bar opens the page's topic, in the same window.
    TfrmHelp* first = Help();
    QTest::keyClick(Find<QPushButton>("btnNext"), Qt::Key_F1);
    EXPECT_EQ(Help(), first);
    EXPECT_EQ(TopicShown(), "61.html");
}

// The topic F1 opens is written in the chosen language; a topic not written
// in English is shown in Russian rather than not at all.
TEST_F(Shell, F1OpensTheTopicInTheChosenLanguage)
{
    // A topic of this process's own, written in Russian only.
    const int russianOnly = static_cast<int>(QCoreApplication::applicationPid());
    const QString russianOnlyFile = ProgramFile(QStringLiteral("help/%1.html").arg(russianOnly));
    {
        QFile topic(russianOnlyFile);
        ASSERT_TRUE(topic.open(QIODevice::WriteOnly));
        topic.write("<html><head><title>Только по-русски</title></head><body><p>Текст</p></body></html>");
    }
    // Removes the topic even when an ASSERT leaves the test early. The path it refers to is
    // declared before it and so outlives it.
    const auto removeTopic = qScopeGuard([&] { QFile::remove(russianOnlyFile); });
    auto* application = static_cast<TApplication*>(QCoreApplication::instance());
    auto* edit = Find<QLineEdit>("edtLearnSampleFileName");
    struct TCase {
        TLanguage Language;
        int HelpContext;
        const char* File;
        const char* Heading;
    };
    // Russian comes last, so the other tests, which expect Russian texts, find the language as
    // they need it.
    for (const TCase& c : {TCase{TLanguage::English, 61, "help/en/61.html", "Step 1. Training sample"},
                           TCase{TLanguage::English, russianOnly, "", "Только по-русски"},
                           TCase{TLanguage::Russian, 61, "help/61.html", "Шаг 1. Обучающая выборка"}}) {
        ASSERT_TRUE(application->LoadTranslations(c.Language));
        // The number is changed on the control itself, where it takes precedence over that of the
        // page.
        edit->setProperty("HelpContext", c.HelpContext);
        QTest::keyClick(edit, Qt::Key_F1);
        ASSERT_NE(Help(), nullptr);
        auto* topic = Help()->findChild<QTextBrowser*>(QStringLiteral("mTopic"));
        const QString expected = *c.File ? ProgramFile(QString::fromLatin1(c.File)) : russianOnlyFile;
        EXPECT_EQ(QFileInfo(topic->source().toLocalFile()).canonicalFilePath().toStdString(),
                  QFileInfo(expected).canonicalFilePath().toStdString());
        EXPECT_EQ(topic->documentTitle().toStdString(), c.Heading);
    }
}

TEST_F(Shell, EveryHelpContextHasATopicAndEveryLinkLeadsToOne)
{
    for (const char* folder : {"help/", "help/en/"})
        for (const int number : {61, 62, 63, 64, 65, 66, 67, 204}) {
            const QString file = ProgramFile(QString::fromLatin1(folder) + QStringLiteral("%1.html").arg(number));
            ASSERT_TRUE(QFileInfo::exists(file)) << number;
            QTextBrowser browser;
            browser.setSource(QUrl::fromLocalFile(file));
            EXPECT_FALSE(browser.documentTitle().isEmpty()) << number;
            // The style sheet is found: headings come out in its colour.
            EXPECT_TRUE(browser.toHtml().contains("#12285a", Qt::CaseInsensitive)) << number;
            // The links are read from the raw file, because the browser writes its own HTML. A
            // file that cannot be opened gives an empty text and so no links.
            const QString html = QString::fromUtf8([&] {
                QFile topic(file);
                return topic.open(QIODevice::ReadOnly) ? topic.readAll() : QByteArray();
            }());
            // Takes the target up to the closing quote or the #, so 62.html#top is checked as
            // 62.html, while a link within the same topic, such as #top, does not match at all.
            static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
            for (auto match = link.globalMatch(html); match.hasNext();) {
                const QString target = match.next().captured(1);
                // Targets are resolved from the topic's own folder: 62.html in help/en/ must exist
                // as help/en/62.html, and the Russian topic does not stand in for it.
                EXPECT_TRUE(QFileInfo::exists(QFileInfo(file).dir().filePath(target)))
                    << number << " links to " << target.toStdString();
            }
        }
}

TEST_F(Shell, AMissingTopicIsReportedInTheHelpWindow)
{
    auto* button = Find<QPushButton>("btnAbout");
    // Gives the button a number for which there is no topic. The help window must still open and
    // name the file it looked for.
    button->setProperty("HelpContext", 999);
    QTest::keyClick(button, Qt::Key_F1);
    ASSERT_NE(Help(), nullptr);
    const QString text = Help()->findChild<QTextBrowser*>(QStringLiteral("mTopic"))->toPlainText();
    EXPECT_TRUE(text.contains("Раздел справки не найден")) << text.toStdString();
    EXPECT_TRUE(text.contains("999.html")) << text.toStdString();
}

TEST_F(Shell, F1InTheAboutBoxOpensNothing)
{
    // The key is sent while the box is modal. Its controls have help context 0, for which no help
    // window is made.
    WithModal(
        [&] { Find<QPushButton>("btnAbout")->click(); },
        [&](QWidget* About) { QTest::keyClick(About->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::Key_F1); });
    EXPECT_EQ(Help(), nullptr);
}

TEST_F(Shell, EveryResizeIsRefused)
{
    form->resize(800, 600);
    EXPECT_EQ(form->size(), QSize(567, 385));
    form->setGeometry(10, 10, 300, 200);
    EXPECT_EQ(form->size(), QSize(567, 385));
    // A window manager may maximise a window despite its size limits.
    form->showMaximized();
    // Lets the change of window state arrive before the size is checked, since it may come as an
    // event of its own.
    QApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(567, 385));
    form->showFullScreen();
    QApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(567, 385));
}

TEST_F(Shell, MessageBoxesAreWideEnoughForTheirCaption)
{
    // The real box, not the test's preset answers.
    TModal::Install(nullptr);
    int width = 0;
    // The message is much shorter than the caption, so the width measured here comes from the
    // caption and not from the text.
    WithModal([] { ShowException(std::make_exception_ptr(std::runtime_error("Ok"))); },
              [&](QWidget* Box) { width = Box->width(); });
    TModal::Install(&modal);
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    // Estimates the title font from below: at least 10 points, so a system font of 9 counts as 10,
    // and so does one sized in pixels, for which pointSizeF gives -1.
    title.setPointSizeF(std::max(10.0, title.pointSizeF()));
    // Room for the caption and for a title bar's icon and buttons.
    EXPECT_GE(width, QFontMetrics(title).horizontalAdvance(QStringLiteral("Korvalis Emulator")) + 100);
}

TEST_F(Shell, MessageBoxesShowTheirTextAsItIs)
{
    // A file name or a sample cell may look like markup; shown as markup, it
    // would lose its tags and an image tag would load the file it names.
    const QString markup = QStringLiteral("<b>x.krv</b><img src=\"%1\">").arg(ProgramFile(QStringLiteral("About.png")));
    struct TCase {
        const char* What;
        std::function<void()> Show;
        QString Shown;
    };
    const TCase cases[] = {
        {"error box", [&] { ShowException(std::make_exception_ptr(EKorvalisError(markup.toStdString()))); },
         markup + u'.'},
        {"plain message", [&] { ShowPlainMessage(markup.toStdString()); }, markup},
        {"question",
         [&] {
             TModal::Current().MessageBox(form.get(), TApplication::Title(), markup, QMessageBox::Question,
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
         },
         markup},
    };
    // The real boxes, not the test's preset answers.
    TModal::Install(nullptr);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const QLabel* label = nullptr;
        QString text;
        // Starts with a value other than the expected PlainText, so the check cannot pass if the
        // label was never read.
        Qt::TextFormat format = Qt::AutoText;
        int shownWidth = 0;
        WithModal(c.Show, [&](QWidget* Box) {
            label = Box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            // Text, format and width are copied while the box is open, as the label may be gone
            // once Show returns. The ASSERT above leaves only this handler, and the text then
            // stays empty and fails the comparison.
            text = label->text();
            format = label->textFormat();
            shownWidth = label->sizeHint().width();
        });
        EXPECT_EQ(text, c.Shown);
        EXPECT_EQ(format, Qt::PlainText);
        // Every character of the text takes its place on the screen.
        EXPECT_GE(shownWidth, QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("<b>x.krv</b><img")));
    }
    TModal::Install(&modal);
}

TEST_F(Shell, LackOfMemoryAndUnknownFailuresGiveTheProgramsMessages)
{
    struct TCase {
        std::exception_ptr Error;
        QString Shown;
    };
    // The second error derives from bad_alloc and so shares its message. The third text gets the
    // full stop it lacks. The number 42 is no std::exception at all and must still end in a box.
    const TCase cases[] = {
        {std::make_exception_ptr(std::bad_alloc()), QStringLiteral("Out of memory.")},
        {std::make_exception_ptr(std::bad_array_new_length()), QStringLiteral("Out of memory.")},
        {std::make_exception_ptr(EKorvalisError("Не указано имя файла БД")),
         QStringLiteral("Не указано имя файла БД.")},
        {std::make_exception_ptr(42), QStringLiteral("Неизвестная ошибка.")},
    };
    for (const TCase& c : cases) {
        // The preset modal collects boxes over the whole test, so the list is emptied to count
        // those of one case.
        modal.Boxes.clear();
        ShowException(c.Error);
        ASSERT_EQ(modal.Boxes.size(), 1u);
        EXPECT_EQ(modal.Boxes[0].Text, c.Shown);
        EXPECT_EQ(modal.Boxes[0].Caption, "Korvalis Emulator");
        EXPECT_EQ(modal.Boxes[0].Icon, QMessageBox::Critical);
    }
    // An event handler that runs out of memory: the click ends with the box.
    modal.Boxes.clear();
    QPushButton button;
    // The exception has to be caught between the handler and mouseClick: it must neither reach the
    // test nor end the process, and it shows up as one box.
    QObject::connect(&button, &QPushButton::clicked, [] { throw std::bad_alloc(); });
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(modal.Boxes.size(), 1u);
    EXPECT_EQ(modal.Boxes[0].Text, "Out of memory.");
}

// Two starts of the program in processes of their own.
TEST(StartUp, DefaultNetworkIsTheSameAtEveryStartTheRecordOrderNot)
{
    // Each start needs a process of its own, because the generator's state is shared within a
    // process and the first window would change what the second one draws. EXPECT is used since
    // ASSERT cannot stand in a function that returns a value.
    const auto start = [] {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QString::fromLatin1(StartUpProbeOption), QStringLiteral(KORVALIS_EXAMPLES "/sum.txt")});
        EXPECT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    };
    const QStringList first = start();
    const QStringList second = start();
    // The probe prints three lines, each with a line end, so the split normally gives four parts,
    // the last one empty.
    ASSERT_GE(first.size(), 3);
    ASSERT_GE(second.size(), 3);
    EXPECT_TRUE(first[0].startsWith("weights ")) << first[0].toStdString();
    EXPECT_EQ(first[0], second[0]) << "drawn before the splash seeds the generator";
    EXPECT_EQ(first[1], "visible");
    EXPECT_TRUE(first[2].startsWith("index ")) << first[2].toStdString();
    EXPECT_NE(first[2], second[2]) << "drawn after the splash";
}

// Keeps the order the test depends on: the weights are read before FormActivate, whose splash
// seeds the generator, and the sample is opened after it. The return value 0 is the exit code the
// test expects.
int ProbeStartUp(const char* SampleFile)
{
    // Answers any box by itself, as nobody is there to close one in this process. Declared before
    // the window, so it also outlives it.
    TPresetModal modal;
    TModal::Install(&modal);
    TfrmSplash::ShowTime = 10ms;
    TfrmWizard form;
    QString weights = QStringLiteral("weights");
    // Seventeen significant digits are enough to tell any two doubles apart, so equal text in both
    // starts means equal weights.
    for (int to = 0; to < 5; ++to)
        weights += u' ' + QString::number(form.Model().FNetwork.GetW(0, 0, to), 'g', 17);
    // Waits until the splash has closed by its own timer after 10 ms; nothing else closes it here.
    form.FormActivate({QStringLiteral("wizard")});
    form.Model().LearnSample.SetLearnSampleFileName(SampleFile);
    form.btnNextClick();
    QString index = QStringLiteral("index");
    for (const std::int32_t record : form.Model().FSample.FIndex)
        index += u' ' + QString::number(record);
    // The order of the lines is fixed: the test reads the weights, the visibility and the record
    // order by their position.
    std::printf("%s\n%s\n%s\n", qPrintable(weights), form.isVisible() ? "visible" : "hidden", qPrintable(index));
    TModal::Install(nullptr);
    return 0;
}

#include "ShellTest.moc"
