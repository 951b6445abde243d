#include "ui/SheetPlanWindow.h"

#include "model/Messages.h"
#include "production/SheetPlanRenderer.h"
#include "session/Session.h"

TSheetPlanWindow::TSheetPlanWindow(TSession& session, QObject* parent)
    : TPrintPreviewWindow(session, QStringLiteral("FormLevhaPlani"), QStringLiteral("Levha Planı"), parent) {}

bool TSheetPlanWindow::compute() {
    TSession& s = m_session;
    return RunGuarded(
        [&] { SheetPlanCommand(s.project, s.activeGroup, s.sheetCutting, s.sheet, s.costTable, m_plan); });
}

void TSheetPlanWindow::paintAll(QPainter& painter, const QRectF& page) const {
    SheetPlanRenderer::paintAll(painter, page, m_plan);
}

QString TSheetPlanWindow::pdfName() const {
    return m_plan.orderName + QStringLiteral(" Levha Planı.pdf");
}

void TSheetPlanWindow::writePdf(const QString& path) const {
    SheetPlanRenderer::writePdf(path, m_plan);
}
