#include "ui/CuttingPlanWindow.h"

#include "session/Session.h"

TCuttingPlanWindow::TCuttingPlanWindow(TSession& session, QObject* parent)
    : TPlanPreviewWindow(
          session, QStringLiteral("FormKesimPlani"), QStringLiteral("Kesim Planı"),
          [](TSession& s, TCuttingPlan& plan) {
              CuttingPlanCommand(s.project, s.activeGroup, s.cutting, s.sheet, s.costTable, plan);
          },
          parent) {}
