#pragma once

class QScrollArea;
class QWidget;

namespace nuvaro {

// Puts `content` in the middle of a new widget, at most `maxWidth` wide: forms stay readable on wide
// windows and fill narrow ones.
QWidget *centeredColumn(QWidget *content, int maxWidth, QWidget *parent);
// The same column in a frameless area that scrolls it, on the page colour.
QScrollArea *scrollingColumn(QWidget *content, int maxWidth, QWidget *parent = nullptr);

} // namespace nuvaro
