#pragma once

#include "production/CuttingPlan.h"
#include "production/CuttingPlanRenderer.h"
#include "ui/PlanPreviewWindow.h"

// "Kesim Planı": the cutting plan of the profile bars in a print preview of its own; each show runs
// the print preview's checks and computations, then the plan.
class TCuttingPlanWindow : public TPlanPreviewWindow<TCuttingPlan> {
    Q_OBJECT
public:
    explicit TCuttingPlanWindow(TSession& session, QObject* parent = nullptr);
};
