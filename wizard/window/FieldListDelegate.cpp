// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldListDelegate.h"

#include "WizardModel.h"

#include <QPainter>

// Paints each item straight from the model's descriptors: the index supplies only the row, so a
// changed descriptor shows at the next repaint. The model is held by reference and must outlive
// the delegate.
TFieldListDelegate::TFieldListDelegate(const TWizardModel& Model, QObject* Parent)
    : QStyledItemDelegate(Parent), FModel(Model)
{}

void TFieldListDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    const int row = Index.row();
    // A row beyond the sample's fields draws nothing, so FFields is not indexed with it.
    if (row < 0 || row >= FModel.FSample.FFieldCount)
        return;
    const TFieldInfo& field = FModel.FSample.FFields[row];
    const bool selected = Option.state.testFlag(QStyle::State_Selected);

    QColor background = selected ? QColor(0, 0, 128) : QColor(Qt::white);
    QColor text = selected ? QColor(Qt::white) : QColor(Qt::black);
    // Set after the selection's colour and overriding it: a selected unused field is grey on navy.
    if (field.FieldType > ftTarget)
        text = QColor(128, 128, 128);
    QFont font = Option.font;
    font.setBold(field.FieldType == ftTarget);

    Painter->save();
    Painter->fillRect(Option.rect, background);
    Painter->setFont(font);
    Painter->setPen(text);
    Painter->drawText(Option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                      QString::fromStdString(field.Name));
    if (Option.state.testFlag(QStyle::State_HasFocus)) {
        QPen pen(text, 1, Qt::DotLine);
        Painter->setPen(pen);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so it is
        // shrunk to stay inside the item.
        Painter->drawRect(Option.rect.adjusted(0, 0, -1, -1));
    }
    Painter->restore();
}

QSize TFieldListDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    return {QStyledItemDelegate::sizeHint(Option, Index).width(), 16};
}
