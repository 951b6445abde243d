#pragma once

#include "production/PageFit.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

// The frame, the paging and the painting of the plans' A4 pages (the cutting plan, the sheet plan),
// laid out in pixels of a 96-dpi page and scaled to the device.
namespace PlanPages {

constexpr double PageWidth = 794;
constexpr double PageHeight = 1123;
constexpr double Left = 38;
constexpr double Right = PageWidth - 38;
constexpr double ContentTop = 104;
constexpr double ContentBottom = PageHeight - 56;

// The rows laid onto the pages by `PageFit::flow` (`flowRows[i]` says how row i flows); a group that
// goes on over a page break gets `repeated(group)` at the top of the next page.
template <class Row, class Repeated>
std::vector<std::vector<Row>> flow(const std::vector<Row>& rows, const std::vector<PageFit::TFlowRow>& flowRows,
                                   const Repeated& repeated) {
    const PageFit::TFlowPages placed =
        PageFit::flow(flowRows, ContentBottom - ContentTop, [&](int group) { return repeated(group).height; });
    std::vector<std::vector<Row>> pages;
    for (const std::vector<PageFit::TPlaced>& page : placed) {
        pages.emplace_back();
        for (const PageFit::TPlaced& entry : page)
            pages.back().push_back(entry.row >= 0 ? rows[static_cast<std::size_t>(entry.row)]
                                                  : repeated(entry.repeatOf));
    }
    return pages;
}

// The rules under the page's head and above its foot, the foot "Doravel 3  -  `name`" and the page
// number (pages count from 0).
void paintRulesAndFoot(QPainter& painter, const QString& name, int page, int pages);

// Starts the scaled white sheet of one page; `end` restores the painter.
void begin(QPainter& painter, const QRectF& pageRect);
void end(QPainter& painter);

// Page `page` of `pages` on a white sheet scaled into `pageRect`: `frame(page, pages)`, then each
// row's `paintRow(y, row)` down from the content's top. Nothing for a page that is not there.
template <class Row, class Frame, class PaintRow>
void paint(QPainter& painter, const QRectF& pageRect, const std::vector<std::vector<Row>>& pages, int page,
           const Frame& frame, const PaintRow& paintRow) {
    if (page < 0 || page >= static_cast<int>(pages.size())) return;
    begin(painter, pageRect);
    frame(page, static_cast<int>(pages.size()));
    double y = ContentTop;
    for (const Row& row : pages[static_cast<std::size_t>(page)]) {
        paintRow(y, row);
        y += row.height;
    }
    end(painter);
}

// Every page, each after the first on a new page where the painter's device has pages.
void paintAll(QPainter& painter, int pages, const std::function<void(int page)>& paintPage);

} // namespace PlanPages
