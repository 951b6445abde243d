#include "ui/CuttingPlanWindow.h"

#include "model/Messages.h"
#include "production/CuttingPlanRenderer.h"
#include "session/Session.h"

TCuttingPlanWindow::TCuttingPlanWindow(TSession& session, QObject* parent)
    : TPrintPreviewWindow(session, QStringLiteral("FormKesimPlani"), QStringLiteral("Kesim Planı"), parent) {}

bool TCuttingPlanWindow::compute() {
    TSession& s = m_session;
    return RunGuarded([&] { CuttingPlanCommand(s.project, s.activeGroup, s.cutting, s.sheet, s.costTable, m_plan); });
}

void TCuttingPlanWindow::paintAll(QPainter& painter, const QRectF& page) const {
    CuttingPlanRenderer::paintAll(painter, page, m_plan);
}

QString TCuttingPlanWindow::pdfName() const {
    return m_plan.orderName + QStringLiteral(" Kesim Planı.pdf");
}

void TCuttingPlanWindow::writePdf(const QString& path) const {
    CuttingPlanRenderer::writePdf(path, m_plan);
}
