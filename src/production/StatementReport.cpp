#include "production/StatementReport.h"

#include "model/Clock.h"
#include "production/Fonts.h"
#include "production/PdfFile.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double PageWidthMm = 210;
constexpr double PageHeightMm = 297;
constexpr double MarginMm = 10;
constexpr double BandWidthMm = PageWidthMm - 2 * MarginMm;
constexpr double TitleHeightMm = 22;
constexpr double HeaderHeightMm = 6;
constexpr double LineHeightMm = 5;
constexpr double ClosingHeightMm = 24;

struct TColumn {
    const char* caption;
    double left;
    double width;
    Qt::Alignment alignment;
};

const TColumn k_columns[] = {{"Tarih", 0, 22, Qt::AlignHCenter},
                             {"Açıklama", 22, 88, Qt::AlignLeft},
                             {"Borç", 110, 26, Qt::AlignRight},
                             {"Alacak", 136, 27, Qt::AlignRight},
                             {"Bakiye", 163, 27, Qt::AlignRight}};

// Millimetres of the sheet to device pixels.
class TSheet {
public:
    TSheet(QPainter& painter, const QRectF& page) : m_painter(painter), m_page(page) {}
    double mm(double value) const { return value * m_page.width() / PageWidthMm; }
    QRectF rect(double left, double top, double width, double height) const {
        return QRectF(m_page.left() + mm(MarginMm + left), m_page.top() + mm(top), mm(width), mm(height));
    }
    void line(double x1, double y1, double x2, double y2) {
        const double x0 = m_page.left() + mm(MarginMm);
        m_painter.drawLine(QPointF(x0 + mm(x1), m_page.top() + mm(y1)), QPointF(x0 + mm(x2), m_page.top() + mm(y2)));
    }
    void font(double points, bool bold = false) {
        m_painter.setFont(Fonts::arial(std::max(1, int(std::lround(mm(points * 25.4 / 72)))), bold));
    }
    void text(double left, double top, double width, double height, const QString& value, Qt::Alignment alignment) {
        const QRectF inner = rect(left, top, width, height).adjusted(mm(0.8), 0, -mm(0.8), 0);
        const QString shown = m_painter.fontMetrics().elidedText(value, Qt::ElideRight, int(inner.width()));
        m_painter.drawText(inner, int(alignment | Qt::AlignVCenter), shown);
    }

private:
    QPainter& m_painter;
    QRectF m_page;
};

QString amount(qint64 value) {
    return value == 0 ? QString() : QString::number(value);
}

void paintHeader(TSheet& sheet, double top) {
    sheet.font(9, true);
    for (const TColumn& c : k_columns)
        sheet.text(c.left, top, c.width, HeaderHeightMm, QString::fromUtf8(c.caption), c.alignment);
    sheet.line(0, top + HeaderHeightMm, BandWidthMm, top + HeaderHeightMm);
}

void paintLine(TSheet& sheet, double top, const QStringList& cells, bool bold = false) {
    sheet.font(9, bold);
    for (int i = 0; i < cells.size(); ++i)
        sheet.text(k_columns[i].left, top, k_columns[i].width, LineHeightMm, cells[i], k_columns[i].alignment);
}

void paintClosing(TSheet& sheet, double top, const TCustomerStatement& s) {
    sheet.line(0, top, BandWidthMm, top);
    paintLine(
        sheet, top,
        {DisplayDate::text(s.to), StatementReportTexts::closing, QString(), QString(), QString::number(s.closing)},
        true);
    sheet.font(9, true);
    sheet.text(0, top + 8, BandWidthMm, LineHeightMm, StatementReportTexts::ages, Qt::AlignLeft);
    sheet.font(9);
    for (int i = 0; i < 4; ++i) {
        const double left = i * BandWidthMm / 4;
        sheet.text(left, top + 13, BandWidthMm / 4, LineHeightMm, CustomerStatement::ageCaptions[size_t(i)],
                   Qt::AlignHCenter);
        sheet.text(left, top + 18, BandWidthMm / 4, LineHeightMm, QString::number(s.ages[size_t(i)]), Qt::AlignHCenter);
    }
}

} // namespace

namespace StatementReport {

void paint(QPainter& painter, QPagedPaintDevice& device, const QRectF& pageRect, const TCustomerStatement& s) {
    TSheet sheet(painter, pageRect);
    QPen pen(Qt::black);
    pen.setWidthF(sheet.mm(0.2));
    painter.setPen(pen);
    sheet.font(14, true);
    sheet.text(0, MarginMm, BandWidthMm, 8, StatementReportTexts::title, Qt::AlignHCenter);
    sheet.font(10);
    sheet.text(0, MarginMm + 9, BandWidthMm, 6, QStringLiteral("%1 (%2)").arg(s.name).arg(s.mno), Qt::AlignLeft);
    sheet.text(0, MarginMm + 9, BandWidthMm, 6,
               QStringLiteral("%1 - %2").arg(DisplayDate::text(s.from), DisplayDate::text(s.to)), Qt::AlignRight);
    double top = MarginMm + TitleHeightMm;
    paintHeader(sheet, top);
    top += HeaderHeightMm;
    const double bottom = PageHeightMm - MarginMm;
    auto room = [&](double height) {
        if (top + height <= bottom + 1e-9) return;
        device.newPage();
        top = MarginMm;
        paintHeader(sheet, top);
        top += HeaderHeightMm;
    };
    paintLine(
        sheet, top,
        {DisplayDate::text(s.from), StatementReportTexts::opening, QString(), QString(), QString::number(s.opening)});
    top += LineHeightMm;
    for (const TStatementLine& line : s.lines) {
        room(LineHeightMm);
        paintLine(sheet, top,
                  {DisplayDate::text(line.tarih), line.text, amount(line.debit), amount(line.credit),
                   QString::number(line.balance)});
        top += LineHeightMm;
    }
    room(ClosingHeightMm);
    paintClosing(sheet, top, s);
}

void writePdf(const QString& path, const TCustomerStatement& statement) {
    PdfFile::write(path, StatementReportTexts::title, [&](QPainter& painter, QPdfWriter& writer, const QRectF& page) {
        paint(painter, writer, page, statement);
    });
}

} // namespace StatementReport
