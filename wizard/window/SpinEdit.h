// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractSpinBox>

struct TSpinValue;

// An integer spin field shown for a TSpinValue of the model. While typing it
// accepts digits, signs and the full stop only; the text may stand for no
// integer or lie outside the range until the field is left. The arrows step
// the value the text stands for. The field itself changes nothing: it reports
// the edited text and the moment it is left, and shows the model's text.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    TSpinEdit(TSpinValue& Value, QWidget* Parent);

    // Shows the model's text and enabled state.
    void ShowValue();
    void SetMaxLength(int Length);

    QValidator::State validate(QString& Input, int& Pos) const override;
    void fixup(QString& Input) const override;
    void stepBy(int Steps) override;

signals:
    // The text was changed by typing or by the arrows.
    void Edited(const QString& Text);
    // The keyboard focus left the field for another control of the window.
    void Exited();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    TSpinValue& FValue;
};
