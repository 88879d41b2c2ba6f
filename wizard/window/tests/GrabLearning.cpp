// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the training page and the learning curve into PNG files, to look at
// them without a display: grab_learning [--lang ru|en] <folder>, in the
// user's language or that of --lang. The README's example sample
// goes through the pages with an epoch limit of 300: the page before the run
// (learn-before.png), after it (learn-after.png) and the curve window
// (curve.png, then curve-wide.png at another size). On the xcb platform
// (QT_QPA_PLATFORM=xcb under Xvfb) the screen with both windows on it comes
// out too (screen.png).
#include "Application.h"
#include "Modal.h"
#include "fmWizard.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <clocale>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const TLanguage language = ChooseLanguage(argc, argv);
    TApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    application.LoadTranslations(language);
    TPresetModal modal;
    TModal::Install(&modal);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    TfrmWizard form;
    TWizardModel& model = form.Model();
    form.show();
    model.LearnSample.SetLearnSampleFileName(KORVALIS_EXAMPLES "/sum.txt");
    while (model.FState < tsLearn) {
        if (model.FState == tsEntryConfig) {
            // The last field, the sum, is the target.
            model.EntryConfig.SelectField(static_cast<std::int32_t>(model.FSample.FFields.size()) - 1);
            model.EntryConfig.SetUseFieldAs(ftTarget);
            model.FPageChanged = true;
        }
        if (model.FState == tsLearnConfig) {
            model.LearnConfig.SetChecked(model.LearnConfig.cbEpoch, true);
            model.LearnConfig.seEpoch.Text = "299";
            model.RefreshPage();
        }
        const std::int32_t before = model.FState;
        form.btnNextClick();
        if (model.FState == before)
            break;
    }
    QTest::qWait(50);
    form.grab().save(folder + QStringLiteral("/learn-before.png"));
    form.findChild<QPushButton*>(QStringLiteral("btnLearn"))->click();
    form.grab().save(folder + QStringLiteral("/learn-after.png"));
    form.findChild<QPushButton*>(QStringLiteral("btnLearningCurve"))->click();
    auto* curve = form.findChild<QWidget*>(QStringLiteral("frmLearningCurve"));
    curve->move(form.x() + form.width() + 10, form.y());
    QTest::qWait(100);
    curve->grab().save(folder + QStringLiteral("/curve.png"));
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QStringLiteral("/screen.png"));
    curve->resize(900, 360);
    QTest::qWait(100);
    curve->grab().save(folder + QStringLiteral("/curve-wide.png"));
    for (const TPresetModal::TShownBox& box : modal.Boxes)
        qWarning("%s", qPrintable(box.Text));
    return 0;
}
