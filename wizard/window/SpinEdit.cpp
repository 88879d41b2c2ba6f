// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpinEdit.h"

#include "ControlValues.h"
#include "Conversions.h"
#include "Focus.h"

#include <QLineEdit>

// Shows a TSpinValue and reports edits without writing to it. Typing and the arrows both end in
// Edited, leaving the field in Exited; whoever handles them updates the value, and ShowValue
// brings its text back.
TSpinEdit::TSpinEdit(TSpinValue& Value, QWidget* Parent) : QAbstractSpinBox(Parent), FValue(Value)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textEdited, this, &TSpinEdit::Edited);
    ShowValue();
}

void TSpinEdit::ShowValue()
{
    const QString text = QString::fromStdString(FValue.Text);
    // Setting the text moves the caret, so equal text is left alone while the user types.
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
    setEnabled(FValue.Enabled);
}

void TSpinEdit::SetMaxLength(int Length)
{
    lineEdit()->setMaxLength(Length);
}

QValidator::State TSpinEdit::validate(QString& Input, int&) const
{
    for (const QChar c : Input)
        if (!c.isDigit() && c != u'+' && c != u'-' && c != u'.')
            return QValidator::Invalid;
    // Form and range are not checked: "-", "1.5" and empty text all pass.
    return QValidator::Acceptable;
}

void TSpinEdit::fixup(QString&) const
{
    // Any text the field accepted stays as typed; the model decides.
}

void TSpinEdit::stepBy(int Steps)
{
    // Steps a copy, which clamps. In a range of 1 to 10, stepping up from 10 gives 10 again and
    // nothing is reported.
    TSpinValue stepped = FValue;
    stepped.SetValue(FValue.Value() + Steps);
    const QString text = QString::fromStdString(stepped.Text);
    if (text == lineEdit()->text())
        return;
    lineEdit()->setText(text);
    lineEdit()->selectAll();
    // setText does not emit textEdited, so the change is reported by hand.
    emit Edited(text);
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    return isEnabled() ? (StepUpEnabled | StepDownEnabled) : StepNone;
}

void TSpinEdit::focusOutEvent(QFocusEvent* Event)
{
    QAbstractSpinBox::focusOutEvent(Event);
    if (FocusMovedWithinWindow(Event))
        emit Exited();
}
