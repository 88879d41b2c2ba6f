// SPDX-License-Identifier: GPL-3.0-or-later
// Page 3: the share of the sample used for training, the learning rate, the
// momentum and the stop criteria.
#include "Pages.h"
#include "SpinEdit.h"
#include "WizardModel.h"
#include "WizardPage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Lays out the training settings and ties each input to its value in FModel.LearnConfig. The
// constructor places everything through four small helpers, which create a control, position it
// and, except for labels, bind it to the model value passed in. The page has no refresh code of
// its own, so showing and storing values rests on these bindings, while ticking a box goes through
// the model's SetChecked. Help is the number handed to Named for each control and to the base
// class for the page.
constexpr int Help = 64;

class TLearnConfigPage : public TWizardPage {
    Q_DECLARE_TR_FUNCTIONS(TLearnConfigPage)

public:
    TLearnConfigPage(TWizardModel& Model, TPageRunner& Runner) : TWizardPage(Model, Runner, "tsLearnConfig", Help)
    {
        TLearnConfigModel& p = FModel.LearnConfig;
        MakeLabel(this, "Label11", tr("Использовать для обучения нейросети"), 4, 8, 230);
        // The 0 means that no length limit is set on this spin box.
        MakeSpin(this, p.seUseForTeach, "seUseForTeach", 240, 5, 50, 0,
                 tr("Процент выборки, используемый при обучении"));
        MakeLabel(this, "Label12", tr("% выборки"), 296, 8, 90);

        MakeLabel(this, "Label18", tr("Скорость обучения"), 4, 34, 120);
        MakeEdit(this, p.edtTS, "edtTS", 126, 31, 70);
        MakeLabel(this, "Label19", tr("Момент"), 240, 34, 50);
        MakeEdit(this, p.edtMiu, "edtMiu", 296, 31, 70);

        MakeLabel(this, "Label13", tr("Распознано если ошибка по примеру<"), 4, 60, 230);
        MakeEdit(this, p.edtIdentErr, "edtIdentErr", 240, 57, 70, tr("Порог верного распознания примера"));

        MakeCheck(this, p.cbValidate, "cbValidate", tr("Использовать тестовое множество как валидационное"), 4, 82, 390,
                  tr("Остановка обучения при увеличении ошибки по тестовой выборке"));

        GroupBox1 = Named(new QGroupBox(tr(" Критерии остановки обучения"), this), "GroupBox1", Help);
        GroupBox1->setGeometry(4, 106, Width - 8, Height - 110);
        // From here on positions are relative to the group box: the first check box at (8, 20)
        // appears at (12, 126) on the page.
        QWidget* g = GroupBox1;
        const int x = 220;
        int y = 20;
        // Seven criteria start at 20, 46, 72 and so on down to 176. Within a row the 18-pixel
        // check box, the 22-pixel input at y - 2 and the 16-pixel label at y + 1 share the centre
        // line y + 9.
        constexpr int step = 26;
        MakeCheck(g, p.cbEpoch, "cbEpoch", tr("Прошло "), 8, y, 200);
        MakeSpin(g, p.seEpoch, "seEpoch", x, y - 2, 70, 6, tr("Максимальное число эпох, используемое при обучении"));
        MakeLabel(g, "Label14", tr("эпох"), x + 76, y + 1, 80);
        y += step;
        MakeCheck(g, p.cbMaxTeachErr, "cbMaxTeachErr", tr("Макс. ошибка при обучении <"), 8, y, 210);
        MakeEdit(g, p.edtMaxTeachErr, "edtMaxTeachErr", x, y - 2, 70);
        y += step;
        MakeCheck(g, p.cbMidTeachErr, "cbMidTeachErr", tr("Средняя ошибки при обучении <"), 8, y, 210);
        MakeEdit(g, p.edtMidTeachErr, "edtMidTeachErr", x, y - 2, 70);
        y += step;
        MakeCheck(g, p.cbTeachIdent, "cbTeachIdent", tr("Распознано "), 8, y, 200);
        // The length of 3 leaves room for 100 percent. The label starts at x + 56, which is the
        // box's 50 pixels and a gap of 6.
        MakeSpin(g, p.seTeachIdent, "seTeachIdent", x, y - 2, 50, 3);
        MakeLabel(g, "Label15", tr("% обучающей выборки"), x + 56, y + 1, 130);
        y += step;
        MakeCheck(g, p.cbMaxTestErr, "cbMaxTestErr", tr("Макс. ошибка при тестировании <"), 8, y, 210);
        MakeEdit(g, p.edtMaxTestErr, "edtMaxTestErr", x, y - 2, 70);
        y += step;
        MakeCheck(g, p.cbMidTestErr, "cbMidTestErr", tr("Средняя ошибки при тестировании <"), 8, y, 210);
        MakeEdit(g, p.edtMidTestErr, "edtMidTestErr", x, y - 2, 70);
        y += step;
        MakeCheck(g, p.cbTestIdent, "cbTestIdent", tr("Распознано "), 8, y, 200);
        MakeSpin(g, p.seTestIdent, "seTestIdent", x, y - 2, 50, 3);
        MakeLabel(g, "Label17", tr("% тестовой выборки"), x + 56, y + 1, 130);
    }

private:
    // In the helpers the parameter Width hides the page's own Width, which the constructor uses to
    // size the group box.
    void MakeLabel(QWidget* Parent, const char* Name, const QString& Caption, int X, int Y, int Width)
    {
        Named(new QLabel(Caption, Parent), Name, Help)->setGeometry(X, Y, Width, 16);
    }

    // Value is bound by reference, so it must be a member of the model and not a temporary copy.
    // The edit belongs to Parent, and no pointer to it is kept.
    void MakeEdit(QWidget* Parent, TEditValue& Value, const char* Name, int X, int Y, int Width,
                  const QString& Hint = QString())
    {
        auto* edit = Named(new QLineEdit(Parent), Name, Help, Hint);
        edit->setGeometry(X, Y, Width, 22);
        Bind(edit, Value);
    }

    // The spin box receives Value both at construction and in Bind, and the two must be the same
    // object. A MaxLength of 0 leaves the length as TSpinEdit sets it.
    void MakeSpin(QWidget* Parent, TSpinValue& Value, const char* Name, int X, int Y, int Width, int MaxLength,
                  const QString& Hint = QString())
    {
        auto* spin = Named(new TSpinEdit(Value, Parent), Name, Help, Hint);
        spin->setGeometry(X, Y, Width, 22);
        if (MaxLength > 0)
            spin->SetMaxLength(MaxLength);
        Bind(spin, Value);
    }

    // The callback captures Value by reference because SetChecked is given the model's own object
    // to tell which box was clicked; a copy would lose that identity.
    void MakeCheck(QWidget* Parent, TCheckBoxValue& Value, const char* Name, const QString& Caption, int X, int Y,
                   int Width, const QString& Hint = QString())
    {
        auto* box = Named(new QCheckBox(Caption, Parent), Name, Help, Hint);
        box->setGeometry(X, Y, Width, 18);
        // The click handlers of the boxes (cbEpochClick ... cbTestIdentClick).
        Bind(box, Value, [this, &Value](bool Checked) { FModel.LearnConfig.SetChecked(Value, Checked); });
    }

    QGroupBox* GroupBox1;
};

} // namespace

// The caller takes over the page, and the model must outlive it, since the controls hold
// references into LearnConfig.
TWizardPage* CreateLearnConfigPage(TWizardModel& Model, TPageRunner& Runner)
{
    return new TLearnConfigPage(Model, Runner);
}
