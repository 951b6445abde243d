#include "production/PlanPages.h"

#include "production/Fonts.h"

#include <QPagedPaintDevice>
#include <QPainter>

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

void begin(QPainter& painter, const QRectF& pageRect) {
    painter.save();
    painter.translate(pageRect.topLeft());
    painter.scale(pageRect.width() / PageWidth, pageRect.height() / PageHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, PageWidth, PageHeight), Qt::white);
}

void end(QPainter& painter) {
    painter.restore();
}

void paintAll(QPainter& painter, int pages, const std::function<void(int page)>& paintPage) {
    auto* device = dynamic_cast<QPagedPaintDevice*>(painter.device());
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && device) device->newPage();
        paintPage(page);
    }
}

} // namespace PlanPages
