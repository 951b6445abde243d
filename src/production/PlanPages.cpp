#include "production/PlanPages.h"

#include "production/Fonts.h"
#include "production/PdfFile.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <utility>

namespace PlanPages {

namespace {

void footText(QPainter& painter, const QRectF& box, const QString& text, int flags) {
    const QFont font = Fonts::trebuchet(11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box, flags, PageFit::elided(text, font, box.width()));
}

} // namespace

void paintRulesAndFoot(QPainter& painter, const QString& name, int page, int pages) {
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QLineF(Left, 92, Right, 92));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QLineF(Left, PageHeight - 48, Right, PageHeight - 48));
    footText(painter, QRectF(Left, PageHeight - 46, 400, 20), QStringLiteral("Doravel 3  -  ") + name,
             Qt::AlignLeft | Qt::AlignVCenter);
    footText(painter, QRectF(Right - 200, PageHeight - 46, 200, 20),
             QStringLiteral("Sayfa %1 / %2").arg(page + 1).arg(pages), Qt::AlignRight | Qt::AlignVCenter);
}

TPages::TPages(const QString& title, int count, std::function<void(QPainter&, int)> paintPage)
    : m_title(title), m_count(count), m_paintPage(std::move(paintPage)) {}

void TPages::paint(QPainter& painter, const QRectF& pageRect, int page) const {
    if (page < 0 || page >= m_count) return;
    painter.save();
    painter.translate(pageRect.topLeft());
    painter.scale(pageRect.width() / PageWidth, pageRect.height() / PageHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, PageWidth, PageHeight), Qt::white);
    m_paintPage(painter, page);
    painter.restore();
}

void TPages::paintAll(QPainter& painter, const QRectF& pageRect) const {
    auto* device = dynamic_cast<QPagedPaintDevice*>(painter.device());
    for (int page = 0; page < m_count; ++page) {
        if (page > 0 && device) device->newPage();
        paint(painter, pageRect, page);
    }
}

void TPages::writePdf(const QString& path) const {
    PdfFile::write(path, m_title,
                   [&](QPainter& painter, QPdfWriter&, const QRectF& sheet) { paintAll(painter, sheet); });
}

} // namespace PlanPages
