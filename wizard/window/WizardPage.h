// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class TfrmWizard;
class TWizardModel;

// One page of the wizard window. It owns its controls, shows the model's
// values in them and turns the user's input into the model's handlers.
class TWizardPage : public QWidget {
public:
    // Name is the page's name (tsLearnSample ...), HelpContext its topic.
    TWizardPage(TfrmWizard& Form, const char* Name, int HelpContext);

    // The page has just become the active one; the model's show handler for
    // it runs next.
    virtual void Activated() {}
    // Shows the model's current values in the controls.
    virtual void ShowModel() = 0;

protected:
    TfrmWizard& FForm;
    TWizardModel& FModel;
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
