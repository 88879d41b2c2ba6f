// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the wizard window on every page into PNG files, to look at the
// layout without a display: grab_pages <folder> [project.krv]. The splash,
// the About box and a help topic come out beside them; with a project, the
// window that has loaded it (project.png) and, when it opens on the
// prediction page, has computed the outputs for inputs 1, 2, ... (predict.png).
#include "Application.h"
#include "Modal.h"
#include "ProjectFile.h"
#include "fmAbout.h"
#include "fmHelp.h"
#include "fmSplash.h"
#include "fmWizard.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include <clocale>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    application.LoadQtTranslation();
    TPresetModal modal;
    TModal::Install(&modal);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    TfrmWizard form;
    TWizardModel& model = form.Model();
    // A small sample of three fields, the last one the target.
    model.LearnSample.SetLearnSampleFileName("/home/user/samples/sum.txt");
    const char* names[] = {"s1", "s2", "sum"};
    for (int i = 0; i < 3; ++i) {
        TFieldInfo field;
        field.Name = names[i];
        field.FieldType = i == 2 ? ftTarget : ftInput;
        field.Min = field.DataMin = 0;
        field.Max = field.DataMax = 10.0 * (i + 1);
        field.Alpha = 1;
        field.NeuronIndex = i == 2 ? 0 : i;
        field.Values = {0, field.Max};
        model.FSample.FFields.push_back(field);
    }
    model.FSample.FFieldCount = 3;
    model.FSample.FRecordCount = 2;
    model.FSample.FIndex = {1, 0};
    form.show();
    for (int page = 0; page < PageCount; ++page) {
        form.grab().save(folder + QStringLiteral("/page%1.png").arg(page));
        // The sample above is in place already; the field page counts as
        // edited, so the network takes the sample's shape.
        model.FPageChanged = page == tsEntryConfig;
        form.btnNextClick();
    }
    // Qt's own buttons, as the close question will show them.
    QMessageBox question(QMessageBox::Question, QStringLiteral("Korvalis"),
                         QStringLiteral("Имеются несохраненные изменения. Сохранить их?"),
                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    question.show();
    question.grab().save(folder + QStringLiteral("/question.png"));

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
