#pragma once

#include "production/PlanPages.h"

struct TCuttingPlan;

// The cutting plan's A4 pages: per profile kind a heading with the stock length, every bar pattern
// drawn to scale with its pieces, how many bars are cut that way and the offcut, the kind's figures,
// and the order's totals. Laid out in pixels of a 96-dpi page and scaled to the device.
using CuttingPlanRenderer = PlanPages::TRenderer<TCuttingPlan>;
template <> PlanPages::TPages PlanPages::TRenderer<TCuttingPlan>::pagesOf(const TCuttingPlan& plan);
