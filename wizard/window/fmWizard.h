// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageRunner.h"
#include "WizardModel.h"

#include <QIcon>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <exception>

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QTimer;
class TWizardPage;
class TfrmAbout;
class TfrmHelp;

// The wizard's main window: the page picture, the seven pages, the buttons and
// the status line. It owns the model and shows it; every user action becomes
// a call of the model's handlers, run through Run.
class TfrmWizard : public QWidget, public TPageRunner, private TWizardListener {
    Q_OBJECT

public:
    // The size of the window's client area.
    static constexpr int ClientWidth = 567;
    static constexpr int ClientHeight = 385;

    explicit TfrmWizard(QWidget* Parent = nullptr);
    ~TfrmWizard() override;

    TWizardModel& Model() { return FModel; }

    // TPageRunner
    void Run(const std::function<void()>& Handler) override;
    void ShowModel() override;

    // The first activation at start-up: the window's icon, the splash, the
    // project named by the first argument after the program's name, if any,
    // and the window comes up.
    void FormActivate(const QStringList& Arguments);
    // Whether the window may close; asks about unsaved changes, and may save
    // them. Runs whenever the window is about to close.
    bool FormCloseQuery();

    void btnAboutClick();
    void btnNextClick();
    void btnPrevClick();
    void btnQuitClick();
    // The next frame of the window's turning icon.
    void Timer1Timer();

    std::int32_t IconFrame() const { return FIconFrame; }

protected:
    // F1 anywhere in the program: context help.
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // Every change of the window's size is refused (FormCanResize).
    void changeEvent(QEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    void FormCreate();
    void LoadIcons();
    void ShowError(const std::exception_ptr& Error);

    // TWizardListener
    void PageActivated() override;
    void PageRefreshed() override;
    void ShowStatus(const std::string& Text) override;
    void StatusChanged(const std::string& Text) override;
    void ProcessMessages() override;

    TWizardModel FModel;
    // Set while the controls are being destroyed: what they report then
    // (focus leaving a box) is no user action.
    bool FDestroying = false;
    // The model's status changed during a run and is not shown yet.
    bool FStatusPending = false;

    QFrame* Bevel3;
    QLabel* imgImage;
    QStackedWidget* pcHost;
    std::array<TWizardPage*, PageCount> FPages{};
    QFrame* Panel1;
    QFrame* Bevel2;
    QPushButton* btnAbout;
    QPushButton* btnPrev;
    QPushButton* btnNext;
    QPushButton* btnQuit;
    QStatusBar* sbStatus;
    QLabel* lblSampleSummary;
    // The frames of the window's icon and the timer that turns them.
    QList<QIcon> ilIcons;
    QTimer* Timer1;
    std::int32_t FIconFrame = 0;
    TfrmAbout* frmAbout;
    TfrmHelp* frmHelp = nullptr;
};
