// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageRunner.h"
#include "WizardModel.h"

#include <QWidget>

#include <array>
#include <exception>

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class TWizardPage;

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

    void btnNextClick();
    void btnPrevClick();
    void btnQuitClick();

protected:
    void hideEvent(QHideEvent* Event) override;

private:
    void FormCreate();
    void ShowError(std::exception_ptr Error);

    // TWizardListener
    void PageActivated() override;
    void PageRefreshed() override;
    void ShowStatus(const std::string& Text) override;
    void ProcessMessages() override;

    TWizardModel FModel;
    // Set while the controls are being destroyed: what they report then
    // (focus leaving a box) is no user action.
    bool FDestroying = false;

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
};
