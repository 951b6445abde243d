#pragma once

#include "production/SheetPlan.h"
#include "production/SheetPlanRenderer.h"
#include "ui/PlanPreviewWindow.h"

// "Levha Planı": the sheet plan of the panel boards and glass plates in a print preview of its own;
// each show runs the print preview's checks and computations, then the plan.
class TSheetPlanWindow : public TPlanPreviewWindow<TSheetCuttingPlan> {
    Q_OBJECT
public:
    explicit TSheetPlanWindow(TSession& session, QObject* parent = nullptr);
};
