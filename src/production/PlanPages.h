#pragma once

#include "production/PageFit.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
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

// A plan's laid-out pages: how many, and how one is painted in the page's own units.
class TPages {
public:
    TPages(const QString& title, int count, std::function<void(QPainter& painter, int page)> paintPage);

    int count() const { return m_count; }
    // Page `page` on a white sheet scaled into `pageRect` (the whole sheet on the device); nothing for a
    // page that is not there.
    void paint(QPainter& painter, const QRectF& pageRect, int page) const;
    // Every page, each after the first on a new page where the painter's device has pages.
    void paintAll(QPainter& painter, const QRectF& pageRect) const;
    // The pages as a PDF file with the title; throws DoravelError when the file cannot be written.
    void writePdf(const QString& path) const;

private:
    QString m_title;
    int m_count;
    std::function<void(QPainter&, int)> m_paintPage;
};

// The pages of `rows` laid out, the PDF titled `title`: on each, `frame(painter, page, pages)`, then each row's
// `paintRow(painter, y, row)` down from the content's top.
template <class Row, class Frame, class PaintRow>
TPages pages(const QString& title, std::vector<std::vector<Row>> rows, Frame frame, PaintRow paintRow) {
    const auto laidOut = std::make_shared<const std::vector<std::vector<Row>>>(std::move(rows));
    const int count = static_cast<int>(laidOut->size());
    return TPages(title, count, [laidOut, frame, paintRow, count](QPainter& painter, int page) {
        frame(painter, page, count);
        double y = ContentTop;
        for (const Row& row : (*laidOut)[static_cast<std::size_t>(page)]) {
            paintRow(painter, y, row);
            y += row.height;
        }
    });
}

// A plan's printed pages as its callers use them; each plan's renderer is this template with its
// own `pagesOf` (the pages laid out and painted, the PDF's title), declared in its header and
// defined in its source.
template <class Plan> struct TRenderer {
    static int pageCount(const Plan& plan) { return pagesOf(plan).count(); }
    // `pageRect` is the whole sheet's rectangle on the device; pages count from 0.
    static void paint(QPainter& painter, const QRectF& pageRect, const Plan& plan, int page) {
        pagesOf(plan).paint(painter, pageRect, page);
    }
    // Paints every page on a painter already begun on a paged device.
    static void paintAll(QPainter& painter, const QRectF& pageRect, const Plan& plan) {
        pagesOf(plan).paintAll(painter, pageRect);
    }
    // Throws DoravelError when the file cannot be written.
    static void writePdf(const QString& path, const Plan& plan) { pagesOf(plan).writePdf(path); }

    static TPages pagesOf(const Plan& plan);
};

} // namespace PlanPages
