// SPDX-License-Identifier: GPL-3.0-or-later
#include "fmWizard.h"

#include "Application.h"
#include "Modal.h"
#include "Pages.h"
#include "ProgramFiles.h"
#include "ProjectDialog.h"
#include "ProjectFile.h"
#include "SampleSummary.h"
#include "WizardPage.h"
#include "fmAbout.h"
#include "fmHelp.h"
#include "fmSplash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

namespace {

constexpr int PanelHeight = 43;
constexpr int StatusHeight = TfrmWizard::ClientHeight - TWizardPage::Height - PanelHeight;

// The frames of a strip of square icons, side by side.
QList<QPixmap> Frames(const QString& Strip)
{
    const QPixmap strip(ProgramFile(Strip));
    QList<QPixmap> frames;
    const int size = strip.height();
    for (int x = 0; size > 0 && x + size <= strip.width(); x += size)
        frames.append(strip.copy(x, 0, size, size));
    return frames;
}

} // namespace

TfrmWizard::TfrmWizard(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("frmWizard"));
    setWindowTitle(tr("Korvalis"));
    // A fixed frame with the system menu and the minimise box only.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);

    Bevel3 = Named(new QFrame(this), "Bevel3");
    Bevel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel3->setGeometry(4, 8, 150 + 4, 300 + 4);
    imgImage = Named(new QLabel(Bevel3), "imgImage");
    imgImage->setGeometry(2, 2, 150, 300);

    pcHost = Named(new QStackedWidget(this), "pcHost");
    pcHost->setGeometry(ClientWidth - TWizardPage::Width, 0, TWizardPage::Width, TWizardPage::Height);
    FPages = {CreateLearnSamplePage(FModel, *this), CreateEntryConfigPage(FModel, *this),
              CreateNetConfigPage(FModel, *this),   CreateLearnConfigPage(FModel, *this),
              CreateInfoPage(FModel, *this),        CreateLearnPage(FModel, *this),
              CreatePredictPage(FModel, *this)};
    // The captions of the pages' tabs. The tabs are hidden; the captions stay
    // with the pages as their titles.
    const QString captions[PageCount] = {
        tr("обуч.выборка"), tr("настройка входов"), tr("настройка сети"), tr("настройка обуч."),
        tr("отчет"),        tr("обучение"),         tr("Использ. сети")};
    for (std::int32_t i = 0; i < PageCount; ++i) {
        FPages[i]->setWindowTitle(captions[i]);
        pcHost->addWidget(FPages[i]);
    }

    Panel1 = Named(new QFrame(this), "Panel1");
    Panel1->setGeometry(0, TWizardPage::Height, ClientWidth, PanelHeight);
    Bevel2 = Named(new QFrame(Panel1), "Bevel2");
    Bevel2->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel2->setGeometry(0, 0, ClientWidth, 2);
    btnAbout = Named(new QPushButton(tr("О программе..."), Panel1), "btnAbout");
    btnAbout->setGeometry(8, 10, 100, 25);
    btnPrev = Named(new QPushButton(tr("<< Назад"), Panel1), "btnPrev", 0, tr("Переход к предыдущему этапу"));
    btnPrev->setGeometry(315, 10, 75, 25);
    btnNext = Named(new QPushButton(tr("Далее >>"), Panel1), "btnNext", 0, tr("Переход к следующему этапу"));
    btnNext->setGeometry(395, 10, 75, 25);
    btnQuit = Named(new QPushButton(tr("Отмена"), Panel1), "btnQuit", 0, tr("Завершение работы с системой"));
    btnQuit->setGeometry(484, 10, 75, 25);

    sbStatus = Named(new QStatusBar(this), "sbStatus");
    sbStatus->setSizeGripEnabled(false);
    sbStatus->setGeometry(0, ClientHeight - StatusHeight, ClientWidth, StatusHeight);
    // At the bar's right end, beside the messages: the open sample's records
    // and the lines of numbers its reader passed over.
    lblSampleSummary = Named(new QLabel(sbStatus), "lblSampleSummary");
    lblSampleSummary->setContentsMargins(0, 0, 6, 0);
    sbStatus->addPermanentWidget(lblSampleSummary);
    lblSampleSummary->hide();

    LoadIcons();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TfrmWizard::Timer1Timer);
    Timer1->start();

    connect(btnAbout, &QPushButton::clicked, this, &TfrmWizard::btnAboutClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmWizard::btnNextClick);
    connect(btnPrev, &QPushButton::clicked, this, &TfrmWizard::btnPrevClick);
    connect(btnQuit, &QPushButton::clicked, this, &TfrmWizard::btnQuitClick);

    FModel.Listener = this;
    FormCreate();

    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - rect().center());
    qApp->installEventFilter(this);

    // The About box comes after the window and its network, and stays until
    // the program ends.
    frmAbout = new TfrmAbout(this);
}

