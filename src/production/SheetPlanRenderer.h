#pragma once

#include "production/PlanPages.h"

struct TSheetCuttingPlan;

// The sheet plan's A4 pages: per material a heading with its stock, every sheet drawn to scale with
// its pieces (size, door and division), the cuts numbered in the saw's order and the kept remnants,
// the material's figures, and the order's totals. Laid out in pixels of a 96-dpi page and scaled to
// the device.
using SheetPlanRenderer = PlanPages::TRenderer<TSheetCuttingPlan>;
template <> PlanPages::TPages PlanPages::TRenderer<TSheetCuttingPlan>::pagesOf(const TSheetCuttingPlan& plan);
