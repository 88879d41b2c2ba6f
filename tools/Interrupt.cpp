// SPDX-License-Identifier: GPL-3.0-or-later
#include "Interrupt.h"

#include <unistd.h>

namespace {

volatile std::sig_atomic_t Presses = 0;

void Say(const char* Text, std::size_t Length)
{
    // Only write(2) may be called here; a lost message is no reason to stop.
    if (::write(STDERR_FILENO, Text, Length) < 0) {}
}

void OnInterrupt(int)
{
    const bool first = Presses == 0;
    Presses = 1;
    if (first) {
        static constexpr char Text[] = "\nStopping after this epoch; press Ctrl-C again to stop without saving.\n";
        Say(Text, sizeof Text - 1);
        return;
    }
    static constexpr char Text[] = "\nStopped; nothing saved.\n";
    Say(Text, sizeof Text - 1);
    ::_exit(130);
}

} // namespace

TInterruptScope::TInterruptScope()
{
    Presses = 0;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &FPrevious);
}

TInterruptScope::~TInterruptScope()
{
    if (FHeld) {
        // A Ctrl-C held back during the save is dropped, not delivered now.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGINT, &ignore, nullptr);
        sigprocmask(SIG_SETMASK, &FPreviousMask, nullptr);
    }
    sigaction(SIGINT, &FPrevious, nullptr);
}

bool TInterruptScope::Requested()
{
    return Presses > 0;
}

void TInterruptScope::Hold()
{
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigprocmask(SIG_BLOCK, &interrupt, &FPreviousMask);
    FHeld = true;
}
