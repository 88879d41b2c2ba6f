// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFocusEvent>

// Whether a focus event moved the focus from one control of the window to
// another: switching to another window, or a popup opening, neither enters
// nor leaves a control.
inline bool FocusMovedWithinWindow(const QFocusEvent* Event)
{
    return Event->reason() != Qt::ActiveWindowFocusReason && Event->reason() != Qt::PopupFocusReason;
}
