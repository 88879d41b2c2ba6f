// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>

// Ctrl-C during a training run, as the run's stop button: the first asks the
// run to stop after its epoch (the project is then saved), the second ends
// the program at once with status 130, before anything is written.
class TInterruptScope {
public:
    TInterruptScope();
    ~TInterruptScope();
    TInterruptScope(const TInterruptScope&) = delete;
    TInterruptScope& operator=(const TInterruptScope&) = delete;

    // Whether Ctrl-C has been pressed since the scope began.
    static bool Requested();
    // From now on Ctrl-C waits until the scope ends and is then ignored: the
    // file being saved is written whole.
    void Hold();

private:
    struct sigaction FPrevious {};
    sigset_t FPreviousMask{};
    bool FHeld = false;
};
