// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

class TWizardModel;

// Draws the field list of page 1 from the descriptors: navy with white text
// for the selected item, white with black text otherwise; grey text for a
// field that is not used, bold text for a target; items 16 pixels high.
class TFieldListDelegate : public QStyledItemDelegate {
public:
    TFieldListDelegate(const TWizardModel& Model, QObject* Parent);

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

private:
    const TWizardModel& FModel;
};
