#pragma once

class QAbstractScrollArea;

namespace nuvaro {

// Lets the content of a scroll area be dragged with the mouse as well as scrolled, with kinetic motion.
class MyCustomScrollBehavior {
public:
    static void apply(QAbstractScrollArea *area);
};

} // namespace nuvaro
