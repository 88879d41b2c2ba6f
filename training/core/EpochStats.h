// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// The measures of one epoch, as the statistics grid shows them.
struct TEpochStats {
    double MeanTeachErr = 0;
    double MaxTeachErr = 0;
    double MeanTestErr = 0;
    double MaxTestErr = 0;
    std::int32_t TeachIdent = 0; // recognised training records
    std::int32_t TestIdent = 0;  // recognised test records
    std::int32_t TeachCount = 0;
    std::int32_t TestCount = 0;
    std::int32_t Epoch = 0; // the network's epoch count after this epoch
};

// The text of the statistics grid's cell (Col, Row), Col 1 the training part
// and 2 the test part; rows 1 mean error, 2 largest error, 3 recognised share.
std::string StatCell(const TEpochStats& Stats, int Col, int Row);

// The status line during a run: "Эпоха: " and the epoch count. A run writes
// it at every epoch, so the word is translated once, when the run begins.
class TEpochStatusText {
public:
    TEpochStatusText();
    std::string operator()(const TEpochStats& Stats) const;

private:
    std::string FWord;
};
