// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// What a page needs of the window it sits in: running a handler the way every
// user action runs, and showing the model in every control.
class TPageRunner {
public:
    virtual ~TPageRunner() = default;
    // Runs Handler. An error it raises ends it; the window then shows the
    // state the handler had reached, and the error box the message.
    virtual void Run(const std::function<void()>& Handler) = 0;
    // Shows the model's values in every control of the window.
    virtual void ShowModel() = 0;
};
