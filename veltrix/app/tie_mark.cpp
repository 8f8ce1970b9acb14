/*
 * Builds a three-item marker from chart items. Only the line's start is in plot coordinates; the
 * line's end, the circle's corners and the digit are pixel offsets from that end. Moving the start
 * in showAt therefore moves the whole mark, and the items are always shown or hidden together.
 */
#include "veltrix/app/tie_mark.h"

namespace veltrix {
namespace {

constexpr double kLineLength = 10;
constexpr double kCircleRadius = 7;

// A position a number of pixels away from an anchor.
void offsetFrom(QCPItemPosition& position, QCPItemAnchor* anchor, double dx, double dy) {
    // The type is set before the anchor and the coordinates so that dx and dy count as pixels from
    // the anchor.
    position.setType(QCPItemPosition::ptAbsolute);
    position.setParentAnchor(anchor);
    position.setCoords(dx, dy);
}

}  // namespace

TieMark::TieMark(QCustomPlot& chart, const QString& digit)
    : line_(new QCPItemLine(&chart)),
      circle_(new QCPItemEllipse(&chart)),
      digit_(new QCPItemText(&chart)) {
    const QPen black(Qt::black);
    line_->setPen(black);
    line_->start->setType(QCPItemPosition::ptPlotCoords);
    offsetFrom(*line_->end, line_->start, 0, kLineLength);
    circle_->setPen(black);
    circle_->setBrush(Qt::white);
    offsetFrom(*circle_->topLeft, line_->end, -kCircleRadius, 0);
    // With radius 7 the circle's box runs from 7 px left to 7 px right of the line's end and from
    // 0 to 14 px below it, so the digit placed 7 px down sits in its centre.
    offsetFrom(*circle_->bottomRight, line_->end, kCircleRadius, 2 * kCircleRadius);
    digit_->setText(digit);
    digit_->setColor(Qt::black);
    digit_->setPositionAlignment(Qt::AlignCenter);
    offsetFrom(*digit_->position, line_->end, 0, kCircleRadius);
    for (QCPAbstractItem* item : std::initializer_list<QCPAbstractItem*>{line_, circle_, digit_}) {
        // Unclipped, so a mark near the edge of the axis rect is drawn in full.
        item->setClipToAxisRect(false);
    }
    hide();
}

void TieMark::showAt(QCPAxis* keyAxis, QCPAxis* valueAxis, QPointF point) {
    line_->start->setAxes(keyAxis, valueAxis);
    line_->start->setCoords(point);
    setVisible(true);
}

void TieMark::hide() {
    setVisible(false);
}

void TieMark::setVisible(bool visible) {
    for (QCPAbstractItem* item : std::initializer_list<QCPAbstractItem*>{line_, circle_, digit_}) {
        item->setVisible(visible);
    }
}

}  // namespace veltrix
