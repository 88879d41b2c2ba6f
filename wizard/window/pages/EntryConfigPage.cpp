// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1: the role and the normalisation of every field.
#include "FieldListDelegate.h"
#include "Pages.h"
#include "WizardModel.h"
#include "WizardPage.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

// Builds the page where one field of the sample is picked from a list and given its role, its
// normalisation and the normalisation's parameters. The constructor creates the controls and ties
// them to FModel.EntryConfig. Picking a row calls SelectField through Run, and TfrmWizard::Run
// then shows the model on every page, so the controls always follow the model. ShowPage handles
// just the field list; the other controls are left to their bindings.
class TEntryConfigPage : public TWizardPage {
    Q_DECLARE_TR_FUNCTIONS(TEntryConfigPage)

public:
    TEntryConfigPage(TWizardModel& Model, TPageRunner& Runner) : TWizardPage(Model, Runner, "tsEntryConfig", 62)
    {
        TEntryConfigModel& page = FModel.EntryConfig;
        Label2 = Named(new QLabel(tr("Список доступных полей"), this), "Label2");
        Label2->setGeometry(4, 4, 180, 16);

        lbAvailableFields =
            Named(new QListWidget(this), "lbAvailableFields", 62, tr("Список доступных полей обучающей выборки"));
        lbAvailableFields->setGeometry(4, 22, 150, 296);
        lbAvailableFields->setSelectionMode(QAbstractItemView::SingleSelection);
        // Qt measures one row and uses its size for the whole list, so the delegate has to give
        // every field the same height.
        lbAvailableFields->setUniformItemSizes(true);
        lbAvailableFields->setItemDelegate(new TFieldListDelegate(FModel, lbAvailableFields));
        // Row is -1 when the list has no current item, so SelectField can be called with it. The
        // captured page belongs to the model, which outlives the controls because TfrmWizard's
        // destructor deletes them first.
        connect(lbAvailableFields, &QListWidget::currentRowChanged, this,
                [this, &page](int Row) { Run([&] { page.SelectField(Row); }); });

        rgUseFieldAs = Named(new QGroupBox(tr(" Использовать поле как "), this), "rgUseFieldAs", 62,
                             tr("Назначение поля в выборке"));
        rgUseFieldAs->setGeometry(162, 16, 236, 76);
        // The index is the caption's position: 0 input, 1 target, 2 not used. It goes into the
        // model before the click handler runs, because the handler takes no argument.
        Bind(rgUseFieldAs, MakeChoices(rgUseFieldAs, {tr("Входное"), tr("Целевое"), tr("Не использовать")}),
             page.rgUseFieldAs, [&page](int Index) {
                 page.rgUseFieldAs.ItemIndex = Index;
                 page.rgUseFieldAsClick();
             });

        rgNormalizeFieldAs = Named(new QGroupBox(tr(" Нормализовывать поле как "), this), "rgNormalizeFieldAs", 62,
                                   tr("Способ нормализации поля"));
        rgNormalizeFieldAs->setGeometry(162, 96, 236, 96);
        Bind(rgNormalizeFieldAs,
             MakeChoices(rgNormalizeFieldAs,
                         {tr("(X-MIN)/(MAX-MIN)"), tr("1/(1+exp(-ax))"), tr("авто"), tr("без нормализации")}),
             page.rgNormalizeFieldAs, [&page](int Index) {
                 page.rgNormalizeFieldAs.ItemIndex = Index;
                 page.rgNormalizeFieldAsClick();
             });

        gbNormalizeParm = Named(new QGroupBox(tr(" Параметры нормализации "), this), "gbNormalizeParm", 204);
        gbNormalizeParm->setGeometry(162, 196, 236, 100);
        Bind(gbNormalizeParm, page.gbNormalizeParm);
        // The rows lie 26 pixels apart; the last edit ends at 72 + 22 = 94, inside the box's 100.
        MakeParameter("Label3", tr("MIN = "), "edtParmMin", 20, page.edtParmMin, [&page] { page.edtParmMinExit(); });
        MakeParameter("Label4", tr("MAX = "), "edtParmMax", 46, page.edtParmMax, [&page] { page.edtParmMaxExit(); });
        MakeParameter("Label5", tr("a = "), "edtParmA", 72, page.edtParmA, [&page] { page.edtParmAExit(); });
    }

    void Activated() override { lbAvailableFields->setFocus(); }

private:
    void ShowPage() override
    {
        const TSample& sample = FModel.FSample;
        // Clearing the list or setting its row emits currentRowChanged. Unblocked, that would call
        // SelectField through Run, which shows the model again in the middle of this update.
        const QSignalBlocker blocker(lbAvailableFields);
        // The list is refilled only when the count or a name differs, so an ordinary refresh keeps
        // its scroll position. Equal counts also ensure that item(i) exists.
        bool same = lbAvailableFields->count() == sample.FFieldCount;
        for (int i = 0; same && i < sample.FFieldCount; ++i)
            same = lbAvailableFields->item(i)->text() == QString::fromStdString(sample.FFields[i].Name);
        if (!same) {
            lbAvailableFields->clear();
            for (const TFieldInfo& field : sample.FFields)
                lbAvailableFields->addItem(QString::fromStdString(field.Name));
        }
        // This comes after the refill, because clear leaves no current row; an index of 2 then
        // selects the third field again.
        const std::int32_t current = FModel.EntryConfig.lbAvailableFields.ItemIndex;
        if (lbAvailableFields->currentRow() != current)
            lbAvailableFields->setCurrentRow(current);
        // The delegate works from the model, whose changes may leave names and row untouched, so
        // Qt would see no reason to repaint.
        lbAvailableFields->viewport()->update();
    }

    // Button ids equal positions in Items, which Bind's callbacks rely on. Items must not be
    // empty, since button 0 is checked at the end. With four items the last button spans 72 to 90,
    // within the 96-pixel box.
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

    // gbNormalizeParm must exist before the first call, as it is the parent of both controls. The
    // label's offset of 3 centres its 16 pixels on the edit's 22.
    void MakeParameter(const char* LabelName, const QString& Caption, const char* Name, int Y, TEditValue& Value,
                       std::function<void()> Left)
    {
        auto* label = Named(new QLabel(Caption, gbNormalizeParm), LabelName);
        label->setGeometry(10, Y + 3, 50, 16);
        auto* edit = Named(new QLineEdit(gbNormalizeParm), Name, 62, tr("Параметр нормализации поля"));
        edit->setGeometry(62, Y, 160, 22);
        Bind(edit, Value);
        SelectOnEnter(edit);
        OnLeave(edit, std::move(Left));
    }

    QLabel* Label2;
    QListWidget* lbAvailableFields;
    QGroupBox* rgUseFieldAs;
    QGroupBox* rgNormalizeFieldAs;
    QGroupBox* gbNormalizeParm;
};

} // namespace

// The page is returned without an owner; TfrmWizard adds it to its QStackedWidget, which becomes
// its parent.
TWizardPage* CreateEntryConfigPage(TWizardModel& Model, TPageRunner& Runner)
{
    return new TEntryConfigPage(Model, Runner);
}
