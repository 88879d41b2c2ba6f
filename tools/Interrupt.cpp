// SPDX-License-Identifier: GPL-3.0-or-later
#include "Interrupt.h"

#include "Translation.h"

#include <string>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t Presses = 0;

// The messages of the presses, translated before the handler may run: it can
// do nothing but write them.
std::string FirstPressText;
std::string SecondPressText;

void Say(const std::string& Text)
{
    // Only write(2) may be called here; a lost message is no reason to stop.
    if (::write(STDERR_FILENO, Text.data(), Text.size()) < 0) {}
}

void OnInterrupt(int)
{
    const bool first = Presses == 0;
    Presses = 1;
    if (first) {
        Say(FirstPressText);
        return;
    }
    Say(SecondPressText);
    ::_exit(130);
}

} // namespace

TInterruptScope::TInterruptScope()
{
    Presses = 0;
    FirstPressText = "\n" +
        Tr("TInterruptScope",
           "Остановка после этой эпохи; чтобы остановить обучение без сохранения, нажмите Ctrl-C ещё раз.") +
        "\n";
    SecondPressText = "\n" + Tr("TInterruptScope", "Остановлено; ничего не сохранено.") + "\n";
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
