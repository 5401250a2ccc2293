/*
 * Attaches a kinetic scroller to the area's viewport, driven by the left mouse button, and turns
 * overshoot off in both directions so content stops at its edges.
 */
#include "ui/utils/my_custom_scroll_behavior.h"

#include <QAbstractScrollArea>
#include <QScroller>
#include <QScrollerProperties>

namespace nuvaro {

void MyCustomScrollBehavior::apply(QAbstractScrollArea *area) {
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller *scroller = QScroller::scroller(area->viewport());
    // This is a copy, so the changes take effect once it is written back below.
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.3);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, QScrollerProperties::OvershootAlwaysOff);
    scroller->setScrollerProperties(properties);
}

} // namespace nuvaro
