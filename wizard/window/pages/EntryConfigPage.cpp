// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1: the role and the normalisation of every field.
#include "FieldListDelegate.h"
#include "Pages.h"
#include "WizardPage.h"
#include "fmWizard.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

namespace {

// Shows a group of choices as the model has it: -1 checks none.
void ShowChoice(QGroupBox* Box, QButtonGroup* Group, const TChoiceValue& Value)
{
    Box->setEnabled(Value.Enabled);
    QAbstractButton* wanted = Group->button(Value.ItemIndex);
    if (Group->checkedButton() == wanted)
        return;
    const QSignalBlocker blocker(Group);
    Group->setExclusive(false);
    for (QAbstractButton* button : Group->buttons())
        button->setChecked(button == wanted);
    Group->setExclusive(true);
}

void ShowEdit(QLineEdit* Edit, const TEditValue& Value)
{
    const QString text = QString::fromStdString(Value.Text);
    if (Edit->text() != text)
        Edit->setText(text);
    Edit->setEnabled(Value.Enabled);
}

class TEntryConfigPage : public TWizardPage {
    Q_DECLARE_TR_FUNCTIONS(TEntryConfigPage)

public:
    explicit TEntryConfigPage(TfrmWizard& Form) : TWizardPage(Form, "tsEntryConfig", 62)
    {
        Label2 = Named(new QLabel(tr("Список доступных полей"), this), "Label2");
        Label2->setGeometry(4, 4, 180, 16);

        lbAvailableFields =
            Named(new QListWidget(this), "lbAvailableFields", 62, tr("Список доступных полей обучающей выборки"));
        lbAvailableFields->setGeometry(4, 22, 150, 296);
        lbAvailableFields->setSelectionMode(QAbstractItemView::SingleSelection);
        lbAvailableFields->setUniformItemSizes(true);
        lbAvailableFields->setItemDelegate(new TFieldListDelegate(FModel, lbAvailableFields));
        connect(lbAvailableFields, &QListWidget::currentRowChanged, this,
                [this](int Row) { lbAvailableFieldsClick(Row); });

        rgUseFieldAs = Named(new QGroupBox(tr(" Использовать поле как "), this), "rgUseFieldAs", 62,
                             tr("Назначение поля в выборке"));
        rgUseFieldAs->setGeometry(162, 16, 236, 76);
        UseFieldAs = MakeChoices(rgUseFieldAs, {tr("Входное"), tr("Целевое"), tr("Не использовать")});
        connect(UseFieldAs, &QButtonGroup::idToggled, this, [this](int Id, bool Checked) {
            if (Checked)
                rgUseFieldAsClick(Id);
        });

        rgNormalizeFieldAs = Named(new QGroupBox(tr(" Нормализовывать поле как "), this), "rgNormalizeFieldAs", 62,
                                   tr("Способ нормализации поля"));
        rgNormalizeFieldAs->setGeometry(162, 96, 236, 96);
        NormalizeFieldAs = MakeChoices(
            rgNormalizeFieldAs, {tr("(X-MIN)/(MAX-MIN)"), tr("1/(1+exp(-ax))"), tr("авто"), tr("без нормализации")});
        connect(NormalizeFieldAs, &QButtonGroup::idToggled, this, [this](int Id, bool Checked) {
            if (Checked)
                rgNormalizeFieldAsClick(Id);
        });

        gbNormalizeParm = Named(new QGroupBox(tr(" Параметры нормализации "), this), "gbNormalizeParm", 204);
        gbNormalizeParm->setGeometry(162, 196, 236, 100);
        edtParmMin = MakeParameter("Label3", tr("MIN = "), "edtParmMin", 20);
        edtParmMax = MakeParameter("Label4", tr("MAX = "), "edtParmMax", 46);
        edtParmA = MakeParameter("Label5", tr("a = "), "edtParmA", 72);
    }

    void Activated() override { lbAvailableFields->setFocus(); }

