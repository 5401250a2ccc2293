#pragma once

#include "ui/pickers/membership_delegate.h"
#include "ui/wi_operators/wi_operators.h"

#include <QListView>
#include <QStyleOptionViewItem>
#include <QTest>

namespace nuvaro::test {

// Presses one of the glyphs a row of the Operators list draws, where the delegate draws it.
inline void clickRowAction(WiOperators *screen, const QModelIndex &row, MembershipDelegate::Action action) {
    QStyleOptionViewItem option;
    option.initFrom(screen->list()->viewport());
    option.rect = screen->list()->visualRect(row);
    option.direction = screen->list()->layoutDirection();
    const QRect area = screen->delegate()->actionArea(option, action);
    QTest::mouseClick(screen->list()->viewport(), Qt::LeftButton, Qt::NoModifier, area.center());
}

} // namespace nuvaro::test
