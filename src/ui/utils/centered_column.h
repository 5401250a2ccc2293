#pragma once

class QWidget;

namespace nuvaro {

// Puts `content` in the middle of a new widget, at most `maxWidth` wide: forms stay readable on wide
// windows and fill narrow ones.
QWidget *centeredColumn(QWidget *content, int maxWidth, QWidget *parent);

} // namespace nuvaro
