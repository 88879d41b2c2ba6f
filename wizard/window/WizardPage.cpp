// SPDX-License-Identifier: GPL-3.0-or-later
#include "WizardPage.h"

#include "ControlValues.h"
#include "Focus.h"
#include "SpinEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

// Ties a page's controls to values of the model in both directions. Each Bind stores a function
// that copies the value to its control, and for controls that take input also connects the signal
// that carries the edit back. ShowModel replays the stored functions. They hold bare pointers and
// references, so the bound controls and values must live as long as the page can be shown.
TWizardPage::TWizardPage(TWizardModel& Model, TPageRunner& Runner, const char* Name, int HelpContext)
    : FModel(Model), FRunner(Runner)
{
    setObjectName(QString::fromLatin1(Name));
    setProperty("HelpContext", HelpContext);
}

void TWizardPage::ShowModel()
{
    for (const std::function<void()>& show : FShows)
        show();
    // Comes after the bound controls, so what the page sets itself has the last word.
    ShowPage();
}

void TWizardPage::Bind(QLineEdit* Edit, TEditValue& Value, std::function<void(const std::string&)> Changed)
{
    FShows.push_back([Edit, &Value] {
        const QString text = QString::fromStdString(Value.Text);
        // Rewriting equal text would move the caret under a typing user. setText does not emit
        // textEdited, so showing a value never reports an edit.
        if (Edit->text() != text)
            Edit->setText(text);
        Edit->setEnabled(Value.Enabled);
    });
    // Without a handler the text goes straight into the value, outside Run.
    connect(Edit, &QLineEdit::textEdited, this, [this, &Value, Changed = std::move(Changed)](const QString& Text) {
        if (Changed)
            Run([&] { Changed(Text.toStdString()); });
        else
            Value.Text = Text.toStdString();
    });
}

void TWizardPage::Bind(TSpinEdit* Spin, TSpinValue& Value, std::function<void(const std::string&)> Changed,
                       std::function<void()> Left)
{
    FShows.push_back([Spin] { Spin->ShowValue(); });
    connect(Spin, &TSpinEdit::Edited, this, [this, &Value, Changed = std::move(Changed)](const QString& Text) {
        if (Changed)
            Run([&] { Changed(Text.toStdString()); });
        else
            Value.Text = Text.toStdString();
    });
    // Without a handler of its own, leaving the field clamps the value: 15 in a range of 1 to 10
    // becomes 10.
    connect(Spin, &TSpinEdit::Exited, this, [this, &Value, Left = std::move(Left)] {
        if (Left)
            Run(Left);
        else
            Run([&] { Value.Exit(); });
    });
}

void TWizardPage::Bind(QCheckBox* Box, TCheckBoxValue& Value, std::function<void(bool)> Clicked)
{
    FShows.push_back([Box, &Value] {
        Box->setChecked(Value.Checked);
        Box->setEnabled(Value.Enabled);
    });
    // clicked is emitted for the user's action but not for setChecked, so showing the model does
    // not call the handler. Clicked must not be empty, as it is called unchecked.
    connect(Box, &QCheckBox::clicked, this,
            [this, Clicked = std::move(Clicked)](bool Checked) { Run([&] { Clicked(Checked); }); });
}

void TWizardPage::Bind(QGroupBox* Box, QButtonGroup* Group, TChoiceValue& Value, std::function<void(int)> Chosen)
{
    // -1 checks none.
    FShows.push_back([Box, Group, &Value] {
        Box->setEnabled(Value.Enabled);
        // An index without a button gives null, which then matches no button, so all of them are
        // unchecked.
        QAbstractButton* wanted = Group->button(Value.ItemIndex);
        if (Group->checkedButton() == wanted)
            return;
        // Unlike clicked, idToggled also fires for changes made in code; without the blocker,
        // showing the model would call Chosen.
        const QSignalBlocker blocker(Group);
        // An exclusive group does not let its checked button be unchecked, which showing no choice
        // requires.
        Group->setExclusive(false);
        for (QAbstractButton* button : Group->buttons())
            button->setChecked(button == wanted);
        Group->setExclusive(true);
    });
    connect(Group, &QButtonGroup::idToggled, this, [this, Chosen = std::move(Chosen)](int Id, bool Checked) {
        // Changing the choice toggles two buttons, the old one off and the new one on; only the
        // latter counts.
        if (Checked)
            Run([&] { Chosen(Id); });
    });
}

void TWizardPage::Bind(QLabel* Label, const std::string& Text)
{
    // The string is read again at each showing, so it must be a lasting one, not a temporary.
    FShows.push_back([Label, &Text] { Label->setText(QString::fromStdString(Text)); });
}

void TWizardPage::Bind(QWidget* Control, const TControlValue& Value)
{
    FShows.push_back([Control, &Value] { Control->setEnabled(Value.Enabled); });
}

void TWizardPage::OnLeave(QWidget* Control, std::function<void()> Left)
{
    // Installing the same filter twice on a control does not make it run twice, so a control may
    // also be given to SelectOnEnter.
    Control->installEventFilter(this);
    FLeaves.emplace_back(Control, std::move(Left));
}

void TWizardPage::SelectOnEnter(QLineEdit* Edit)
{
    Edit->installEventFilter(this);
    FSelectOnEnter.push_back(Edit);
}

bool TWizardPage::eventFilter(QObject* Watched, QEvent* Event)
{
    const bool in = Event->type() == QEvent::FocusIn;
    // The type is tested first because only focus events may be cast to QFocusEvent.
    if ((in || Event->type() == QEvent::FocusOut) && FocusMovedWithinWindow(static_cast<QFocusEvent*>(Event))) {
        if (in && std::find(FSelectOnEnter.begin(), FSelectOnEnter.end(), Watched) != FSelectOnEnter.end()) {
            // After the click that brought the focus has placed the caret.
            auto* edit = static_cast<QLineEdit*>(Watched);
            // With edit as the context object, the call is dropped if the field is destroyed
            // before the timer fires.
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        }
        // A filter runs before the control sees the event, so the handler is done before the
        // control processes its own loss of focus.
        if (!in)
            for (const auto& [control, left] : FLeaves)
                if (control == Watched)
                    Run(left);
    }
    return QWidget::eventFilter(Watched, Event);
}