    void ShowModel() override
    {
        const TSample& sample = FModel.FSample;
        const QSignalBlocker blocker(lbAvailableFields);
        bool same = lbAvailableFields->count() == sample.FFieldCount;
        for (int i = 0; same && i < sample.FFieldCount; ++i)
            same = lbAvailableFields->item(i)->text() == QString::fromStdString(sample.FFields[i].Name);
        if (!same) {
            lbAvailableFields->clear();
            for (const TFieldInfo& field : sample.FFields)
                lbAvailableFields->addItem(QString::fromStdString(field.Name));
        }
        if (lbAvailableFields->currentRow() != FModel.lbAvailableFields.ItemIndex)
            lbAvailableFields->setCurrentRow(FModel.lbAvailableFields.ItemIndex);
        lbAvailableFields->viewport()->update();

        ShowChoice(rgUseFieldAs, UseFieldAs, FModel.rgUseFieldAs);
        ShowChoice(rgNormalizeFieldAs, NormalizeFieldAs, FModel.rgNormalizeFieldAs);
        gbNormalizeParm->setEnabled(FModel.gbNormalizeParm.Enabled);
        ShowEdit(edtParmMin, FModel.edtParmMin);
        ShowEdit(edtParmMax, FModel.edtParmMax);
        ShowEdit(edtParmA, FModel.edtParmA);
    }

    void lbAvailableFieldsClick(int Row)
    {
        FForm.Run([&] { FModel.SelectField(Row); });
    }

    void rgUseFieldAsClick(int Index)
    {
        FForm.Run([&] {
            FModel.rgUseFieldAs.ItemIndex = Index;
            FModel.rgUseFieldAsClick();
        });
    }

    void rgNormalizeFieldAsClick(int Index)
    {
        FForm.Run([&] {
            FModel.rgNormalizeFieldAs.ItemIndex = Index;
            FModel.rgNormalizeFieldAsClick();
        });
    }

    void edtParmEnter(QLineEdit* Edit)
    {
        // After the click that brought the focus has placed the caret.
        QTimer::singleShot(0, Edit, &QLineEdit::selectAll);
    }

    void edtParmExit(QLineEdit* Edit)
    {
        FForm.Run([&] {
            if (Edit == edtParmMin)
                FModel.edtParmMinExit();
            else if (Edit == edtParmMax)
                FModel.edtParmMaxExit();
            else
                FModel.edtParmAExit();
        });
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        auto* edit = qobject_cast<QLineEdit*>(Watched);
        if (edit && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
            // Switching to another window neither enters nor leaves a box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                if (Event->type() == QEvent::FocusIn)
                    edtParmEnter(edit);
                else
                    edtParmExit(edit);
            }
        }
        return TWizardPage::eventFilter(Watched, Event);
    }

private:
    QButtonGroup* MakeChoices(QGroupBox* Box, const QStringList& Items)
    {
        auto* group = new QButtonGroup(Box);
        for (int i = 0; i < Items.size(); ++i) {
            auto* button = new QRadioButton(Items[i], Box);
            button->setObjectName(Box->objectName() + u'_' + QString::number(i));
            button->setGeometry(10, 18 + 18 * i, Box->width() - 20, 18);
            group->addButton(button, i);
        }
        group->button(0)->setChecked(true);
        return group;
    }

    QLineEdit* MakeParameter(const char* LabelName, const QString& Caption, const char* Name, int Y)
    {
        auto* label = Named(new QLabel(Caption, gbNormalizeParm), LabelName);
        label->setGeometry(10, Y + 3, 50, 16);
        auto* edit = Named(new QLineEdit(gbNormalizeParm), Name, 62, tr("Параметр нормализации поля"));
        edit->setGeometry(62, Y, 160, 22);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& Text) {
            TEditValue& value = edit == edtParmMin ? FModel.edtParmMin
                : edit == edtParmMax               ? FModel.edtParmMax
                                                   : FModel.edtParmA;
            value.Text = Text.toStdString();
        });
        return edit;
    }

    QLabel* Label2;
    QListWidget* lbAvailableFields;
    QGroupBox* rgUseFieldAs;
    QButtonGroup* UseFieldAs;
    QGroupBox* rgNormalizeFieldAs;
    QButtonGroup* NormalizeFieldAs;
    QGroupBox* gbNormalizeParm;
    QLineEdit* edtParmMin = nullptr;
    QLineEdit* edtParmMax = nullptr;
    QLineEdit* edtParmA = nullptr;
};

} // namespace

TWizardPage* CreateEntryConfigPage(TfrmWizard& Form)
{
    return new TEntryConfigPage(Form);
}
