// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WizardModel.h"

#include <QWidget>

#include <array>
#include <exception>
#include <utility>

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class TWizardPage;

// The wizard's main window: the page picture, the seven pages, the buttons and
// the status line. It owns the model and shows it; every user action becomes
// a call of the model's handlers, run through Run.
class TfrmWizard : public QWidget, private TWizardListener {
    Q_OBJECT

public:
    // The size of the page area and of the window's client area.
    static constexpr int PageWidth = 402;
    static constexpr int PageHeight = 323;
    static constexpr int ClientWidth = 567;
    static constexpr int ClientHeight = 385;

    explicit TfrmWizard(QWidget* Parent = nullptr);
    ~TfrmWizard() override;

    TWizardModel& Model() { return FModel; }

    // Runs one handler. An error it raises ends it; the window then shows the
    // state the handler had reached, and the error box the message.
    template <class THandler> void Run(THandler&& Handler)
    {
        if (FDestroying)
            return;
        std::exception_ptr error;
        try {
            std::forward<THandler>(Handler)();
        } catch (...) {
            error = std::current_exception();
        }
        ShowModel();
        if (error)
            ShowError(error);
    }

    // Shows the model's values in every control.
    void ShowModel();

    void btnNextClick();
    void btnPrevClick();
    void btnQuitClick();

    // The folder of the program file, where the page pictures are.
    static QString ProgramFolder();

private:
    void FormCreate();
    void ShowError(std::exception_ptr Error);
    void LearnSampleFocusChanged(QWidget* Old, QWidget* Now);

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
