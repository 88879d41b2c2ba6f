// SPDX-License-Identifier: GPL-3.0-or-later
// Page 0: the training sample file.
#include "Modal.h"
#include "Pages.h"
#include "WizardPage.h"
#include "fmWizard.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class TLearnSamplePage : public TWizardPage {
    Q_DECLARE_TR_FUNCTIONS(TLearnSamplePage)

public:
    explicit TLearnSamplePage(TfrmWizard& Form) : TWizardPage(Form, "tsLearnSample", 61)
    {
        Memo1 = Named(new QPlainTextEdit(this), "Memo1");
        Memo1->setReadOnly(true);
        Memo1->setFrameStyle(QFrame::NoFrame);
        Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
        Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Memo1->setFocusPolicy(Qt::NoFocus);
        Memo1->viewport()->setAutoFillBackground(false);
        Memo1->setPlainText(tr("Нейросети  являются программами, работающими по самообучающи-\n"
                               "мся алгоритмам, поэтому перед использованием их необходимо пред-\n"
                               "варительно обучить. Обучение производится на основании  специаль-\n"
                               "ного набора данных - обучающей  выборки.  Для  обучения  нейросети \n"
                               "необходимо подавать на ее вход данные, для которых заранее опреде-\n"
                               "лены выходные значения. Эти данные находятся в  текстовом  файле \n"
                               "специального вида"));
        Memo1->setGeometry(0, 8, TfrmWizard::PageWidth, 112);

        GroupBox2 = Named(new QGroupBox(tr(" Файл с обучающей выборкой "), this), "GroupBox2");
        GroupBox2->setGeometry(4, 136, TfrmWizard::PageWidth - 8, 56);
        edtLearnSampleFileName =
            Named(new QLineEdit(GroupBox2), "edtLearnSampleFileName", 61, tr("Укажите имя файла с обучающей выборкой"));
        edtLearnSampleFileName->setGeometry(8, 22, 290, 22);
        btnBrowseLearnSampleFile = Named(new QPushButton(tr("Обзор"), GroupBox2), "btnBrowseLearnSampleFile", 61,
                                         tr("Выбор доступных файлов"));
        btnBrowseLearnSampleFile->setGeometry(306, 20, 75, 25);

        connect(edtLearnSampleFileName, &QLineEdit::textEdited, this, [this] { edtLearnSampleFileNameChange(); });
        connect(btnBrowseLearnSampleFile, &QPushButton::clicked, this, [this] { btnBrowseLearnSampleFileClick(); });
    }

    void ShowModel() override
    {
        const QString text = QString::fromStdString(FModel.edtLearnSampleFileName.Text);
        if (edtLearnSampleFileName->text() != text)
            edtLearnSampleFileName->setText(text);
    }

    void edtLearnSampleFileNameChange()
    {
        FForm.Run([this] { FModel.SetLearnSampleFileName(edtLearnSampleFileName->text().toStdString()); });
    }

    void btnBrowseLearnSampleFileClick()
    {
        const QString name = TModal::Current().OpenFileName(
            &FForm, tr("Текстовые файлы (*.txt);;Файлы Korvalis (*.krv);;Файлы БД (*.dbf *.db)"));
        if (name.isEmpty())
            return;
        FForm.Run([&] { FModel.LearnSampleFileChosen(QDir::toNativeSeparators(name).toStdString()); });
    }

private:
    QPlainTextEdit* Memo1;
    QGroupBox* GroupBox2;
    QLineEdit* edtLearnSampleFileName;
    QPushButton* btnBrowseLearnSampleFile;
};

} // namespace

TWizardPage* CreateLearnSamplePage(TfrmWizard& Form)
{
    return new TLearnSamplePage(Form);
}
