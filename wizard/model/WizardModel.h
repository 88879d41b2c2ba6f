// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlValues.h"
#include "EntryConfigModel.h"
#include "InfoModel.h"
#include "LearnConfigModel.h"
#include "LearnModel.h"
#include "LearnSampleModel.h"
#include "NetConfigModel.h"
#include "NeuralINI.h"
#include "PredictModel.h"
#include "Sample.h"

#include <cstdint>
#include <string>

// The wizard's pages, in order; the value of FState and FActivePage.
enum TWizardPageIndex : std::int32_t {
    tsLearnSample = 0,
    tsEntryConfig = 1,
    tsNetConfig = 2,
    tsLearnConfig = 3,
    tsInfo = 4,
    tsLearn = 5,
    tsPredict = 6,
};
inline constexpr std::int32_t PageCount = 7;

// What the model needs of the window that shows it. Every call may come from
// inside an operation that fails afterwards, so the window must be able to
// show the state reached so far.
class TWizardListener {
public:
    virtual ~TWizardListener() = default;
    // FActivePage has changed; the page's show handler runs right after.
    virtual void PageActivated() {}
    // RefreshPage has run: the picture and the help context follow FState.
    virtual void PageRefreshed() {}
    // sbStatus has changed, inside a long operation: it is painted at once.
    virtual void ShowStatus(const std::string& /*Text*/) {}
    // sbStatus has changed during an operation that lets the window process
    // its messages every few milliseconds (a training run): it is painted
    // then, with whatever else changed meanwhile.
    virtual void StatusChanged(const std::string& Text) { ShowStatus(Text); }
    // A long operation lets the window process its pending messages.
    virtual void ProcessMessages() {}
};

// The state of a running wizard: the active page, the open sample, the
// network, the change flags and the settings a training run reads, composed
// with one model per page that holds the page's control values and handlers.
// The window (TfrmWizard) shows it and turns the user's actions into these
// calls; the project file and the batch tool use it without a window. Plain
// data: the members are read and written by name.
class TWizardModel {
public:
    TWizardModel();
    TWizardModel(const TWizardModel&) = delete;
    TWizardModel& operator=(const TWizardModel&) = delete;

    // Null while no window shows the model.
    TWizardListener* Listener = nullptr;

    // --- State -----------------------------------------------------------
    std::int32_t FState = tsLearnSample;
    // The page the window shows. It differs from FState only after a show
    // handler failed while a project was being loaded.
    std::int32_t FActivePage = tsLearnSample;
    // The open sample: FFields, FFieldCount, FRecordCount, FIndex, FIndexPos,
    // FLearnSampleFileName, FTableFields.
    TSample FSample;
    std::int32_t FInputCount = 0;
    std::int32_t FOutputCount = 0;
    bool FPageChanged = false;
    // The thresholds, the split and the recognition limit, as the training
    // settings page applied them.
    double FMaxTestErr = 0;
    double FMidTestErr = 0;
    double FMaxTeachErr = 0;
    double FMidTeachErr = 0;
    std::int32_t FTeachCount = 0;
    std::int32_t FTestCount = 0;
    double FIdentErr = 0;
    bool FModified = false;
    std::int32_t FIconFrame = 0;
    TNeuralNetworkINI FNetwork;

    // --- Window ------------------------------------------------------------
    TControlValue btnPrev;
    TControlValue btnNext;
    TControlValue btnQuit;
    std::string sbStatus;

    // --- The pages, in order -------------------------------------------------
    TLearnSampleModel LearnSample{*this};
    TEntryConfigModel EntryConfig{*this};
    TNetConfigModel NetConfig{*this};
    TLearnConfigModel LearnConfig{*this};
    TInfoModel Info{*this};
    TLearnModel Learn{*this};
    TPredictModel Predict{*this};

    // --- Page flow -----------------------------------------------------------
    // Applies the active page, then moves one page on.
    void btnNextClick();
    // Moves one page back, applying nothing.
    void btnPrevClick();
    // Makes the page active and runs its show handler; nothing happens when
    // it is the active page already.
    void ShowPage(std::int32_t Page);
    // Turns an edit into FModified, enables the buttons by FState, and lets
    // the window follow with the picture and the help context.
    void RefreshPage();

    // The status line: every status text of the wizard is shown here.
    void ShowStatus(const std::string& Text);
    // The same, painted when the window processes its messages next.
    void SetStatus(const std::string& Text);
    // Lets the window process pending messages during a long operation.
    void ProcessMessages();
};
