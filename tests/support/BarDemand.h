#pragma once

#include "cutting/BarPacking.h"

#include <algorithm>
#include <vector>

// Piece lengths as the bar optimiser's demand: each length once, shortest first, with how many
// pieces have it. Shared by the bound tests and the cutting benchmark.
namespace BarDemand {

inline std::vector<BarPacking::TDemand> merged(std::vector<BarPacking::Length> pieces) {
    std::sort(pieces.begin(), pieces.end());
    std::vector<BarPacking::TDemand> demand;
    for (BarPacking::Length piece : pieces) {
        if (!demand.empty() && demand.back().length == piece)
            ++demand.back().count;
        else
            demand.push_back({piece, 1});
    }
    return demand;
}

} // namespace BarDemand
