// SPDX-License-Identifier: GPL-3.0-or-later
// Page 0: the training sample file.
#include "Modal.h"
#include "Pages.h"
#include "WizardModel.h"
#include "WizardPage.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Lets the user name the training sample file, either by typing it or by picking it in a dialog,
// and hands the name to the model's LearnSample part. Typed text goes through Bind to
// SetLearnSampleFileName, while a picked file goes through Run to LearnSampleFileChosen. The page
// also listens to focus moves of the whole application and filters them, so that the model hears
// tsLearnSampleEnter when the focus comes into the page from another part of the same window.
class TLearnSamplePage : public TWizardPage {
    Q_DECLARE_TR_FUNCTIONS(TLearnSamplePage)

public:
    TLearnSamplePage(TWizardModel& Model, TPageRunner& Runner) : TWizardPage(Model, Runner, "tsLearnSample", 61)
    {
        // A reference to the model's own member, so the setter below that captures it stays valid
        // after the constructor returns, as long as the model outlives the page.
        TLearnSampleModel& page = FModel.LearnSample;
        Memo1 = Named(new QPlainTextEdit(this), "Memo1");
        Memo1->setReadOnly(true);
        Memo1->setFrameStyle(QFrame::NoFrame);
        // The text carries its own line breaks; with wrapping and both scroll bars off, a longer
        // line would be cut at the edge.
        Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
        Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A click on the text must not take the focus, or it would count as entering the page in
        // FocusChanged.
        Memo1->setFocusPolicy(Qt::NoFocus);
        Memo1->viewport()->setAutoFillBackground(false);
        Memo1->setPlainText(tr("Нейросети  являются программами, работающими по самообучающи-\n"
                               "мся алгоритмам, поэтому перед использованием их необходимо пред-\n"
                               "варительно обучить. Обучение производится на основании  специаль-\n"
                               "ного набора данных - обучающей  выборки.  Для  обучения  нейросети \n"
                               "необходимо подавать на ее вход данные, для которых заранее опреде-\n"
                               "лены выходные значения. Эти данные находятся в  текстовом  файле \n"
                               "специального вида"));
        Memo1->setGeometry(0, 8, Width, 112);

        GroupBox2 = Named(new QGroupBox(tr(" Файл с обучающей выборкой "), this), "GroupBox2");
        GroupBox2->setGeometry(4, 136, Width - 8, 56);
        edtLearnSampleFileName =
            Named(new QLineEdit(GroupBox2), "edtLearnSampleFileName", 61, tr("Укажите имя файла с обучающей выборкой"));
        edtLearnSampleFileName->setGeometry(8, 22, 290, 22);
        Bind(edtLearnSampleFileName, page.edtLearnSampleFileName,
             [&page](const std::string& Text) { page.SetLearnSampleFileName(Text); });
        btnBrowseLearnSampleFile = Named(new QPushButton(tr("Обзор"), GroupBox2), "btnBrowseLearnSampleFile", 61,
                                         tr("Выбор доступных файлов"));
        btnBrowseLearnSampleFile->setGeometry(306, 20, 75, 25);
        connect(btnBrowseLearnSampleFile, &QPushButton::clicked, this, [this] { btnBrowseLearnSampleFileClick(); });

        connect(qApp, &QApplication::focusChanged, this, &TLearnSamplePage::FocusChanged);
    }

    ~TLearnSamplePage() override
    {
        // What the focus does while the controls are destroyed is no user action.
        disconnect(qApp, nullptr, this, nullptr);
    }

private:
    void btnBrowseLearnSampleFileClick()
    {
        // Every kind the wizard opens together, selected first; then each
        // kind on its own.
        const QString name = TModal::Current().OpenFileName(
            window(),
            tr("Все выборки (*.txt *.csv *.dbf *.db *.krv);;Текстовые файлы (*.txt);;Файлы Korvalis "
               "(*.krv);;Файлы БД (*.dbf *.db);;Файлы CSV (*.csv)"));
        // A cancelled dialog gives an empty name, and the model keeps the file it had.
        if (name.isEmpty())
            return;
        // Qt's dialogs return forward slashes; on Windows C:/data/a.txt reaches the model as
        // C:\data\a.txt, elsewhere the name is unchanged.
        Run([&] { FModel.LearnSample.LearnSampleFileChosen(QDir::toNativeSeparators(name).toStdString()); });
    }

    void FocusChanged(QWidget* Old, QWidget* Now)
    {
        // Only a move of the focus inside this window enters the page; coming
        // back from a dialog or another program does not.
        if (!Old || !Now || Old->window() != window() || Now->window() != window())
            return;
        // From a button outside the page to the file name field counts as entering; from that
        // field to the browse button does not, as both are inside.
        if (isAncestorOf(Now) && !isAncestorOf(Old))
            Run([this] { FModel.LearnSample.tsLearnSampleEnter(); });
    }

    QPlainTextEdit* Memo1;
    QGroupBox* GroupBox2;
    QLineEdit* edtLearnSampleFileName;
    QPushButton* btnBrowseLearnSampleFile;
};

} // namespace

TWizardPage* CreateLearnSamplePage(TWizardModel& Model, TPageRunner& Runner)
{
    return new TLearnSamplePage(Model, Runner);
}
