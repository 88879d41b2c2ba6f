// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelTestSupport.h"
#include "TempFolder.h"
#include "WizardModel.h"

#include <gtest/gtest.h>

namespace {

// Records the status texts the model shows.
class TStatusLog : public TWizardListener {
public:
    // Kept in the order shown, empty texts included, so clearing the status counts as an entry
    // too.
    std::vector<std::string> Texts;
    void ShowStatus(const std::string& Text) override { Texts.push_back(Text); }
};

// FIndexPos serves as the witness: opening a file sets it to 0, so a position that survives Next
// proves the file was not opened again.
TEST(SamplePage, NextOpensTheNamedSampleOnlyAfterAnEdit)
{
    const TTempFolder folder;
    const std::string first = folder.File("first.txt");
    const std::string second = folder.File("second.txt");
    PutFile(first, "a b\n1 2\n3 4\n");
    PutFile(second, "x\n5\n6\n7\n");
    TWizardModel model;
    TStatusLog log;
    model.Listener = &log;
    model.LearnSample.SetLearnSampleFileName(first);
    model.btnNextClick();
    EXPECT_EQ(model.FState, tsEntryConfig);
    EXPECT_EQ(model.FSample.FFieldCount, 2);
    EXPECT_EQ(model.FSample.FLearnSampleFileName, first);
    // The empty text clears the status once indexing is done. The last one comes from the field
    // page, which shows its first field: a holds 1 and 3, hence the limits.
    EXPECT_EQ(
        log.Texts,
        (std::vector<std::string>{"Открывается таблица данных", "Индексация данных", "", "Поле : a  MIN = 1 MAX = 3"}));

    // Back and on again without an edit: the sample stays, with its position.
    model.btnPrevClick();
    model.FSample.FIndexPos = 1;
    // Entering the page again must not count as an edit, or Next would open the file anew and lose
    // the position.
    model.LearnSample.tsLearnSampleEnter();
    model.btnNextClick();
    EXPECT_EQ(model.FSample.FLearnSampleFileName, first);
    EXPECT_EQ(model.FSample.FIndexPos, 1);

    model.btnPrevClick();
    model.LearnSample.SetLearnSampleFileName(second);
    model.btnNextClick();
    EXPECT_EQ(model.FSample.FFieldCount, 1);
    EXPECT_EQ(model.FSample.FRecordCount, 3);
    EXPECT_EQ(model.FSample.FIndexPos, 0);
}

// Next fails in two ways here, on a table that cannot be read and on a project that does not
// exist. Both leave the page, the file name and the fields of the good sample, but the position
// goes back to 0.
TEST(SamplePage, AFailedOpeningKeepsTheSampleButFeedsFromTheStart)
{
    const TTempFolder folder;
    const std::string good = folder.File("good.txt");
    const std::string bad = folder.File("bad.txt");
    // The file is never written. Its upper-case extension shows that a project is recognised
    // whatever the case of its letters.
    const std::string project = folder.File("Old.KRV");
    PutFile(good, "g\n1\n2\n");
    // The decimal comma makes 1,5 unreadable as a number, so the opening fails on the data and not
    // on a missing file.
    PutFile(bad, "x\n1,5\n");
    const struct {
        std::string FileName;
        std::string Message;
    } cases[] = {
        {bad, "Ошибка во входном файле"},
        // A project is loaded instead, and one that is not there is refused.
        {project, "Не удаётся открыть файл " + project + ": файл не найден"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FileName);
        TWizardModel model;
        model.LearnSample.SetLearnSampleFileName(good);
        model.btnNextClick();
        model.btnPrevClick();
        // A position other than 0 is needed to tell a reset from a position that was simply never
        // moved.
        model.FSample.FIndexPos = 1;
        model.LearnSample.SetLearnSampleFileName(c.FileName);
        EXPECT_EQ(ErrorOf([&] { model.btnNextClick(); }), c.Message);
        EXPECT_EQ(model.FState, tsLearnSample);
        EXPECT_EQ(model.FSample.FLearnSampleFileName, good);
        EXPECT_EQ(model.FSample.FFieldCount, 1);
        EXPECT_EQ(model.FSample.FIndexPos, 0);
        // The failure comes before any later status is shown, so the text from the start of the
        // opening remains.
        EXPECT_EQ(model.sbStatus, "Открывается таблица данных");
    }
}

} // namespace
