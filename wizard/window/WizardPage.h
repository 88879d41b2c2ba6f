// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PageRunner.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TSpinEdit;
class TWizardModel;
struct TCheckBoxValue;
struct TChoiceValue;
struct TControlValue;
struct TEditValue;
struct TSpinValue;

// One page of the wizard window: its layout and its handlers. It owns its
// controls, knows the model and a runner for the user's actions, and binds
// each control to its value in the model in one line: the control shows the
// value (text or state, and enabled state) whenever the window shows the
// model, and the user's input goes back into the value or to a handler.
class TWizardPage : public QWidget {
public:
    // The size of every page.
    static constexpr int Width = 402;
    static constexpr int Height = 323;

    // Name is the page's name (tsLearnSample ...), HelpContext its topic.
    TWizardPage(TWizardModel& Model, TPageRunner& Runner, const char* Name, int HelpContext);

    // The page has just become the active one; the model's show handler for
    // it runs next.
    virtual void Activated() {}
    // Shows the model's current values: every bound control, then the rest.
    void ShowModel();

protected:
    // What the page shows beyond its bound controls.
    virtual void ShowPage() {}

    // Runs a handler as every user action runs.
    void Run(const std::function<void()>& Handler) { FRunner.Run(Handler); }

    // Typing goes into Value's text, or to Changed (run as a handler).
    void Bind(QLineEdit* Edit, TEditValue& Value, std::function<void(const std::string&)> Changed = {});
    // Typing and the arrows go into Value's text, or to Changed; leaving the
    // field brings the value into its range, or runs Left instead.
    void Bind(TSpinEdit* Spin, TSpinValue& Value, std::function<void(const std::string&)> Changed = {},
              std::function<void()> Left = {});
    // A click runs Clicked with the new state.
    void Bind(QCheckBox* Box, TCheckBoxValue& Value, std::function<void(bool)> Clicked);
    // A group of exclusive choices (Group's ids are the choice indices) in
    // the frame Box; a choice runs Chosen with its index.
    void Bind(QGroupBox* Box, QButtonGroup* Group, TChoiceValue& Value, std::function<void(int)> Chosen);
    // Shown only.
    void Bind(QLabel* Label, const std::string& Text);
    void Bind(QWidget* Control, const TControlValue& Value);

    // Runs Left whenever the focus leaves Control for another control of the
    // window.
    void OnLeave(QWidget* Control, std::function<void()> Left);
    // Selects the whole text of Edit whenever the focus enters it from
    // another control of the window.
    void SelectOnEnter(QLineEdit* Edit);

    TWizardModel& FModel;
    TPageRunner& FRunner;

private:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    std::vector<std::function<void()>> FShows;
    std::vector<std::pair<QObject*, std::function<void()>>> FLeaves;
    std::vector<QObject*> FSelectOnEnter;
};

// Gives a control its name, its hint and its help-context number.
template <class TControl>
TControl* Named(TControl* Control, const char* Name, int HelpContext = 0, const QString& Hint = QString())
{
    Control->setObjectName(QString::fromLatin1(Name));
    if (HelpContext != 0)
        Control->setProperty("HelpContext", HelpContext);
    if (!Hint.isEmpty())
        Control->setToolTip(Hint);
    return Control;
}
