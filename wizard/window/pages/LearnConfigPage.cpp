// SPDX-License-Identifier: GPL-3.0-or-later
// Page 3: the share of the sample used for training, the learning rate, the
// momentum and the stop criteria.
#include "Pages.h"
#include "SpinEdit.h"
#include "WizardPage.h"
#include "fmWizard.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace {

constexpr int Help = 64;

class TLearnConfigPage : public TWizardPage {
    Q_DECLARE_TR_FUNCTIONS(TLearnConfigPage)

public:
    explicit TLearnConfigPage(TfrmWizard& Form) : TWizardPage(Form, "tsLearnConfig", Help)
    {
        MakeLabel(this, "Label11", tr("Использовать для обучения нейросети"), 4, 8, 230);
        MakeSpin(this, FModel.seUseForTeach, "seUseForTeach", 240, 5, 50, 0,
                 tr("Процент выборки, используемый при обучении"));
        MakeLabel(this, "Label12", tr("% выборки"), 296, 8, 90);

        MakeLabel(this, "Label18", tr("Скорость обучения"), 4, 34, 120);
        MakeEdit(this, FModel.edtTS, "edtTS", 126, 31, 70);
        MakeLabel(this, "Label19", tr("Момент"), 240, 34, 50);
        MakeEdit(this, FModel.edtMiu, "edtMiu", 296, 31, 70);

        MakeLabel(this, "Label13", tr("Распознано если ошибка по примеру<"), 4, 60, 230);
        MakeEdit(this, FModel.edtIdentErr, "edtIdentErr", 240, 57, 70, tr("Порог верного распознания примера"));

        MakeCheck(this, FModel.cbValidate, "cbValidate", tr("Использовать тестовое множество как валидационное"), 4, 82,
                  390, tr("Остановка обучения при увеличении ошибки по тестовой выборке"));

        GroupBox1 = Named(new QGroupBox(tr(" Критерии остановки обучения"), this), "GroupBox1", Help);
        GroupBox1->setGeometry(4, 106, TfrmWizard::PageWidth - 8, TfrmWizard::PageHeight - 110);
        QWidget* g = GroupBox1;
        const int x = 220;
        int y = 20;
        constexpr int step = 26;
        MakeCheck(g, FModel.cbEpoch, "cbEpoch", tr("Прошло "), 8, y, 200);
        MakeSpin(g, FModel.seEpoch, "seEpoch", x, y - 2, 70, 6,
                 tr("Максимальное число эпох, используемое при обучении"));
        MakeLabel(g, "Label14", tr("эпох"), x + 76, y + 1, 80);
        y += step;
        MakeCheck(g, FModel.cbMaxTeachErr, "cbMaxTeachErr", tr("Макс. ошибка при обучении <"), 8, y, 210);
        MakeEdit(g, FModel.edtMaxTeachErr, "edtMaxTeachErr", x, y - 2, 70);
        y += step;
        MakeCheck(g, FModel.cbMidTeachErr, "cbMidTeachErr", tr("Средняя ошибки при обучении <"), 8, y, 210);
        MakeEdit(g, FModel.edtMidTeachErr, "edtMidTeachErr", x, y - 2, 70);
        y += step;
        MakeCheck(g, FModel.cbTeachIdent, "cbTeachIdent", tr("Распознано "), 8, y, 200);
        MakeSpin(g, FModel.seTeachIdent, "seTeachIdent", x, y - 2, 50, 3);
        MakeLabel(g, "Label15", tr("% обучающей выборки"), x + 56, y + 1, 130);
        y += step;
        MakeCheck(g, FModel.cbMaxTestErr, "cbMaxTestErr", tr("Макс. ошибка при тестировании <"), 8, y, 210);
        MakeEdit(g, FModel.edtMaxTestErr, "edtMaxTestErr", x, y - 2, 70);
        y += step;
        MakeCheck(g, FModel.cbMidTestErr, "cbMidTestErr", tr("Средняя ошибки при тестировании <"), 8, y, 210);
        MakeEdit(g, FModel.edtMidTestErr, "edtMidTestErr", x, y - 2, 70);
        y += step;
        MakeCheck(g, FModel.cbTestIdent, "cbTestIdent", tr("Распознано "), 8, y, 200);
        MakeSpin(g, FModel.seTestIdent, "seTestIdent", x, y - 2, 50, 3);
        MakeLabel(g, "Label17", tr("% тестовой выборки"), x + 56, y + 1, 130);
    }

    void ShowModel() override
    {
        for (auto& [edit, value] : Edits) {
            const QString text = QString::fromStdString(value->Text);
            if (edit->text() != text)
                edit->setText(text);
            edit->setEnabled(value->Enabled);
        }
        for (TSpinEdit* spin : Spins)
            spin->ShowValue();
        for (auto& [box, value] : Checks) {
            box->setChecked(value->Checked);
            box->setEnabled(value->Enabled);
        }
    }

    // The click handlers of the check boxes (cbEpochClick ... cbTestIdentClick):
    // the model enables the companion and marks the page as changed.
    void CheckBoxClick(TCheckBoxValue& Value, bool Checked)
    {
        FForm.Run([&] { FModel.SetChecked(Value, Checked); });
    }

private:
    void MakeLabel(QWidget* Parent, const char* Name, const QString& Caption, int X, int Y, int Width)
    {
        Named(new QLabel(Caption, Parent), Name, Help)->setGeometry(X, Y, Width, 16);
    }

    void MakeEdit(QWidget* Parent, TEditValue& Value, const char* Name, int X, int Y, int Width,
                  const QString& Hint = QString())
    {
        auto* edit = Named(new QLineEdit(Parent), Name, Help, Hint);
        edit->setGeometry(X, Y, Width, 22);
        connect(edit, &QLineEdit::textEdited, this, [&Value](const QString& Text) { Value.Text = Text.toStdString(); });
        Edits.push_back({edit, &Value});
    }

    void MakeSpin(QWidget* Parent, TSpinValue& Value, const char* Name, int X, int Y, int Width, int MaxLength,
                  const QString& Hint = QString())
    {
        auto* spin = Named(new TSpinEdit(Value, Parent), Name, Help, Hint);
        spin->setGeometry(X, Y, Width, 22);
        if (MaxLength > 0)
            spin->SetMaxLength(MaxLength);
        connect(spin, &TSpinEdit::Edited, this, [&Value](const QString& Text) { Value.Text = Text.toStdString(); });
        connect(spin, &TSpinEdit::Exited, this, [this, &Value] { FForm.Run([&] { Value.Exit(); }); });
        Spins.push_back(spin);
    }

    void MakeCheck(QWidget* Parent, TCheckBoxValue& Value, const char* Name, const QString& Caption, int X, int Y,
                   int Width, const QString& Hint = QString())
    {
        auto* box = Named(new QCheckBox(Caption, Parent), Name, Help, Hint);
        box->setGeometry(X, Y, Width, 18);
        connect(box, &QCheckBox::clicked, this, [this, &Value](bool Checked) { CheckBoxClick(Value, Checked); });
        Checks.push_back({box, &Value});
    }

    QGroupBox* GroupBox1;
    std::vector<std::pair<QLineEdit*, TEditValue*>> Edits;
    std::vector<TSpinEdit*> Spins;
    std::vector<std::pair<QCheckBox*, TCheckBoxValue*>> Checks;
};

} // namespace

TWizardPage* CreateLearnConfigPage(TfrmWizard& Form)
{
    return new TLearnConfigPage(Form);
}