TfrmWizard::~TfrmWizard()
{
    // The controls refer to the model, so they go while it still exists.
    FDestroying = true;
    FModel.Listener = nullptr;
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void TfrmWizard::FormCreate()
{
    Run([this] { FModel.RefreshPage(); });
}

void TfrmWizard::Run(const std::function<void()>& Handler)
{
    if (FDestroying)
        return;
    std::exception_ptr error;
    try {
        Handler();
    } catch (...) {
        error = std::current_exception();
    }
    ShowModel();
    if (error)
        ShowError(error);
}

void TfrmWizard::ShowModel()
{
    for (TWizardPage* page : FPages)
        page->ShowModel();
    btnPrev->setEnabled(FModel.btnPrev.Enabled);
    btnNext->setEnabled(FModel.btnNext.Enabled);
    btnQuit->setEnabled(FModel.btnQuit.Enabled);
    FStatusPending = false;
    const QString status = QString::fromStdString(FModel.sbStatus);
    if (sbStatus->currentMessage() != status)
        sbStatus->showMessage(status);
    const bool open = FModel.FSample.FFieldCount > 0;
    const QString summary = open ? QString::fromStdString(SampleSummaryText(FModel.FSample)) : QString();
    if (lblSampleSummary->text() != summary || lblSampleSummary->isVisible() != open) {
        lblSampleSummary->setText(summary);
        lblSampleSummary->setToolTip(QString::fromStdString(SkippedLinesText(FModel.FSample)));
        lblSampleSummary->setVisible(open);
    }
}

void TfrmWizard::ShowError(const std::exception_ptr& Error)
{
    ShowException(Error);
}

void TfrmWizard::btnNextClick()
{
    Run([this] { FModel.btnNextClick(); });
    update();
}

void TfrmWizard::btnPrevClick()
{
    Run([this] { FModel.btnPrevClick(); });
    update();
}

void TfrmWizard::btnQuitClick()
{
    close();
}

void TfrmWizard::hideEvent(QHideEvent* Event)
{
    // The window was closed while a run went on in its click handler: the
    // run ends after its epoch, as on a stop request, so that the program
    // can end instead of training on without a window. Minimising hides the
    // window spontaneously, and the run goes on.
    if (!Event->spontaneous())
        FModel.Learn.RequestStop();
    QWidget::hideEvent(Event);
}

void TfrmWizard::LoadIcons()
{
    // The 32-pixel frames serve task bars that show larger icons.
    const QList<QPixmap> small = Frames(QStringLiteral("Icons.png"));
    const QList<QPixmap> large = Frames(QStringLiteral("Icons32.png"));
    for (qsizetype i = 0; i < small.size(); ++i) {
        QIcon icon(small[i]);
        if (i < large.size())
            icon.addPixmap(large[i]);
        ilIcons.append(icon);
    }
}

void TfrmWizard::FormActivate(const QStringList& Arguments)
{
    if (!ilIcons.isEmpty()) {
        setWindowIcon(ilIcons.front());
        QApplication::setWindowIcon(windowIcon());
    }
    {
        TfrmSplash frmSplash(this);
        frmSplash.ShowModal();
    }
    // The window comes up on the page saved in the project; when the project
    // cannot be loaded, it still comes up, after the error box, with what the
    // load had done by then.
    if (Arguments.size() > 1)
        Run([&] { LoadProject(FModel, Arguments.at(1).toStdString()); });
    show();
}

void TfrmWizard::closeEvent(QCloseEvent* Event)
{
    Event->setAccepted(FormCloseQuery());
}

bool TfrmWizard::FormCloseQuery()
{
    if (!HasUnsavedChanges(FModel))
        return true;
    TCloseAnswer answer = TCloseAnswer::Cancel;
    QString fileName;
    switch (TModal::Current().MessageBox(this, tr("Korvalis"), tr("Имеются несохраненные изменения. Сохранить их?"),
                                         QMessageBox::Question,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        fileName = sdWorkExecute(this);
        // Leaving the dialog without a file changes nothing, and a run goes on.
        if (fileName.isEmpty())
            return false;
        answer = TCloseAnswer::Yes;
        break;
    case QMessageBox::No:
        answer = TCloseAnswer::No;
        break;
    default: // Cancel, or the box closed without an answer
        break;
    }
    bool closes = false;
    Run([&] { closes = AnswerCloseQuestion(FModel, answer, fileName.toStdString()); });
    return closes;
}

void TfrmWizard::btnAboutClick()
{
    frmAbout->exec();
}

void TfrmWizard::Timer1Timer()
{
    if (ilIcons.isEmpty())
        return;
    if (++FIconFrame >= ilIcons.size())
        FIconFrame = 0;
    setWindowIcon(ilIcons[FIconFrame]);
    QApplication::setWindowIcon(windowIcon());
}

void TfrmWizard::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    // The size limits refuse a resize by the window manager or by code; a
    // maximised or full-screen state, which a window manager may impose
    // despite them, is turned back to the window's own size.
    if (Event->type() == QEvent::WindowStateChange && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool TfrmWizard::eventFilter(QObject* Watched, QEvent* Event)
{
    // The key reaches the window system's window first and is passed on to
    // the control that has the focus; the control's is the one that counts.
    const auto* control = qobject_cast<QWidget*>(Watched);
    if (!control || Event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(Event)->key() != Qt::Key_F1)
        return QWidget::eventFilter(Watched, Event);
    if (const int topic = HelpContextOf(control); topic != 0) {
        if (!frmHelp)
            frmHelp = new TfrmHelp(this);
        frmHelp->ShowTopic(topic);
    }
    return true;
}

void TfrmWizard::PageActivated()
{
    pcHost->setCurrentIndex(FModel.FActivePage);
    FPages[FModel.FActivePage]->Activated();
}

void TfrmWizard::PageRefreshed()
{
    const QString picture = ProgramFile(QString::number(FModel.FState + 1) + QStringLiteral(".bmp"));
    QPixmap pixmap;
    // A missing picture is no error: the previous one stays.
    if (QFileInfo::exists(picture) && pixmap.load(picture))
        imgImage->setPixmap(pixmap);
    setProperty("HelpContext", 61 + FModel.FState);
}

void TfrmWizard::ShowStatus(const std::string& Text)
{
    sbStatus->showMessage(QString::fromStdString(Text));
    sbStatus->repaint();
}

void TfrmWizard::StatusChanged(const std::string& /*Text*/)
{
    // A run changes the status at every epoch, far more often than the window
    // can be seen: the line takes the model's text when the window processes
    // its messages next, or shows the model.
    FStatusPending = true;
}

void TfrmWizard::ProcessMessages()
{
    if (FStatusPending) {
        FStatusPending = false;
        sbStatus->showMessage(QString::fromStdString(FModel.sbStatus));
    }
    QCoreApplication::processEvents();
}
