#include "ui/SheetPlanWindow.h"

#include "session/Session.h"

TSheetPlanWindow::TSheetPlanWindow(TSession& session, QObject* parent)
    : TPlanPreviewWindow(
          session, QStringLiteral("FormLevhaPlani"), QStringLiteral("Levha Planı"),
          [](TSession& s, TSheetCuttingPlan& plan) {
              SheetPlanCommand(s.project, s.activeGroup, s.sheetCutting, s.sheet, s.costTable, plan);
          },
          parent) {}
