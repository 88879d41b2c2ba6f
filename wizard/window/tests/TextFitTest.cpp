// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls have fixed sizes, drawn for the Russian texts: every
// text must fit its control in each language the program speaks, on every
// page and in the About box.
#include "Application.h"
#include "Modal.h"
#include "fmAbout.h"
#include "fmWizard.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int TextWidth(const QWidget* Control, QString Text)
{
    Text.remove(u'&'); // the mnemonic's mark is not drawn
    return Control->fontMetrics().horizontalAdvance(Text);
}

std::string Describe(const QWidget* Control, const QString& Text, int Needed, int Has)
{
    return Control->objectName().toStdString() + " \"" + Text.toStdString() + "\" needs " + std::to_string(Needed) +
        " pixels, has " + std::to_string(Has);
}

// The texts of Window that are cut at their control's edge, each described
// as the control's name, the text and the widths needed and available.
std::vector<std::string> ClippedTexts(const QWidget* Window)
{
    std::vector<std::string> clipped;
    const auto check = [&](const QWidget* Control, const QString& Text, int Needed, int Has) {
        if (Needed > Has)
            clipped.push_back(Describe(Control, Text, Needed, Has));
    };
    for (const QWidget* control : Window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(Window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->wordWrap())
            check(label, label->text(), label->sizeHint().width(), label->width());
        else if (const auto* box = qobject_cast<const QCheckBox*>(control))
            check(box, box->text(),
                  box->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                      box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + TextWidth(box, box->text()),
                  box->width());
        else if (const auto* choice = qobject_cast<const QRadioButton*>(control))
            check(choice, choice->text(),
                  choice->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                      choice->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) +
                      TextWidth(choice, choice->text()),
                  choice->width());
        else if (const auto* button = qobject_cast<const QPushButton*>(control))
            // Qt's styles give a push button a least width of their own, so
            // the text is measured with the button's margins alone.
            check(button, button->text(),
                  TextWidth(button, button->text()) + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin),
                  button->width());
        else if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect title =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            check(box, box->title(), title.left() + TextWidth(box, box->title()), box->width());
        } else if (const auto* grid = qobject_cast<const QTableWidget*>(control)) {
            // The grids' headings are their first row and column, as every
            // other cell: each cell's text within its column.
            const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column)
                    if (const QTableWidgetItem* cell = grid->item(row, column))
                        check(grid, cell->text(), TextWidth(grid, cell->text()) + margin, grid->columnWidth(column));
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control); memo &&
                   memo->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                   memo->lineWrapMode() == QPlainTextEdit::NoWrap) {
            // A text with no scroll bar and no wrapping shows its lines as
            // they are, so each must fit.
            const int room = memo->viewport()->width() - 2 * static_cast<int>(memo->document()->documentMargin());
            for (QTextBlock line = memo->document()->begin(); line.isValid(); line = line.next())
                check(memo, line.text(), TextWidth(memo, line.text()), room);
        }
    }
    return clipped;
}

class TextFit : public ::testing::TestWithParam<TLanguage> {
protected:
    void SetUp() override
    {
        application = static_cast<TApplication*>(QCoreApplication::instance());
        ASSERT_TRUE(application->LoadTranslations(GetParam()));
        TModal::Install(&modal);
    }

    void TearDown() override
    {
        TModal::Install(nullptr);
        application->LoadTranslations(TLanguage::Russian);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left behind";
    }

    TApplication* application = nullptr;
    TPresetModal modal;
};

} // namespace

TEST_P(TextFit, EveryTextFitsItsControlOnEveryPageAndInTheAboutBox)
{
    TfrmWizard form;
    form.Model().LearnSample.SetLearnSampleFileName(KORVALIS_EXAMPLES "/sum.txt");
    form.ShowModel();
    form.show();
    for (int page = 0; page < PageCount; ++page) {
        ASSERT_EQ(form.Model().FState, page) << modal.Boxes.size();
        QApplication::processEvents();
        for (const std::string& text : ClippedTexts(&form))
            ADD_FAILURE() << "page " << page << ": " << text;
        if (page == tsEntryConfig) {
            // The sum is the target: the later pages need one.
            form.findChild<QListWidget*>(QStringLiteral("lbAvailableFields"))->setCurrentRow(2);
            form.findChild<QRadioButton*>(QStringLiteral("rgUseFieldAs_1"))->click();
        }
        if (page < PageCount - 1)
            form.btnNextClick();
    }
    auto* about = form.findChild<TfrmAbout*>();
    about->show();
    for (const std::string& text : ClippedTexts(about))
        ADD_FAILURE() << "About box: " << text;
    about->hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Values(TLanguage::Russian, TLanguage::English),
                         [](const ::testing::TestParamInfo<TLanguage>& Info) {
                             return Info.param == TLanguage::English ? "English" : "Russian";
                         });
