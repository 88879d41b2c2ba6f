// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The ways a save can fail, as one table that every writer of project files
// is tested against: each case makes a folder where saving to "p.krv" must
// fail, and the save must then name the file and the reason, keep the
// previous file (or whatever stands in its place) byte for byte and leave no
// temporary file behind.

// Where a case runs: as it is, as an unprivileged user (the superuser may read
// and write anything), in a mount namespace of its own over a small file
// system (needs the superuser), or in a process that may write no file
// larger than 64 KB (as a disk that takes no more would; anyone may).
enum class TRunAs { ThisUser, Unprivileged, OwnFileSystem, SmallFileLimit };

struct TFailureCase {
    const char* Name;
    TRunAs RunAs;
    // Makes the case in the folder it gets and returns the path to save to.
    std::function<std::string(const std::string&)> Prepare;
    // Done to the file after the store was opened, before it is written; only
    // for a writer that can stop in between (see TSaver).
    std::function<void(const std::string&)> Between;
    const char* Message; // the text before the name
    const char* Reason;  // the text after the name and ": "
};

inline void PrintTo(const TFailureCase& c, std::ostream* os)
{
    *os << c.Name;
}

// Every case; without the cases that need a writer to stop between opening
// and writing when WithBetween is false.
std::vector<TFailureCase> SaveFailureCases(bool WithBetween);

// A save of more than 64 KB (more than the small file system and the file
// size limit of the cases take) to the path. Between, when given, is called
// after the file was opened and before it is written.
using TSaver = std::function<void(const std::string& Path, const std::function<void()>& Between)>;

// Runs the case with the saver in a fresh folder (in a child process where
// the case needs its own user, file system or limits) and expects the save to
// fail with the case's message naming the file, the previous file kept and no
// temporary file left. Skips the test where this machine cannot set the case
// up (not the superuser, or the system refuses).
void ExpectFailedSave(const TFailureCase& Case, const TSaver& Save);

// The name of a case in the test's name.
std::string CaseName(const testing::TestParamInfo<TFailureCase>& Info);
