// How a page's change comes into effect: which copy of a setting is written, how the end
// user's set is completed, and how the chart is rebuilt and repainted.
#pragma once

class RBaseEnt;

namespace zu::dialogs {

// Copies the working value of every end-user setting of the chart's family into its end
// user's copy (while the host set is in effect, the host's subset and point lists too), and
// switches the chart to the end user's set.
void EndUserSnapshot(RBaseEnt* chart);

// After a page wrote its controls: the snapshot in end-user mode (or the host set in host
// mode), the customized flag, the reinitialization, the rebuild and the repaint.
void ApplyChange(RBaseEnt* chart);

// The chart's picture made again and its view (the notify window, else its own) repainted.
void Redraw(RBaseEnt& chart);

}  // namespace zu::dialogs
