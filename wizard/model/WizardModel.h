// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ControlValues.h"
#include "NeuralINI.h"
#include "Sample.h"

#include <cstdint>
#include <string>
#include <vector>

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
class TWizardListener : public TSampleProgress {
public:
    // FActivePage has changed; the page's show handler runs right after.
    virtual void PageActivated() {}
    // RefreshPage has run: the picture and the help context follow FState.
    virtual void PageRefreshed() {}
};

struct TCurvePoint {
    double X = 0;
    double Y = 0;
};

// The state of a running wizard and the values of its page controls, with the
// operations of the pages. The window (TfrmWizard) shows it and turns the
// user's actions into these calls; the project file and the batch tool use it
// without a window. Plain data: the members are read and written by name.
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
    std::int32_t FCurrentField = 0;
    bool FPageChanged = false;
    double FMaxTestErr = 0;
    double FMidTestErr = 0;
    double FMaxTeachErr = 0;
    double FMidTeachErr = 0;
    double FPrevTestErr = 0;
    std::int32_t FTeachCount = 0;
    std::int32_t FTestCount = 0;
    bool FStopLearning = false;
    bool FModified = false;
    std::int32_t FIconFrame = 0;
    TNeuralNetworkINI FNetwork;
    double FIdentErr = 0;

    // --- Window ------------------------------------------------------------
    TControlValue btnPrev;
    TControlValue btnNext;
    TControlValue btnQuit;
    std::string sbStatus;

    // --- Page 0: the sample file -------------------------------------------
    TEditValue edtLearnSampleFileName;

    // --- Page 1: the fields ------------------------------------------------
    // The items of the list are the descriptors of FSample.FFields.
    TListValue lbAvailableFields;
    TChoiceValue rgUseFieldAs{3, 0};       // index = FieldType
    TChoiceValue rgNormalizeFieldAs{4, 0}; // index = NormType
    TControlValue gbNormalizeParm;
    TEditValue edtParmMin;
    TEditValue edtParmMax;
    TEditValue edtParmA;

    // --- Page 2: the network -----------------------------------------------
    std::string stEntryLayer;
    std::string stOutputLayer;
    TSpinValue seHideLayerCount{1, 10, 1};
    // The editable column of the layer grid: entry i is row i + 1, the unit
    // count of hidden layer i + 1, as typed. The grid has size() + 1 rows.
    std::vector<std::string> sgHideLayerConfig = std::vector<std::string>(3);
    TEditValue edtAlpha;
    std::int32_t tbAlpha = 1; // slider position p: steepness p / 100
    std::vector<TCurvePoint> Series1;

    // --- Page 3: the training settings -------------------------------------
    TSpinValue seUseForTeach{1, 100, 80};
    TEditValue edtTS;
    TEditValue edtMiu;
    TEditValue edtIdentErr;
    TCheckBoxValue cbValidate;
    TSpinValue seEpoch{0, 100000, 10000};
    TCheckBoxValue cbEpoch{&seEpoch};
    TEditValue edtMaxTeachErr;
    TCheckBoxValue cbMaxTeachErr{&edtMaxTeachErr};
    TEditValue edtMidTeachErr;
    TCheckBoxValue cbMidTeachErr{&edtMidTeachErr};
    TSpinValue seTeachIdent{0, 100, 80};
    TCheckBoxValue cbTeachIdent{&seTeachIdent};
    TEditValue edtMaxTestErr;
    TCheckBoxValue cbMaxTestErr{&edtMaxTestErr};
    TEditValue edtMidTestErr;
    TCheckBoxValue cbMidTestErr{&edtMidTestErr};
    TSpinValue seTestIdent{0, 100, 80};
    TCheckBoxValue cbTestIdent{&seTestIdent};

    // --- Page 4: the report ------------------------------------------------
    std::vector<std::string> mReport;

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

    // --- Page 0 --------------------------------------------------------------
    // Any change of the file-name text.
    void SetLearnSampleFileName(const std::string& Text);
    // A file was chosen with "Обзор".
    void LearnSampleFileChosen(const std::string& FileName);
    // The keyboard focus entered page 0 from outside it: FPageChanged is
    // cleared unless the file name differs from the sample that is open.
    void tsLearnSampleEnter();
    void OpenSample();

    // --- Page 1 --------------------------------------------------------------
    void tsEntryConfigShow();
    // The list's current item has become Item (by a click or the keyboard).
    void SelectField(std::int32_t Item);
    void lbAvailableFieldsClick();
    // Sets a group's selection from code; runs the group's choice handler
    // when the selection actually changes, as a user's click would.
    void SetUseFieldAs(std::int32_t ItemIndex);
    void SetNormalizeFieldAs(std::int32_t ItemIndex);
    void rgUseFieldAsClick();
    void rgNormalizeFieldAsClick();
    void edtParmMinExit();
    void edtParmMaxExit();
    void edtParmAExit();
    void ApplyFieldRoles();

    // --- Page 2 --------------------------------------------------------------
    void tsNetConfigShow();
    // Sets the hidden-layer count from code, brought into its range.
    void SetHideLayerCount(std::int32_t Count);
    // The user typed in the hidden-layer count field.
    void EditHideLayerCount(const std::string& Text);
    void seHideLayerCountExit();
    void seHideLayerCountChange();
    void sgHideLayerConfigClick();
    void sgHideLayerConfigGetEditMask();
    // Moves the slider (kept within 1 ... 400); its change handler runs when
    // the position changes.
    void SetAlphaPosition(std::int32_t Position);
    void tbAlphaChange();
    void edtAlphaExit();
    void ApplyNetConfig();

    // --- Page 3 --------------------------------------------------------------
    void tsLearnConfigEnter();
    // A click on a check box (the user's, or one from code).
    void CheckBoxClick(TCheckBoxValue& Box);
    // Sets a box from code; its click handler runs when the state changes.
    void SetChecked(TCheckBoxValue& Box, bool Checked);
    void ApplyLearnConfig();

    // --- Page 4 --------------------------------------------------------------
    void tsInfoShow();

private:
    void ShowStatus(const std::string& Text);
    void EnableParameterBoxes(std::int32_t NormType);
};
