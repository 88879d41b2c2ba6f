// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the wizard window on every page into PNG files, to look at the
// layout without a display: grab_pages [--lang ru|en] <folder> [project.krv].
// The splash, the About box, a help topic, the boxes and the open dialog come
// out beside them, in the user's language or that of --lang; with a project,
// the window that has loaded it (project.png) and, when it opens on the
// prediction page, has computed the outputs for inputs 1, 2, ... (predict.png).
#include "Application.h"
#include "Modal.h"
#include "ProjectFile.h"
#include "Translation.h"
#include "fmAbout.h"
#include "fmHelp.h"
#include "fmSplash.h"
#include "fmWizard.h"

#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <clocale>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const TLanguage language = ChooseLanguage(argc, argv);
    TApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    application.LoadTranslations(language);
    TPresetModal modal;
    TModal::Install(&modal);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    TfrmWizard form;
    // The example sample, its last field the target, as a user would set it.
    form.Model().LearnSample.SetLearnSampleFileName(KORVALIS_EXAMPLES "/sum.txt");
    form.ShowModel();
    form.show();
    for (int page = 0; page < PageCount; ++page) {
        // The item views lay out their rows when the events are processed.
        QApplication::processEvents();
        form.grab().save(folder + QStringLiteral("/page%1.png").arg(page));
        if (page == tsEntryConfig) {
            form.findChild<QListWidget*>(QStringLiteral("lbAvailableFields"))->setCurrentRow(2);
            form.findChild<QRadioButton*>(QStringLiteral("rgUseFieldAs_1"))->click();
        }
        form.btnNextClick();
    }
    // The boxes as the program shows them: the close question and an error
    // box, each grabbed once its own message loop runs, then closed.
    TModal::Install(nullptr);
    const auto grabBox = [&](const QString& Name) {
        QTimer::singleShot(100, [=] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->grab().save(folder + u'/' + Name);
                box->close();
            }
        });
    };
    grabBox(QStringLiteral("question.png"));
    TModal::Current().MessageBox(
        &form, QStringLiteral("Korvalis"),
        QCoreApplication::translate("TfrmWizard", "Имеются несохраненные изменения. Сохранить их?"),
        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    grabBox(QStringLiteral("error.png"));
    ShowErrorBox(QCoreApplication::translate("TWizardModel", "Не указано имя файла БД"));
    grabBox(QStringLiteral("message.png"));
    ShowPlainMessage(Tr("TLearnModel", "Обучение завершено успешно"));
    // Qt's own open dialog with the first page's filters, in the folder it
    // opens in for a user without settings of Qt's.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    grabBox(QStringLiteral("open.png"));
    TModal::Current().OpenFileName(
        &form,
        QCoreApplication::translate("TLearnSamplePage",
                                    "Все выборки (*.txt *.csv *.dbf *.db *.krv);;Текстовые файлы (*.txt);;Файлы "
                                    "Korvalis (*.krv);;Файлы БД (*.dbf *.db);;Файлы CSV (*.csv)"));
    TModal::Install(&modal);

    TfrmSplash splash;
    splash.show();
    splash.grab().save(folder + QStringLiteral("/splash.png"));
    auto* about = form.findChild<TfrmAbout*>();
    about->show();
    about->grab().save(folder + QStringLiteral("/about.png"));
    about->hide();
    TfrmHelp help;
    help.ShowTopic(62);
    help.grab().save(folder + QStringLiteral("/help.png"));
    if (argc > 2) {
        TfrmWizard loaded;
        loaded.show();
        loaded.Run([&] { LoadProject(loaded.Model(), argv[2]); });
        loaded.grab().save(folder + QStringLiteral("/project.png"));
        if (loaded.Model().FState == tsPredict) {
            auto* inputs = loaded.findChild<QTableWidget*>(QStringLiteral("sgInp"));
            for (int row = 1; row < inputs->rowCount(); ++row)
                inputs->item(row, 1)->setText(QString::number(row));
            loaded.findChild<QPushButton*>(QStringLiteral("btnPredict"))->click();
            loaded.grab().save(folder + QStringLiteral("/predict.png"));
        }
    }
    for (const TPresetModal::TShownBox& box : modal.Boxes)
        qWarning("%s", qPrintable(box.Text));
    return 0;
}
