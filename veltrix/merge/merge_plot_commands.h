#pragma once

namespace veltrix {

struct Job;

// The job's side of the merge chart commands; the window redraws and hides the charts.

// "Clear selected Points": no run point picked, no event marked. The run's times stay.
void clearSelectedPoints(Job& job);

// "Delete Selected Run": no run point, no event mark, no run times, and no merge run, so a
// deleted run can no longer be saved as LAS.
void deleteSelectedRun(Job& job);

// "Clear Merge Plot": the two commands above, the merged flag lowered and the sync points
// forgotten.
void clearMergePlot(Job& job);

}  // namespace veltrix
